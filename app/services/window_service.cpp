#include "services/window_service.h"

#include <qcoro/qcorosignal.h>

#include "services/desktop_window.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/one_shot.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/image_source.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

// Numbers compare by value whatever their kind (the Python program may send
// 500 where the window reported 500.0).
bool same(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) return a.asNumber() == b.asNumber();
    return a == b;
}

std::optional<double> number(const Value& v) {
    if (v.isNil()) return std::nullopt;
    if (!v.isNumber()) throw ZunaError("a number was expected, not " + v.toString());
    return v.asNumber();
}

bool boolean(const Value& v) {
    if (!v.isBool()) throw ZunaError("a bool was expected, not " + v.toString());
    return v.asBool();
}

std::string textOf(const Value& v) {
    return v.isText() ? std::string(v.text()) : v.toString();
}

// A method's window action, keeping the plug-in alive until it is taken.
QCoro::Task<Value> perform(std::shared_ptr<WindowManager> window,
                           std::function<QCoro::Task<void>(WindowManager&)> action) {
    co_await action(*window);
    co_return Value();
}

}  // namespace

WindowService::WindowService(ControlPtr control, ZunaBackend& session,
                             std::shared_ptr<WindowManager> window)
    : ZunaService(std::move(control)),
      session_(session),
      window_(std::move(window)),
      stateLoaded_(std::make_shared<OneShot>()) {
    // The title bar is shown until the Python program says otherwise.
    record("title_bar_hidden", false);
    record("title_bar_buttons_hidden", false);
}

WindowService::~WindowService() {
    dispose();
}

void WindowService::init() {
    debugLog("WindowService(" + std::to_string(control()->id()) + ").init");
    initialize();
}

QCoro::Task<void> WindowService::initialize() {
    QPointer<WindowService> self(this);
    std::string failure;
    try {
        if (!window_) throw ZunaError("no desktop window");
        const auto window = window_;
        co_await window->ensureInitialized();
        if (!self || disposed_) co_return;
        recordState(getWindowState(*window));
        if (!listening_) {
            windowListener_ =
                window->addListener([this](const std::string& event) { onWindowEvent(event); });
            methods_.emplace(control(), methods(), MethodListener::Options{.unknown = "Unknown method Window."});
            page_ = control()->parent();
            if (page_) pageListener_ = page_->addListener([this] { onPageChanged(); });
            listening_ = true;
        }
        stateLoaded_->release();
        scheduleUpdate();
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (self) debugLog("Error initializing window state: " + failure);
}

void WindowService::update() {
    scheduleUpdate();
}

void WindowService::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Whoever waits for the passes to finish waits no more.
    scheduled_ = false;
    running_ = false;
    emit updatesIdle();
    if (!listening_) return;
    window_->removeListener(windowListener_);
    methods_.reset();
    if (page_) page_->removeListener(pageListener_);
    page_.reset();
    listening_ = false;
}

void WindowService::onPageChanged() {
    const Value& title = page_->property("title");
    if (!title.isNil() && !same(title, applied("title"))) scheduleUpdate();
}

// ---- property passes ----

void WindowService::scheduleUpdate() {
    if (disposed_ || !window_ || scheduled_) return;
    scheduled_ = true;
    if (running_) return;  // the running pass is followed by one more
    running_ = true;
    // Starts once the current message is through, so that all the changes
    // of one patch go into one pass.
    QMetaObject::invokeMethod(
        this, [this] { runUpdates(); }, Qt::QueuedConnection);
}

QCoro::Task<void> WindowService::runUpdates() {
    QPointer<WindowService> self(this);
    while (scheduled_ && !disposed_) {
        scheduled_ = false;
        const auto loaded = stateLoaded_;
        co_await loaded->wait();
        if (!self || disposed_) co_return;
        std::string failure;
        try {
            co_await updateWindow();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!self || disposed_) co_return;
        if (!failure.empty()) debugLog("Error updating window: " + failure);
    }
    running_ = false;
    emit updatesIdle();
}

QCoro::Task<void> WindowService::waitForUpdates() {
    QPointer<WindowService> self(this);
    while (self && updating())
        co_await qCoro(this, &WindowService::updatesIdle);
}

QCoro::Task<void> WindowService::updateWindow() {
    const ControlPtr page = control()->parent();
    if (!page) co_return;
    const Control& c = *control();
    debugLog("WindowService(" + std::to_string(c.id()) + ").updateWindow");
    QPointer<WindowService> self(this);
    const auto keep = window_;  // the plug-in outlives the pass
    WindowManager& window = *keep;
    auto gone = [&] { return !self || disposed_; };
    auto prop = [&](const char* name) { return c.property(name); };
    // A set value that differs from the last one applied.
    auto changed = [&](const char* name, const Value& v) {
        return !v.isNil() && !same(v, applied(name));
    };
    // Either of two values set, and either differs.
    auto pairChanged = [&](const char* a, const Value& va, const char* b, const Value& vb) {
        return (!va.isNil() || !vb.isNil()) && (!same(va, applied(a)) || !same(vb, applied(b)));
    };

    const Value title = page->property("title");
    const Value bgcolor = prop("bgcolor");
    const Value width = prop("width"), height = prop("height");
    const Value minWidth = prop("min_width"), minHeight = prop("min_height");
    const Value maxWidth = prop("max_width"), maxHeight = prop("max_height");
    const Value top = prop("top"), left = prop("left");
    const Value opacity = prop("opacity");
    const Value aspectRatio = prop("aspect_ratio");
    const Value brightness = prop("brightness");
    const Value minimizable = prop("minimizable");
    const Value minimized = prop("minimized");
    const Value maximizable = prop("maximizable");
    const Value maximized = prop("maximized");
    const Value alignment = prop("alignment");
    const Value badgeLabel = prop("badge_label");
    const Value icon = prop("icon");
    const Value shadow = prop("shadow");
    const Value resizable = prop("resizable");
    const Value movable = prop("movable");
    const Value fullScreen = prop("full_screen");
    const Value alwaysOnTop = prop("always_on_top");
    const Value alwaysOnBottom = prop("always_on_bottom");
    const Value preventClose = prop("prevent_close");
    const Value titleBarHiddenProp = prop("title_bar_hidden");
    const Value titleBarButtonsHiddenProp = prop("title_bar_buttons_hidden");
    const Value visible = prop("visible");
    const Value focused = prop("focused");
    const Value frameless = prop("frameless");
    const Value progressBar = prop("progress_bar");
    const Value skipTaskBar = prop("skip_task_bar");
    const Value ignoreMouseEvents = prop("ignore_mouse_events");
    const bool isFullScreen = fullScreen.isBool() && fullScreen.asBool();

    // 1. The page's title.
    if (changed("title", title)) {
        co_await setWindowTitle(window, textOf(title));
        if (gone()) co_return;
        record("title", title);
    }
    // 2. Background colour.
    if (changed("bgcolor", bgcolor)) {
        const auto color = parseColor(bgcolor);
        if (!color) throw ZunaError("invalid bgcolor " + bgcolor.toString());
        co_await setWindowBackgroundColor(window, *color);
        if (gone()) co_return;
        record("bgcolor", bgcolor);
    }
    // 3. Size, not while in full screen.
    if (pairChanged("width", width, "height", height) && !isFullScreen) {
        co_await setWindowSize(window, number(width), number(height));
        if (gone()) co_return;
        record("width", width);
        record("height", height);
    }
    // 4, 5. Limits.
    if (pairChanged("min_width", minWidth, "min_height", minHeight)) {
        co_await setWindowMinSize(window, number(minWidth), number(minHeight));
        if (gone()) co_return;
        record("min_width", minWidth);
        record("min_height", minHeight);
    }
    if (pairChanged("max_width", maxWidth, "max_height", maxHeight)) {
        co_await setWindowMaxSize(window, number(maxWidth), number(maxHeight));
        if (gone()) co_return;
        record("max_width", maxWidth);
        record("max_height", maxHeight);
    }
    // 6. Position, not while in full screen.
    if (pairChanged("top", top, "left", left) && !isFullScreen) {
        co_await setWindowPosition(window, number(top), number(left));
        if (gone()) co_return;
        record("top", top);
        record("left", left);
    }
    // 7–10.
    if (changed("opacity", opacity)) {
        co_await setWindowOpacity(window, *number(opacity));
        if (gone()) co_return;
        record("opacity", opacity);
    }
    if (changed("aspect_ratio", aspectRatio)) {
        co_await setWindowAspectRatio(window, *number(aspectRatio));
        if (gone()) co_return;
        record("aspect_ratio", aspectRatio);
    }
    if (changed("brightness", brightness)) {
        co_await setWindowBrightness(window, textOf(brightness));
        if (gone()) co_return;
        record("brightness", brightness);
    }
    if (changed("minimizable", minimizable)) {
        co_await setWindowMinimizability(window, boolean(minimizable));
        if (gone()) co_return;
        record("minimizable", minimizable);
    }
    // 11. Minimised, compared even when nil; false restores only a window
    // that is not to be maximised.
    if (!same(minimized, applied("minimized"))) {
        const bool maximize = maximized.isBool() && maximized.asBool();
        if (minimized.isBool() && minimized.asBool()) {
            co_await minimizeWindow(window);
        } else if (minimized.isBool() && !maximize) {
            co_await restoreWindow(window);
        }
        if (gone()) co_return;
        record("minimized", minimized);
    }
    // 12, 13.
    if (changed("maximizable", maximizable)) {
        co_await setWindowMaximizability(window, boolean(maximizable));
        if (gone()) co_return;
        record("maximizable", maximizable);
    }
    if (!same(maximized, applied("maximized"))) {
        if (maximized.isBool()) {
            if (maximized.asBool()) {
                co_await maximizeWindow(window);
            } else {
                co_await unmaximizeWindow(window);
            }
        }
        if (gone()) co_return;
        record("maximized", maximized);
    }
    // 14–19.
    if (changed("alignment", alignment)) {
        const auto parsed = parseAlignment(alignment);
        if (!parsed) throw ZunaError("invalid alignment " + alignment.toString());
        co_await setWindowAlignment(window, *parsed, true);
        if (gone()) co_return;
        record("alignment", alignment);
    }
    if (changed("badge_label", badgeLabel)) {
        co_await setWindowBadgeLabel(window, textOf(badgeLabel));
        if (gone()) co_return;
        record("badge_label", badgeLabel);
    }
    if (changed("icon", icon)) {
        const AssetSource source = session_.getAssetSource(textOf(icon));
        co_await setWindowIcon(window, source.path);
        if (gone()) co_return;
        record("icon", icon);
    }
    if (changed("shadow", shadow)) {
        co_await setWindowShadow(window, boolean(shadow));
        if (gone()) co_return;
        record("shadow", shadow);
    }
    if (changed("resizable", resizable)) {
        co_await setWindowResizability(window, boolean(resizable));
        if (gone()) co_return;
        record("resizable", resizable);
    }
    if (changed("movable", movable)) {
        co_await setWindowMovability(window, boolean(movable));
        if (gone()) co_return;
        record("movable", movable);
    }
    // 20–23.
    if (changed("full_screen", fullScreen)) {
        co_await setWindowFullScreen(window, boolean(fullScreen));
        if (gone()) co_return;
        record("full_screen", fullScreen);
    }
    if (changed("always_on_top", alwaysOnTop)) {
        co_await setWindowAlwaysOnTop(window, boolean(alwaysOnTop));
        if (gone()) co_return;
        record("always_on_top", alwaysOnTop);
    }
    if (changed("always_on_bottom", alwaysOnBottom)) {
        co_await setWindowAlwaysOnBottom(window, boolean(alwaysOnBottom));
        if (gone()) co_return;
        record("always_on_bottom", alwaysOnBottom);
    }
    if (changed("prevent_close", preventClose)) {
        co_await setWindowPreventClose(window, boolean(preventClose));
        if (gone()) co_return;
        record("prevent_close", preventClose);
    }
    // 24. Title bar: an unset "hidden" keeps the last one, unset buttons are shown.
    {
        const Value hidden =
            titleBarHiddenProp.isNil() ? applied("title_bar_hidden") : titleBarHiddenProp;
        const Value buttonsHidden =
            titleBarButtonsHiddenProp.isNil() ? Value(false) : titleBarButtonsHiddenProp;
        if (!same(hidden, applied("title_bar_hidden")) ||
            !same(buttonsHidden, applied("title_bar_buttons_hidden"))) {
            co_await setWindowTitleBarVisibility(window, boolean(hidden), boolean(buttonsHidden));
            if (gone()) co_return;
            record("title_bar_hidden", hidden);
            record("title_bar_buttons_hidden", buttonsHidden);
        }
    }
    // 25, 26.
    if (changed("visible", visible)) {
        if (boolean(visible)) {
            co_await showWindow(window);
        } else {
            co_await hideWindow(window);
        }
        if (gone()) co_return;
        record("visible", visible);
    }
    if (changed("focused", focused)) {
        if (boolean(focused)) {
            co_await focusWindow(window);
        } else {
            co_await blurWindow(window);
        }
        if (gone()) co_return;
        record("focused", focused);
    }
    // 27. Frameless; leaving it brings back the last title-bar style.
    if (changed("frameless", frameless)) {
        if (boolean(frameless)) {
            co_await setWindowFrameless(window);
        } else {
            co_await setWindowTitleBarVisibility(window, boolean(applied("title_bar_hidden")),
                                                 boolean(applied("title_bar_buttons_hidden")));
        }
        if (gone()) co_return;
        record("frameless", frameless);
    }
    // 28. Progress, compared even when nil: nil removes it.
    if (!same(progressBar, applied("progress_bar"))) {
        co_await setWindowProgressBar(window, progressBar.isNil() ? -1.0 : *number(progressBar));
        if (gone()) co_return;
        record("progress_bar", progressBar);
    }
    // 29, 30.
    if (changed("skip_task_bar", skipTaskBar)) {
        co_await setWindowSkipTaskBar(window, boolean(skipTaskBar));
        if (gone()) co_return;
        record("skip_task_bar", skipTaskBar);
    }
    if (changed("ignore_mouse_events", ignoreMouseEvents)) {
        co_await setIgnoreMouseEvents(window, boolean(ignoreMouseEvents));
        if (gone()) co_return;
        record("ignore_mouse_events", ignoreMouseEvents);
    }
}

// ---- state ----

void WindowService::recordState(const WindowState& s) {
    record("width", s.width);
    record("height", s.height);
    record("top", s.top);
    record("left", s.left);
    record("opacity", s.opacity);
    record("minimizable", s.minimizable);
    record("maximizable", s.maximizable);
    record("full_screen", s.fullScreen);
    record("resizable", s.resizable);
    record("always_on_top", s.alwaysOnTop);
    record("prevent_close", s.preventClose);
    record("minimized", s.minimized);
    record("maximized", s.maximized);
    record("visible", s.visible);
    record("focused", s.focused);
    record("skip_task_bar", s.skipTaskBar);
}

WindowState WindowService::cachedState() const {
    auto flag = [this](const char* name, bool otherwise) {
        const Value& v = applied(name);
        return v.isBool() ? v.asBool() : otherwise;
    };
    auto num = [this](const char* name, double otherwise) {
        const Value& v = applied(name);
        return v.isNumber() ? v.asNumber() : otherwise;
    };
    WindowState s;
    s.maximized = flag("maximized", false);
    s.minimized = flag("minimized", false);
    s.fullScreen = flag("full_screen", false);
    s.alwaysOnTop = flag("always_on_top", false);
    s.focused = flag("focused", false);
    s.visible = flag("visible", false);
    s.preventClose = flag("prevent_close", false);
    s.skipTaskBar = flag("skip_task_bar", false);
    s.minimizable = flag("minimizable", true);
    s.maximizable = flag("maximizable", true);
    s.resizable = flag("resizable", true);
    s.width = num("width", 0);
    s.height = num("height", 0);
    s.top = num("top", 0);
    s.left = num("left", 0);
    s.opacity = num("opacity", 1);
    return s;
}

// ---- events ----

void WindowService::report(const std::string& name, const WindowState& state) {
    session_.onWindowEvent(name, state.toMap());
}

void WindowService::onWindowEvent(const std::string& name) {
    if (disposed_) return;
    // The page reports size changes itself.
    if (name == "resize" || name == "resized" || name == "move") return;
    if (name == "close") {
        const Value& p = applied("prevent_close");
        const bool prevented = p.isBool() && p.asBool();
        // Once the window is on its way out it stays so.
        closing_ = closing_ || !prevented;
        WindowState state = cachedState();
        if (!prevented) state.focused = false;
        report(name, state);
        return;
    }
    if (name == "hide") {
        record("visible", false);
        record("focused", false);
        report(name, cachedState());
        return;
    }
    if (closing_) {
        report(name, cachedState());
        return;
    }
    handleWindowEvent(name);
}

QCoro::Task<void> WindowService::handleWindowEvent(std::string name) {
    std::string failure;
    try {
        if (name == "show") record("visible", true);
        const WindowState state = getWindowState(*window_);
        recordState(state);
        report(name, state);
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    debugLog("Error handling window event " + name + ": " + failure);
}

// ---- methods ----

MethodListener::Methods WindowService::methods() {
    return {
        {"wait_until_ready_to_show", [this](Value) { return perform(window_, waitUntilReadyToShow); }},
        // Not waited for.
        {"to_front", MethodListener::now([this](const Value&) { windowToFront(*window_); })},
        {"center", [this](Value) { return center(); }},
        {"close", [this](Value) { return perform(window_, closeWindow); }},
        {"destroy",
         [this](Value) {
             closing_ = true;
             return perform(window_, destroyWindow);
         }},
        {"start_dragging", [this](Value) { return perform(window_, startDraggingWindow); }},
        {"start_resizing", [this](Value args) { return startResizing(std::move(args)); }},
    };
}

// Centred where the size being applied puts it, not the size before.
QCoro::Task<Value> WindowService::center() {
    const auto keep = window_;
    QPointer<WindowService> self(this);
    co_await waitForUpdates();
    if (self) co_await centerWindow(*keep);
    co_return Value();
}

// An edge that is missing or unknown starts nothing.
QCoro::Task<Value> WindowService::startResizing(Value args) {
    const auto keep = window_;
    const Value& edge = argument(args, "edge");
    if (const auto parsed = edge.isText() ? parseWindowEdge(edge.text()) : std::nullopt) {
        co_await startResizingWindow(*keep, *parsed);
    }
    co_return Value();
}

}  // namespace zuna
