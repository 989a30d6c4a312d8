/*
 * Drives the desktop window from the window control. initialize reads the window's state into
 * applied_, registers the window and page listeners and the method table, then releases
 * stateLoaded_; every property pass awaits stateLoaded_ before it starts. scheduleUpdate merges
 * changes into queued passes, and runUpdates runs them one at a time. Each pass, through
 * updateWindow, applies the steps whose values differ from applied_ and records them there. Window
 * events refresh applied_ from the window, or report the cached state once closing. dispose stops
 * passes and listeners, and each coroutine rechecks a QPointer and disposed_ after an await.
 */
#include "services/window_service.h"

#include <qcoro/qcorosignal.h>

#include "services/desktop_window.h"
#include "services/window_steps.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/one_shot.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

// A method's window action, keeping the plug-in alive until it is taken.
QCoro::Task<Value> perform(std::shared_ptr<WindowManager> window,
                           std::function<QCoro::Task<void>(WindowManager&)> action) {
    // The shared_ptr parameter lives in the coroutine frame, so the plug-in stays alive until the
    // action completes even if the service drops its own pointer.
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
    // Because both start as false, the title-bar values in applied_ are bools from the start,
    // which the frameless step relies on when it restores the style.
    record("title_bar_buttons_hidden", false);
}

WindowService::~WindowService() {
    dispose();
}

void WindowService::init() {
    debugLog("WindowService(" + std::to_string(control()->id()) + ").init");
    // Not awaited: the task logs its own failures.
    initialize();
}

QCoro::Task<void> WindowService::initialize() {
    // self turns null if the service is destroyed while a co_await is pending; each resume checks
    // it before touching members.
    QPointer<WindowService> self(this);
    std::string failure;
    try {
        if (!window_) throw ZunaError("no desktop window");
        // The local copy keeps the plug-in alive across the await.
        const auto window = window_;
        co_await window->ensureInitialized();
        if (!self || disposed_) co_return;
        recordState(getWindowState(*window));
        // listening_ keeps the listeners and the method table from being registered twice; the
        // lambdas capture this, so dispose removes them and clears the flag.
        if (!listening_) {
            windowListener_ =
                window->addListener([this](const std::string& event) { onWindowEvent(event); });
            methods_.emplace(control(), methods(),
                             MethodListener::Options{.unknown = "Unknown method Window."});
            page_ = control()->parent();
            if (page_) pageListener_ = page_->addListener([this] { onPageChanged(); });
            listening_ = true;
        }
        // Passes that started earlier wait on this, so they run against the recorded state;
        // scheduleUpdate then asks for a first pass.
        stateLoaded_->release();
        scheduleUpdate();
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Logged only if the service still exists; a missing plug-in ends here, with no listeners
    // registered.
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
    // Clearing both flags and emitting updatesIdle lets waitForUpdates callers finish; a pass that
    // resumes later sees disposed_ and returns without emitting again.
    emit updatesIdle();
    // Nothing was registered if initialize never reached that point.
    if (!listening_) return;
    window_->removeListener(windowListener_);
    methods_.reset();
    if (page_) page_->removeListener(pageListener_);
    page_.reset();
    listening_ = false;
}

void WindowService::onPageChanged() {
    const Value& title = page_->property("title");
    // Only the page's title feeds a step; a nil title, or one equal to the last applied, schedules
    // nothing.
    if (!title.isNil() && !sameSetting(title, applied("title"))) scheduleUpdate();
}

// ---- property passes ----

void WindowService::scheduleUpdate() {
    // Any number of calls before the pass runs set scheduled_ once and queue a single runUpdates.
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
    // scheduled_ is cleared before each pass, so a change that arrives during it sets the flag
    // again and the loop runs exactly one more pass.
    while (scheduled_ && !disposed_) {
        scheduled_ = false;
        const auto loaded = stateLoaded_;
        // The local copy keeps the awaited object alive even if the service goes away while
        // waiting.
        co_await loaded->wait();
        if (!self || disposed_) co_return;
        std::string failure;
        try {
            co_await updateWindow();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!self || disposed_) co_return;
        // A failed pass is only logged; steps that were not recorded stay due, and any pass
        // scheduled meanwhile still runs.
        if (!failure.empty()) debugLog("Error updating window: " + failure);
    }
    running_ = false;
    emit updatesIdle();
}

QCoro::Task<void> WindowService::waitForUpdates() {
    QPointer<WindowService> self(this);
    // Loops because a pass scheduled after updatesIdle was emitted makes updating() true again;
    // ends if the service is destroyed.
    while (self && updating())
        co_await qCoro(this, &WindowService::updatesIdle);
}

QCoro::Task<void> WindowService::updateWindow() {
    const ControlPtr page = control()->parent();
    // A window control without a parent page has nothing to apply.
    if (!page) co_return;
    debugLog("WindowService(" + std::to_string(control()->id()) + ").updateWindow");
    QPointer<WindowService> self(this);
    const auto keep = window_;  // the plug-in outlives the pass
    const Map pass = readWindowPass(*control(), *page);
    for (const WindowStep& step : windowSteps()) {
        const std::array<Value, 2> values = step.values(pass, applied_);
        if (!step.due(values, pass, applied_)) continue;
        // A step that throws ends the pass before its values are recorded, so that step and every
        // later one stay due for the next pass.
        co_await step.apply(WindowStepInput{*keep, session_, pass, applied_, values});
        if (!self || disposed_) co_return;
        // These are the resolved values, so the title-bar step records the values it filled in
        // from applied_ rather than the nil it read.
        for (size_t i = 0; i < step.count(); ++i) {
            record(step.names[i], values[i]);
        }
    }
}

// ---- state ----

void WindowService::recordState(const WindowState& s) {
    // The keys match the step names, so a later pass compares against what the window reported,
    // and setting a property to the value it already has applies nothing.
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
    // Values never applied, or of the wrong kind, fall back to these defaults; unlike
    // WindowState's own defaults, visible and focused fall back to false.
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
        // Prevented only when prevent_close was last applied as true; unset counts as not
        // prevented.
        const bool prevented = p.isBool() && p.asBool();
        // Once the window is on its way out it stays so.
        closing_ = closing_ || !prevented;
        WindowState state = cachedState();
        // A close that goes through reports the window as unfocused, without reading the window.
        if (!prevented) state.focused = false;
        report(name, state);
        return;
    }
    if (name == "hide") {
        // For hide, the new values are recorded here rather than read from the window.
        record("visible", false);
        record("focused", false);
        report(name, cachedState());
        return;
    }
    // After a close that went through, or after destroy, events report the cached state instead of
    // reading the window.
    if (closing_) {
        report(name, cachedState());
        return;
    }
    // Every other event refreshes applied_ from the window before it is reported.
    handleWindowEvent(name);
}

// name is taken by value because the coroutine may outlive the caller's string.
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
    // A failed read reports nothing for this event.
    debugLog("Error handling window event " + name + ": " + failure);
}

// ---- methods ----

MethodListener::Methods WindowService::methods() {
    return {
        {"wait_until_ready_to_show",
         [this](Value) { return perform(window_, waitUntilReadyToShow); }},
        // Not waited for.
        {"to_front", MethodListener::now([this](const Value&) { windowToFront(*window_); })},
        {"center", [this](Value) { return center(); }},
        {"close", [this](Value) { return perform(window_, closeWindow); }},
        {"destroy",
         [this](Value) {
             // Set before destroying, so events that arrive afterwards report the cached state.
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
    // Waiting for queued and running passes means centring uses the size they apply; self is
    // checked afterwards, and keep holds the plug-in meanwhile.
    co_await waitForUpdates();
    if (self) co_await centerWindow(*keep);
    co_return Value();
}

// An edge that is missing or unknown starts nothing.
QCoro::Task<Value> WindowService::startResizing(Value args) {
    const auto keep = window_;
    const Value& edge = argument(args, "edge");
    // Non-text edges skip parsing; parseWindowEdge ignores case, so "TopLeft" and "topleft" both
    // start a top-left resize.
    if (const auto parsed = edge.isText() ? parseWindowEdge(edge.text()) : std::nullopt) {
        co_await startResizingWindow(*keep, *parsed);
    }
    co_return Value();
}

}  // namespace zuna
