/*
 * Holds the ordered table of window steps and the logic a pass applies with it. readWindowPass
 * snapshots every step's properties. values resolves a step's value pair, due compares it with the
 * last applied values under the step's When rule, and apply converts the values and calls the
 * desktop_window functions. Small adapters turn a value into text, a bool, a number or an optional
 * pair, and throw ZunaError on the wrong kind, which ends the pass before the step is recorded.
 */
#include "services/window_steps.h"

#include "models/control.h"
#include "services/desktop_window.h"
#include "utils/error.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/image_source.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

// Nil becomes nullopt, so pair can leave a side out; any other non-number throws and fails the
// step.
std::optional<double> number(const Value& v) {
    if (v.isNil()) return std::nullopt;
    if (!v.isNumber()) throw ZunaError("a number was expected, not " + v.toString());
    return v.asNumber();
}

bool boolean(const Value& v) {
    if (!v.isBool()) throw ZunaError("a bool was expected, not " + v.toString());
    return v.asBool();
}

bool isTrue(const Value& v) {
    return v.isBool() && v.asBool();
}

std::string textOf(const Value& v) {
    // Non-text values are sent in their printed form rather than rejected.
    return v.isText() ? std::string(v.text()) : v.toString();
}

// An already finished task, for steps that decide to do nothing.
QCoro::Task<void> nothing() {
    co_return;
}

// ---- the ways a value reaches the plug-in ----

template <QCoro::Task<void> (*set)(WindowManager&, std::string)>
QCoro::Task<void> text(const WindowStepInput& in) {
    return set(in.window, textOf(in.values[0]));
}

template <QCoro::Task<void> (*set)(WindowManager&, bool)>
QCoro::Task<void> flag(const WindowStepInput& in) {
    // Every flag step uses When::Set, so nil never reaches boolean here; other non-bool kinds
    // throw.
    return set(in.window, boolean(in.values[0]));
}

template <QCoro::Task<void> (*set)(WindowManager&, double)>
QCoro::Task<void> amount(const WindowStepInput& in) {
    // Dereferenced without a check: amount serves only one-name When::Set steps, whose due needs a
    // non-nil value.
    return set(in.window, *number(in.values[0]));
}

// Either side may be missing.
template <QCoro::Task<void> (*set)(WindowManager&, std::optional<double>, std::optional<double>)>
QCoro::Task<void> pair(const WindowStepInput& in) {
    return set(in.window, number(in.values[0]), number(in.values[1]));
}

template <QCoro::Task<void> (*on)(WindowManager&), QCoro::Task<void> (*off)(WindowManager&)>
QCoro::Task<void> toggle(const WindowStepInput& in) {
    return boolean(in.values[0]) ? on(in.window) : off(in.window);
}

// ---- steps of their own ----

QCoro::Task<void> backgroundColor(const WindowStepInput& in) {
    const auto color = parseColor(in.values[0]);
    // An unparsable colour throws, so bgcolor stays unrecorded and is tried again on the next
    // pass.
    if (!color) throw ZunaError("invalid bgcolor " + in.values[0].toString());
    return setWindowBackgroundColor(in.window, *color);
}

// False restores only a window that is not to be maximised; nil does nothing.
QCoro::Task<void> minimized(const WindowStepInput& in) {
    const Value& minimized = in.values[0];
    if (isTrue(minimized)) return minimizeWindow(in.window);
    // Example: minimized false with maximized true in the pass skips the restore, and the later
    // maximized step maximizes the window.
    if (minimized.isBool() && !isTrue(in.pass.get("maximized"))) return restoreWindow(in.window);
    return nothing();
}

QCoro::Task<void> maximized(const WindowStepInput& in) {
    // When::Differs lets nil through; it changes nothing here but is still recorded.
    if (!in.values[0].isBool()) return nothing();
    return in.values[0].asBool() ? maximizeWindow(in.window) : unmaximizeWindow(in.window);
}

QCoro::Task<void> alignment(const WindowStepInput& in) {
    const auto parsed = parseAlignment(in.values[0]);
    if (!parsed) throw ZunaError("invalid alignment " + in.values[0].toString());
    // The placement is always animated.
    return setWindowAlignment(in.window, *parsed, true);
}

QCoro::Task<void> icon(const WindowStepInput& in) {
    // The value names an asset; the session resolves it to the path given to the plug-in.
    return setWindowIcon(in.window, in.session.getAssetSource(textOf(in.values[0])).path);
}

// An unset "hidden" keeps the last one; unset buttons are shown.
std::array<Value, 2> titleBarValues(const std::array<Value, 2>& read, const Map& applied) {
    // Example: hidden and buttons both nil, with hidden last applied as true, give {true, false};
    // if buttons were last applied as false, the step is not due.
    return {read[0].isNil() ? applied.get("title_bar_hidden") : read[0],
            read[1].isNil() ? Value(false) : read[1]};
}

QCoro::Task<void> titleBar(const WindowStepInput& in) {
    return setWindowTitleBarVisibility(in.window, boolean(in.values[0]), boolean(in.values[1]));
}

// Leaving it brings back the last title-bar style.
QCoro::Task<void> frameless(const WindowStepInput& in) {
    // The applied title-bar values are bools from the constructor on, and they are recorded only
    // after boolean accepted them, so these calls do not throw.
    if (boolean(in.values[0])) return setWindowFrameless(in.window);
    return setWindowTitleBarVisibility(in.window, boolean(in.applied.get("title_bar_hidden")),
                                       boolean(in.applied.get("title_bar_buttons_hidden")));
}

// Nil removes it.
QCoro::Task<void> progressBar(const WindowStepInput& in) {
    // -1 removes the indication in the plug-in.
    return setWindowProgressBar(in.window, in.values[0].isNil() ? -1.0 : *number(in.values[0]));
}

using When = WindowStep::When;

// Steps run in this order. Width, height, top and left are skipped while the pass has full_screen
// true, so they stay unrecorded and are applied by the first pass that finds full screen off.
const WindowStep kSteps[] = {
    {.names = {"title"}, .fromPage = true, .apply = text<setWindowTitle>},
    {.names = {"bgcolor"}, .apply = backgroundColor},
    {.names = {"width", "height"},
     .when = When::SetOutsideFullScreen,
     .apply = pair<setWindowSize>},
    {.names = {"min_width", "min_height"}, .apply = pair<setWindowMinSize>},
    {.names = {"max_width", "max_height"}, .apply = pair<setWindowMaxSize>},
    {.names = {"top", "left"},
     .when = When::SetOutsideFullScreen,
     .apply = pair<setWindowPosition>},
    {.names = {"opacity"}, .apply = amount<setWindowOpacity>},
    {.names = {"aspect_ratio"}, .apply = amount<setWindowAspectRatio>},
    {.names = {"brightness"}, .apply = text<setWindowBrightness>},
    {.names = {"minimizable"}, .apply = flag<setWindowMinimizability>},
    {.names = {"minimized"}, .when = When::Differs, .apply = minimized},
    {.names = {"maximizable"}, .apply = flag<setWindowMaximizability>},
    {.names = {"maximized"}, .when = When::Differs, .apply = maximized},
    {.names = {"alignment"}, .apply = alignment},
    {.names = {"badge_label"}, .apply = text<setWindowBadgeLabel>},
    {.names = {"icon"}, .apply = icon},
    {.names = {"shadow"}, .apply = flag<setWindowShadow>},
    {.names = {"resizable"}, .apply = flag<setWindowResizability>},
    {.names = {"movable"}, .apply = flag<setWindowMovability>},
    {.names = {"full_screen"}, .apply = flag<setWindowFullScreen>},
    {.names = {"always_on_top"}, .apply = flag<setWindowAlwaysOnTop>},
    {.names = {"always_on_bottom"}, .apply = flag<setWindowAlwaysOnBottom>},
    {.names = {"prevent_close"}, .apply = flag<setWindowPreventClose>},
    {.names = {"title_bar_hidden", "title_bar_buttons_hidden"},
     .when = When::Differs,
     .resolve = titleBarValues,
     .apply = titleBar},
    {.names = {"visible"}, .apply = toggle<showWindow, hideWindow>},
    {.names = {"focused"}, .apply = toggle<focusWindow, blurWindow>},
    {.names = {"frameless"}, .apply = frameless},
    {.names = {"progress_bar"}, .when = When::Differs, .apply = progressBar},
    {.names = {"skip_task_bar"}, .apply = flag<setWindowSkipTaskBar>},
    {.names = {"ignore_mouse_events"}, .apply = flag<setIgnoreMouseEvents>},
};

}  // namespace

bool sameSetting(const Value& a, const Value& b) {
    // Example: 500 from the program and 500.0 from the window compare equal; other kinds use Value
    // equality.
    if (a.isNumber() && b.isNumber()) return a.asNumber() == b.asNumber();
    return a == b;
}

std::array<Value, 2> WindowStep::values(const Map& pass, const Map& applied) const {
    // A one-name step gets nil as its second value, and count() keeps that value out of due and
    // out of the recording loop.
    std::array<Value, 2> read{pass.get(names[0]), count() == 2 ? pass.get(names[1]) : Value()};
    return resolve ? resolve(read, applied) : read;
}

bool WindowStep::due(const std::array<Value, 2>& values, const Map& pass,
                     const Map& applied) const {
    bool set = false, differs = false;
    for (size_t i = 0; i < count(); ++i) {
        set = set || !values[i].isNil();
        // Example: width 800 and height nil, against applied 800 and 600. set is true, and differs
        // is true (nil versus 600), so the step applies with the height missing and records height
        // as nil; the next pass with the same values is not due.
        differs = differs || !sameSetting(values[i], applied.get(names[i]));
    }
    switch (when) {
        case When::Set:
            return set && differs;
        case When::SetOutsideFullScreen:
            return set && differs && !isTrue(pass.get("full_screen"));
        case When::Differs:
            return differs;
    }
    // Reached only for a When value outside the listed cases.
    return false;
}

std::span<const WindowStep> windowSteps() {
    return kSteps;
}

Map readWindowPass(const Control& window, const Control& page) {
    Map pass;
    for (const WindowStep& step : kSteps) {
        for (size_t i = 0; i < step.count(); ++i) {
            // Every name is appended once per pass: title, the only fromPage step, comes from the
            // page, and all the others come from the window control.
            pass.append(Value(step.names[i]),
                        (step.fromPage ? page : window).property(step.names[i]));
        }
    }
    return pass;
}

}  // namespace zuna
