/*
 * Builds a time picker dialog from the control's properties. The shell holds the dialog and the
 * content holds the time and its entry form, while this element wires their callbacks to the
 * control. Opening starts the content on the value, or else on the current minute. Closing reads
 * the content's time back into the control's properties and then sends events. The shell is built
 * before the content, which is handed the shell in its constructor.
 */
#include "time_picker_control.h"

#include <QQuickItem>

#include "layout/box_constraints.h"
#include "picker_locale.h"
#include "picker_settings.h"
#include "picker_shell.h"
#include "time_content.h"
#include "utils/parsers/parse_enum.h"
#include "utils/theme/component_themes.h"

namespace zuna {

TimePickerControl::TimePickerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      shell_(std::make_unique<PickerShell>(*this)),
      content_(std::make_unique<TimeContent>(*this, *shell_)) {
    shell_->onOpen = [this] {
        const QTime now = QTime::currentTime();
        // Seconds are dropped, so 14:37:52 now starts the dialog on 14:37.
        content_->begin(wallTime(props().value).value_or(QTime(now.hour(), now.minute())));
    };
    shell_->onClosed = [this](bool chosen) { closed(chosen); };
    content_->onSwitch = [this](TimePickerEntryMode mode) {
        switchEntryMode(*this->control(), enumName(mode));
    };
}

TimePickerControl::~TimePickerControl() {
    // Cleared first so that no close reported while the members are being destroyed reaches
    // closed() on this half-destroyed control.
    shell_->onClosed = nullptr;
}

QQuickItem* TimePickerControl::item() const {
    return shell_->item();
}

Size TimePickerControl::layout(const BoxConstraints& constraints) {
    // The smallest size the constraints allow, since the picker takes no room where it stands.
    return smallest(constraints);
}

void TimePickerControl::apply() {
    const TimePickerProps& p = props();
    const QLocale locale = pickerLocale(p.locale);
    const bool typing = TimeContent::typing(p.entryMode);
    TimeContent::Settings s;
    // H12 is always twelve-hour, System follows the locale, and any other format gives 24 hours.
    s.twelve = p.hourFormat == TimePickerHourFormat::H12 ||
               (p.hourFormat == TimePickerHourFormat::System && usesTwelveHours(locale));
    s.entryMode = p.entryMode;
    s.help = textOr(p.helpText, typing ? "Enter time" : "Select time");
    s.hourLabel = textOr(p.hourLabelText, "Hour");
    s.minuteLabel = textOr(p.minuteLabelText, "Minute");
    s.errorInvalid = textOr(p.errorInvalidText, "Enter a valid time");
    s.am = locale.amText().isEmpty() ? QStringLiteral("AM") : locale.amText();
    s.pm = locale.pmText().isEmpty() ? QStringLiteral("PM") : locale.pmText();
    content_->apply(s);
    PickerShell::Settings shell = shellSettings(p, textOr(p.confirmText, "OK"));
    shell.background = context().theme->components->timePicker.bgcolor;
    shell_->apply(shell);
}

// The value and "open" go back together, before the events.
void TimePickerControl::closed(bool chosen) {
    const QTime t = content_->time();
    // Cancelling still sends a value, the existing one, so value and open are written in one
    // update.
    const Value value = chosen ? Value(TimeOfDay{t.hour(), t.minute()}) : props().value;
    control()->updateProperties(Map{{"value", value}, {"open", Value(false)}}, true, true);
    if (chosen) control()->triggerEvent("change", value);
    control()->triggerEvent("dismiss", Value(!chosen));
}

}  // namespace zuna
