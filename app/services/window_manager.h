#pragma once

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// The edge or corner a window resize starts from.
enum class WindowEdge { top, left, right, bottom, topLeft, bottomLeft, topRight, bottomRight };

// "top", "left", …, "bottomRight" matched without regard to case; nothing
// for any other text.
std::optional<WindowEdge> parseWindowEdge(std::string_view name);
const char* windowEdgeName(WindowEdge edge);

// The window-management plug-in: what the engine offers the client about the
// desktop window it draws into. Reads answer at once; actions are
// asynchronous, as a platform may take its time (and a test double may hold
// them), and complete when the platform has taken them.
//
// Sizes and positions are logical pixels: the size is the client area's,
// the position the window frame's top-left corner on the virtual desktop.
// A platform without some facility implements it as a logged no-op with the
// same signature; its reads then answer what was last set.
class WindowManager {
public:
    using ListenerId = uint64_t;
    // Told every window event by name: "close", "focus", "blur", "maximize",
    // "unmaximize", "minimize", "restore", "move", "moved", "resize",
    // "resized", "enter-full-screen", "leave-full-screen", "show", "hide", …
    using Listener = std::function<void(const std::string& event)>;

    virtual ~WindowManager() = default;

    // Completes once the plug-in can be used.
    virtual QCoro::Task<void> ensureInitialized() = 0;
    // Completes once the window can be shown (its platform window exists);
    // does not show it.
    virtual QCoro::Task<void> waitUntilReadyToShow() = 0;

    virtual ListenerId addListener(Listener listener) = 0;
    virtual void removeListener(ListenerId id) = 0;

    // ---- reads ----
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double left() const = 0;
    virtual double top() const = 0;
    virtual bool isMaximized() const = 0;
    virtual bool isMinimized() const = 0;
    virtual bool isFullScreen() const = 0;
    virtual bool isAlwaysOnTop() const = 0;
    virtual bool isFocused() const = 0;
    virtual bool isVisible() const = 0;
    virtual double opacity() const = 0;
    virtual bool isMinimizable() const = 0;
    virtual bool isMaximizable() const = 0;
    virtual bool isResizable() const = 0;
    virtual bool isPreventClose() const = 0;
    virtual bool isSkipTaskbar() const = 0;
    virtual bool hasShadow() const = 0;

    // ---- geometry ----
    virtual QCoro::Task<void> setSize(double width, double height, bool animate) = 0;
    virtual QCoro::Task<void> setPosition(double left, double top, bool animate) = 0;
    // 0 on a side: no lower limit.
    virtual QCoro::Task<void> setMinimumSize(double width, double height) = 0;
    // -1 on a side: no upper limit.
    virtual QCoro::Task<void> setMaximumSize(double width, double height) = 0;
    // Places the window at that alignment within its screen's work area.
    virtual QCoro::Task<void> setAlignment(Alignment alignment, bool animate) = 0;
    virtual QCoro::Task<void> center() = 0;
    // Width over height; 0 removes the constraint.
    virtual QCoro::Task<void> setAspectRatio(double ratio) = 0;

    // ---- looks ----
    virtual QCoro::Task<void> setTitle(const std::string& title) = 0;
    virtual QCoro::Task<void> setBackgroundColor(Color color) = 0;
    virtual QCoro::Task<void> setOpacity(double opacity) = 0;
    // The title bar's brightness: "light" or "dark".
    virtual QCoro::Task<void> setBrightness(const std::string& brightness) = 0;
    virtual QCoro::Task<void> setHasShadow(bool shadow) = 0;
    // Hidden: no title bar; buttonsVisible false also hides the window buttons.
    virtual QCoro::Task<void> setTitleBarStyle(bool hidden, bool buttonsVisible) = 0;
    virtual QCoro::Task<void> setAsFrameless() = 0;
    virtual QCoro::Task<void> setIcon(const std::string& path) = 0;
    // On the application's task bar or dock entry.
    virtual QCoro::Task<void> setBadgeLabel(const std::string& label) = 0;
    // 0–1; a negative value removes the progress indication.
    virtual QCoro::Task<void> setProgressBar(double progress) = 0;

    // ---- behaviour ----
    virtual QCoro::Task<void> setMinimizable(bool value) = 0;
    virtual QCoro::Task<void> setMaximizable(bool value) = 0;
    virtual QCoro::Task<void> setResizable(bool value) = 0;
    virtual QCoro::Task<void> setMovable(bool value) = 0;
    virtual QCoro::Task<void> setPreventClose(bool value) = 0;
    virtual QCoro::Task<void> setAlwaysOnTop(bool value) = 0;
    virtual QCoro::Task<void> setAlwaysOnBottom(bool value) = 0;
    virtual QCoro::Task<void> setSkipTaskbar(bool value) = 0;
    virtual QCoro::Task<void> setIgnoreMouseEvents(bool value) = 0;
    virtual QCoro::Task<void> setFullScreen(bool value) = 0;

    // ---- state ----
    virtual QCoro::Task<void> show() = 0;
    virtual QCoro::Task<void> hide() = 0;
    virtual QCoro::Task<void> focus() = 0;
    virtual QCoro::Task<void> blur() = 0;
    virtual QCoro::Task<void> minimize() = 0;
    virtual QCoro::Task<void> restore() = 0;
    virtual QCoro::Task<void> maximize() = 0;
    virtual QCoro::Task<void> unmaximize() = 0;
    // Asks the window to close: reported as "close"; it stays open while
    // close prevention is on.
    virtual QCoro::Task<void> close() = 0;

    // ---- the pointer ----
    // A move or resize that follows the mouse button held down now.
    virtual QCoro::Task<void> startDragging() = 0;
    virtual QCoro::Task<void> startResizing(WindowEdge edge) = 0;
};

}  // namespace zuna
