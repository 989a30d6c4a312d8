/*
 * Ties the single date picker element to the shared dialog shell and date content. apply turns the
 * props into settings for both on each build; onOpen starts the content from "value" and the
 * props' year mode; closed writes the result back and sends the events; onSwitch asks the program
 * to change the entry mode.
 */
#include "date_picker_control.h"

#include <QQuickItem>

#include "date_content.h"
#include "layout/box_constraints.h"
#include "picker_locale.h"
#include "picker_settings.h"
#include "picker_shell.h"
#include "utils/debug_log.h"
#include "utils/parsers/parse_enum.h"
#include "utils/theme/component_themes.h"

namespace zuna {

DatePickerControl::DatePickerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      shell_(std::make_unique<PickerShell>(*this)),
      content_(std::make_unique<DateContent>(*this, *shell_)) {
    shell_->onOpen = [this] {
        const DatePickerProps& p = props();
        // No readable "value" starts on today; a single pick has no end.
        content_->begin(localDate(p.value).value_or(QDate::currentDate()), {},
                        p.datePickerMode == DatePickerMode::Year);
    };
    shell_->onClosed = [this](bool chosen) { closed(chosen); };
    content_->onSwitch = [this](DatePickerEntryMode mode) {
        switchEntryMode(*this->control(), enumName(mode));
    };
}

DatePickerControl::~DatePickerControl() {
    // Members are destroyed after this body, content_ before shell_, so a close reported by the
    // shell then would reach a content_ already gone.
    shell_->onClosed = nullptr;
}

QQuickItem* DatePickerControl::item() const {
    return shell_->item();
}

Size DatePickerControl::layout(const BoxConstraints& constraints) {
    // Takes the smallest size the constraints allow; the dialog shows apart from the layout.
    return smallest(constraints);
}

void DatePickerControl::apply() {
    const DatePickerProps& p = props();
    DateContent::Settings s = dateSettings(p, false);
    s.texts.label = textOr(p.fieldLabelText, "Enter Date");
    s.texts.hint =
        p.fieldHintText ? QString::fromStdString(*p.fieldHintText) : shortDateHint(s.locale);
    content_->apply(s);
    PickerShell::Settings shell = shellSettings(p, textOr(p.confirmText, "OK"));
    shell.background = context().theme->components->datePicker.bgcolor;
    shell_->apply(shell);
}

// The value and "open" go back together, before the events, so that the
// program's handlers see them and a stale "open" cannot show it again.
void DatePickerControl::closed(bool chosen) {
    const Value previous = props().value;
    // A cancelled dialog writes the previous value back unchanged.
    const Value value = chosen ? startOfLocalDay(content_->start()) : previous;
    control()->updateProperties(Map{{"value", value}, {"open", Value(false)}}, true, true);
    debugLog("pickDate() completed");
    // "change" carries the new value; "dismiss" is false after a choice and true after a cancel.
    if (chosen) control()->triggerEvent("change", value);
    control()->triggerEvent("dismiss", Value(!chosen));
}

}  // namespace zuna
