/*
 * Async wrappers over WindowManager. Each logs its call and arguments through debugLog, then
 * awaits the matching manager call. Several skip the call when the window is already in the wanted
 * state. The text overloads format values for those log lines, a name table maps WindowEdge to
 * text both ways, and setupDesktop runs the start-up order: initialise, wait until ready to show,
 * then show and focus unless hiding was asked for.
 */
#include "services/desktop_window.h"

#include <QtGlobal>
#include <array>
#include <cctype>
#include <cstdio>

#include "utils/debug_log.h"

namespace zuna {
namespace {

// Formats doubles with Value's toString, the same text the protocol values use.
std::string text(double value) {
    return Value(value).toString();
}
std::string text(bool value) {
    return value ? "true" : "false";
}
// An absent value is logged as "null".
std::string text(const std::optional<double>& value) {
    return value ? text(*value) : "null";
}

// Eight lowercase hex digits of the ARGB value. For example, 0xff336699 prints as "#ff336699",
// nine characters plus the terminator, which fits in the 16-byte buffer.
std::string text(Color color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%08x", color.toArgb());
    return buffer;
}

std::string text(Alignment alignment) {
    return "Alignment(" + text(alignment.x) + ", " + text(alignment.y) + ")";
}

void log(const std::string& line) {
    debugLog(line);
}

struct EdgeName {
    WindowEdge edge;
    const char* name;
};

// The single table both parseWindowEdge and windowEdgeName search, so adding an edge here serves
// both directions.
constexpr std::array<EdgeName, 8> kEdges{{{WindowEdge::top, "top"},
                                          {WindowEdge::left, "left"},
                                          {WindowEdge::right, "right"},
                                          {WindowEdge::bottom, "bottom"},
                                          {WindowEdge::topLeft, "topLeft"},
                                          {WindowEdge::bottomLeft, "bottomLeft"},
                                          {WindowEdge::topRight, "topRight"},
                                          {WindowEdge::bottomRight, "bottomRight"}}};

// Compares byte by byte, lowercasing only ASCII letters. The unsigned char cast keeps bytes above
// 127 valid arguments for std::tolower.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Matching ignores case. For example, "TOPLEFT" gives WindowEdge::topLeft, and an unknown name
// gives nullopt.
std::optional<WindowEdge> parseWindowEdge(std::string_view name) {
    for (const auto& [edge, edgeName] : kEdges) {
        if (equalsIgnoringCase(name, edgeName)) return edge;
    }
    return std::nullopt;
}

// An edge missing from the table gives an empty name.
const char* windowEdgeName(WindowEdge edge) {
    for (const auto& [e, name] : kEdges) {
        if (e == edge) return name;
    }
    return "";
}

// Reads every field synchronously at call time, so the state is a snapshot that later async
// setters can make stale.
WindowState getWindowState(WindowManager& window) {
    log("getWindowState()");
    WindowState state;
    state.width = window.width();
    state.height = window.height();
    state.top = window.top();
    state.left = window.left();
    state.maximized = window.isMaximized();
    state.minimized = window.isMinimized();
    state.fullScreen = window.isFullScreen();
    state.alwaysOnTop = window.isAlwaysOnTop();
    state.focused = window.isFocused();
    state.visible = window.isVisible();
    state.opacity = window.opacity();
    state.minimizable = window.isMinimizable();
    state.maximizable = window.isMaximizable();
    state.resizable = window.isResizable();
    state.preventClose = window.isPreventClose();
    state.skipTaskBar = window.isSkipTaskbar();
    return state;
}

// Text arguments are taken by value so they stay alive across the suspension. The WindowManager
// reference, though, must outlive the task.
QCoro::Task<void> setWindowTitle(WindowManager& window, std::string title) {
    log("setWindowTitle(" + title + ")");
    co_await window.setTitle(title);
}

QCoro::Task<void> setWindowBackgroundColor(WindowManager& window, Color color) {
    log("setWindowBackgroundColor(" + text(color) + ")");
    co_await window.setBackgroundColor(color);
}

QCoro::Task<void> setWindowOpacity(WindowManager& window, double opacity) {
    log("setWindowOpacity(" + text(opacity) + ")");
    co_await window.setOpacity(opacity);
}

QCoro::Task<void> setWindowAspectRatio(WindowManager& window, double ratio) {
    log("setWindowAspectRatio(" + text(ratio) + ")");
    co_await window.setAspectRatio(ratio);
}

QCoro::Task<void> setWindowBrightness(WindowManager& window, std::string brightness) {
    log("setWindowBrightness(" + brightness + ")");
    co_await window.setBrightness(brightness);
}

QCoro::Task<void> setWindowMinimizability(WindowManager& window, bool value) {
    log("setWindowMinimizability(" + text(value) + ")");
    co_await window.setMinimizable(value);
}

QCoro::Task<void> setWindowMaximizability(WindowManager& window, bool value) {
    log("setWindowMaximizability(" + text(value) + ")");
    co_await window.setMaximizable(value);
}

QCoro::Task<void> setWindowResizability(WindowManager& window, bool value) {
    log("setWindowResizability(" + text(value) + ")");
    co_await window.setResizable(value);
}

QCoro::Task<void> setWindowMovability(WindowManager& window, bool value) {
    log("setWindowMovability(" + text(value) + ")");
    co_await window.setMovable(value);
}

// Reads hasShadow again after the await and logs the value the manager reports.
QCoro::Task<void> setWindowShadow(WindowManager& window, bool value) {
    log("setWindowHasShadow(" + text(value) + ")");
    co_await window.setHasShadow(value);
    log("hasShadow: " + text(window.hasShadow()));
}

QCoro::Task<void> setWindowPreventClose(WindowManager& window, bool value) {
    log("setWindowPreventClose(" + text(value) + ")");
    co_await window.setPreventClose(value);
}

QCoro::Task<void> setWindowAlwaysOnBottom(WindowManager& window, bool value) {
    log("setWindowAlwaysOnBottom(" + text(value) + ")");
    co_await window.setAlwaysOnBottom(value);
}

QCoro::Task<void> setWindowSkipTaskBar(WindowManager& window, bool value) {
    log("setWindowSkipTaskBar(" + text(value) + ")");
    co_await window.setSkipTaskbar(value);
}

QCoro::Task<void> setIgnoreMouseEvents(WindowManager& window, bool value) {
    log("setIgnoreMouseEvents(" + text(value) + ")");
    co_await window.setIgnoreMouseEvents(value);
}

QCoro::Task<void> setWindowBadgeLabel(WindowManager& window, std::string label) {
    log("setWindowBadgeLabel(" + label + ")");
    co_await window.setBadgeLabel(label);
}

QCoro::Task<void> setWindowIcon(WindowManager& window, std::string path) {
    log("setWindowIcon(" + path + ")");
    co_await window.setIcon(path);
}

QCoro::Task<void> setWindowProgressBar(WindowManager& window, double progress) {
    log("setWindowProgressBar(" + text(progress) + ")");
    co_await window.setProgressBar(progress);
}

QCoro::Task<void> setWindowFrameless(WindowManager& window) {
    log("setWindowFrameless()");
    co_await window.setAsFrameless();
}

QCoro::Task<void> setWindowSize(WindowManager& window, std::optional<double> width,
                                std::optional<double> height) {
    log("setWindowSize(" + text(width) + ", " + text(height) + ")");
    // Missing dimensions keep the current size, read before the await. For example, width 800 with
    // no height on a window 600 high calls setSize(800, 600, true).
    co_await window.setSize(width.value_or(window.width()), height.value_or(window.height()), true);
}

QCoro::Task<void> setWindowPosition(WindowManager& window, std::optional<double> top,
                                    std::optional<double> left) {
    log("setWindowPosition(" + text(top) + ", " + text(left) + ")");
    // The arguments go out as left, then top, the reverse of this function's order. For example,
    // top 10 with no left on a window at left 50 calls setPosition(50, 10, true).
    co_await window.setPosition(left.value_or(window.left()), top.value_or(window.top()), true);
}

QCoro::Task<void> setWindowMinSize(WindowManager& window, std::optional<double> width,
                                   std::optional<double> height) {
    log("setWindowMinSize(" + text(width) + ", " + text(height) + ")");
    // A missing minimum dimension is passed as 0.
    co_await window.setMinimumSize(width.value_or(0), height.value_or(0));
}

QCoro::Task<void> setWindowMaxSize(WindowManager& window, std::optional<double> width,
                                   std::optional<double> height) {
    log("setWindowMaxSize(" + text(width) + ", " + text(height) + ")");
    // A missing maximum dimension is passed as -1.
    co_await window.setMaximumSize(width.value_or(-1), height.value_or(-1));
}

QCoro::Task<void> setWindowAlignment(WindowManager& window, Alignment alignment, bool animate) {
    log("setWindowAlignment(" + text(alignment) + ", animate: " + text(animate) + ")");
    co_await window.setAlignment(alignment, animate);
}

QCoro::Task<void> setWindowAlwaysOnTop(WindowManager& window, bool value) {
    log("setWindowAlwaysOnTop(" + text(value) + ")");
    // Calls the manager only when the state would change; full-screen below works the same way.
    if (window.isAlwaysOnTop() != value) co_await window.setAlwaysOnTop(value);
}

QCoro::Task<void> setWindowFullScreen(WindowManager& window, bool value) {
    log("setWindowFullScreen(" + text(value) + ")");
    if (window.isFullScreen() != value) co_await window.setFullScreen(value);
}

QCoro::Task<void> setWindowTitleBarVisibility(WindowManager& window, bool hidden,
                                              bool buttonsHidden) {
    log("setWindowTitleBarVisibility(" + text(hidden) + ", " + text(buttonsHidden) + ")");
    // The second argument is inverted, so buttonsHidden false passes true.
    co_await window.setTitleBarStyle(hidden, !buttonsHidden);
}

QCoro::Task<void> showWindow(WindowManager& window) {
    log("showWindow()");
    if (!window.isVisible()) co_await window.show();
}

QCoro::Task<void> hideWindow(WindowManager& window) {
    log("hideWindow()");
    if (window.isVisible()) co_await window.hide();
}

QCoro::Task<void> focusWindow(WindowManager& window) {
    log("focusWindow()");
    // Focusing is skipped while the window is minimized, as well as when it already has focus.
    if (!window.isFocused() && !window.isMinimized()) co_await window.focus();
}

QCoro::Task<void> blurWindow(WindowManager& window) {
    log("blurWindow()");
    if (window.isFocused()) co_await window.blur();
}

QCoro::Task<void> minimizeWindow(WindowManager& window) {
    log("minimizeWindow()");
    if (!window.isMinimized()) co_await window.minimize();
}

QCoro::Task<void> restoreWindow(WindowManager& window) {
    log("restoreWindow()");
    if (window.isMinimized()) co_await window.restore();
}

QCoro::Task<void> maximizeWindow(WindowManager& window) {
    log("maximizeWindow()");
    if (!window.isMaximized()) co_await window.maximize();
}

QCoro::Task<void> unmaximizeWindow(WindowManager& window) {
    log("unmaximizeWindow()");
    if (window.isMaximized()) co_await window.unmaximize();
}

QCoro::Task<void> centerWindow(WindowManager& window) {
    log("centerWindow()");
    co_await window.center();
}

QCoro::Task<void> closeWindow(WindowManager& window) {
    log("closeWindow()");
    co_await window.close();
}

QCoro::Task<void> destroyWindow(WindowManager& window) {
    log("destroyWindow()");
    // Unlike closeWindow, this first turns prevent-close off when it is on, then closes.
    if (window.isPreventClose()) co_await window.setPreventClose(false);
    co_await window.close();
}

QCoro::Task<void> startDraggingWindow(WindowManager& window) {
    log("startDraggingWindow()");
    co_await window.startDragging();
}

QCoro::Task<void> startResizingWindow(WindowManager& window, WindowEdge edge) {
    log(std::string("startResizingWindow(") + windowEdgeName(edge) + ")");
    co_await window.startResizing(edge);
}

QCoro::Task<void> waitUntilReadyToShow(WindowManager& window) {
    log("waitUntilReadyToShow()");
    co_await window.waitUntilReadyToShow();
}

QCoro::Task<void> windowToFront(WindowManager& window) {
    // Always calls show, even on a window that is already visible, unlike showWindow.
    log("windowToFront()");
    co_await window.show();
}

bool isFocused(WindowManager& window) {
    log("isFocused()");
    return window.isFocused();
}

QCoro::Task<void> setupDesktop(WindowManager* window, bool hideWindowOnStart) {
    // With no window, the call only logs and returns.
    if (!window) {
        log("setupDesktop: no desktop window");
        co_return;
    }
    co_await window->ensureInitialized();
    // Only the variable's presence counts, whatever its value: for example,
    // ZUNA_HIDE_WINDOW_ON_START=0 still keeps the window hidden. The value itself is only logged.
    const bool envSet = qEnvironmentVariableIsSet("ZUNA_HIDE_WINDOW_ON_START");
    log(std::string("hideWindowOnStart: ") + text(hideWindowOnStart));
    log("hideWindowOnStartEnv: " +
        (envSet ? qEnvironmentVariable("ZUNA_HIDE_WINDOW_ON_START").toStdString()
                : std::string("null")));
    co_await waitUntilReadyToShow(*window);
    // The window is shown and focused only when neither the option nor the environment variable
    // asks for hiding.
    if (!envSet && !hideWindowOnStart) {
        co_await showWindow(*window);
        co_await focusWindow(*window);
    }
}

}  // namespace zuna
