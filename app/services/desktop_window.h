#pragma once

// The desktop helpers: one function per thing the client asks of the
// window-management plug-in. Each writes its debug line (its name and its
// arguments) and then calls the plug-in; some only call it when the window's
// current state differs.

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>

#include "services/window_manager.h"
#include "services/window_state.h"

namespace zuna {

// Size, position, flags and styles read from the plug-in.
WindowState getWindowState(WindowManager& window);

QCoro::Task<void> setWindowTitle(WindowManager& window, std::string title);
QCoro::Task<void> setWindowBackgroundColor(WindowManager& window, Color color);
QCoro::Task<void> setWindowOpacity(WindowManager& window, double opacity);
QCoro::Task<void> setWindowAspectRatio(WindowManager& window, double ratio);
QCoro::Task<void> setWindowBrightness(WindowManager& window, std::string brightness);
QCoro::Task<void> setWindowMinimizability(WindowManager& window, bool value);
QCoro::Task<void> setWindowMaximizability(WindowManager& window, bool value);
QCoro::Task<void> setWindowResizability(WindowManager& window, bool value);
QCoro::Task<void> setWindowMovability(WindowManager& window, bool value);
// Logs "setWindowHasShadow(value)" and then the shadow setting in force.
QCoro::Task<void> setWindowShadow(WindowManager& window, bool value);
QCoro::Task<void> setWindowPreventClose(WindowManager& window, bool value);
QCoro::Task<void> setWindowAlwaysOnBottom(WindowManager& window, bool value);
QCoro::Task<void> setWindowSkipTaskBar(WindowManager& window, bool value);
QCoro::Task<void> setIgnoreMouseEvents(WindowManager& window, bool value);
QCoro::Task<void> setWindowBadgeLabel(WindowManager& window, std::string label);
QCoro::Task<void> setWindowIcon(WindowManager& window, std::string path);
// A negative progress removes the indication.
QCoro::Task<void> setWindowProgressBar(WindowManager& window, double progress);
QCoro::Task<void> setWindowFrameless(WindowManager& window);

// A missing side keeps the current one; animated.
QCoro::Task<void> setWindowSize(WindowManager& window, std::optional<double> width,
                                std::optional<double> height);
// A missing coordinate keeps the current one; animated.
QCoro::Task<void> setWindowPosition(WindowManager& window, std::optional<double> top,
                                    std::optional<double> left);
// A missing side becomes 0.
QCoro::Task<void> setWindowMinSize(WindowManager& window, std::optional<double> width,
                                   std::optional<double> height);
// A missing side becomes -1 (no limit).
QCoro::Task<void> setWindowMaxSize(WindowManager& window, std::optional<double> width,
                                   std::optional<double> height);
QCoro::Task<void> setWindowAlignment(WindowManager& window, Alignment alignment,
                                     bool animate = true);

// Only when the window's current setting differs.
QCoro::Task<void> setWindowAlwaysOnTop(WindowManager& window, bool value);
QCoro::Task<void> setWindowFullScreen(WindowManager& window, bool value);
// Title bar hidden when hidden is true; window buttons visible unless buttonsHidden.
QCoro::Task<void> setWindowTitleBarVisibility(WindowManager& window, bool hidden,
                                              bool buttonsHidden);

QCoro::Task<void> showWindow(WindowManager& window);      // only when not visible
QCoro::Task<void> hideWindow(WindowManager& window);      // only when visible
QCoro::Task<void> focusWindow(WindowManager& window);     // only when neither focused nor minimised
QCoro::Task<void> blurWindow(WindowManager& window);      // only when focused
QCoro::Task<void> minimizeWindow(WindowManager& window);  // only when not minimised
QCoro::Task<void> restoreWindow(WindowManager& window);   // only when minimised
QCoro::Task<void> maximizeWindow(WindowManager& window);  // only when not maximised
QCoro::Task<void> unmaximizeWindow(WindowManager& window);  // only when maximised

QCoro::Task<void> centerWindow(WindowManager& window);
QCoro::Task<void> closeWindow(WindowManager& window);
// Clears close prevention when it is set, then closes.
QCoro::Task<void> destroyWindow(WindowManager& window);
QCoro::Task<void> startDraggingWindow(WindowManager& window);
QCoro::Task<void> startResizingWindow(WindowManager& window, WindowEdge edge);
QCoro::Task<void> waitUntilReadyToShow(WindowManager& window);
// Shows the window.
QCoro::Task<void> windowToFront(WindowManager& window);
bool isFocused(WindowManager& window);

// Start-up's desktop set-up (before any window service exists): waits for
// the plug-in and for the window to be ready to show; then shows and focuses
// it only when neither hideWindowOnStart nor "ZUNA_HIDE_WINDOW_ON_START"
// says otherwise. Without a window (null) it only logs.
QCoro::Task<void> setupDesktop(WindowManager* window, bool hideWindowOnStart);

}  // namespace zuna
