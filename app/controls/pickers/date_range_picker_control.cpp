/*
 * Ties the date range picker element to the shared dialog shell and the date content in range
 * mode. apply builds both settings on each build, with the start and end fields' labels and hints
 * and the text for an end before the start. onOpen starts the content from "start_value" and
 * "end_value"; closed writes both back with "open" before sending the events; onSwitch asks the
 * program to change the entry mode.
 */
#include "date_range_picker_control.h"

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

DateRangePickerControl::DateRangePickerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      shell_(std::make_unique<PickerShell>(*this)),
      content_(std::make_unique<DateContent>(*this, *shell_)) {
    shell_->onOpen = [this] {
        const DateRangePickerProps& p = props();
        const QDate start = localDate(p.startValue).value_or(QDate());
        const QDate end = localDate(p.endValue).value_or(QDate());
        // An end before the start is no range: the picker starts afresh from the start.
        content_->begin(start, start.isValid() && end >= start ? end : QDate(),
                        p.datePickerMode == DatePickerMode::Year);
    };
    shell_->onClosed = [this](bool chosen) { closed(chosen); };
    content_->onSwitch = [this](DatePickerEntryMode mode) {
        switchEntryMode(*this->control(), enumName(mode));
    };
}

DateRangePickerControl::~DateRangePickerControl() {
    // content_ goes before shell_ as the members are destroyed, so a close reported by the shell
    // then must not reach closed.
    shell_->onClosed = nullptr;
}

QQuickItem* DateRangePickerControl::item() const {
    return shell_->item();
}

Size DateRangePickerControl::layout(const BoxConstraints& constraints) {
    // Takes the smallest size the constraints allow, as the dialog shows apart from the layout.
    return smallest(constraints);
}

void DateRangePickerControl::apply() {
    const DateRangePickerProps& p = props();
    DateContent::Settings s = dateSettings(p, true);
    // Both fields fall back to the same hint from the locale's short date form.
    const QString hint = shortDateHint(s.locale);
    s.texts.label = textOr(p.fieldStartLabelText, "Start Date");
    s.texts.endLabel = textOr(p.fieldEndLabelText, "End Date");
    s.texts.hint = p.fieldStartHintText ? QString::fromStdString(*p.fieldStartHintText) : hint;
    s.texts.endHint = p.fieldEndHintText ? QString::fromStdString(*p.fieldEndHintText) : hint;
    // Shown on the end field when the typed end comes before the typed start.
    s.texts.errorRange = textOr(p.errorInvalidRangeText, "Invalid range.");
    content_->apply(s);
    PickerShell::Settings shell = shellSettings(p, textOr(p.saveText, "Save"));
    shell.background = context().theme->components->datePicker.bgcolor;
    shell_->apply(shell);
}

void DateRangePickerControl::closed(bool chosen) {
    const DateRangePickerProps& p = props();
    // A cancelled dialog writes both old values back as they were.
    const Value start = chosen ? startOfLocalDay(content_->start()) : p.startValue;
    const Value end = chosen ? startOfLocalDay(content_->end()) : p.endValue;
    // Both ends and "open" go back in one update, before the events, so handlers see the whole
    // range and a closed dialog.
    control()->updateProperties(
        Map{{"start_value", start}, {"end_value", end}, {"open", Value(false)}}, true, true);
    debugLog("pickDate() completed");
    // "change" carries no value; handlers read the range from the properties just written.
    if (chosen) control()->triggerEvent("change");
    control()->triggerEvent("dismiss", Value(!chosen));
}

}  // namespace zuna
