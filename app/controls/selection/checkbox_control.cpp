/*
 * Joins a ToggleRow, which handles the press, cursor, focus, label and state layer, to a
 * CheckBoxItem placed in the row's indicator. apply binds the press to toggle and refreshes the
 * look. The row calls showStates back whenever its widget states change, and layout centres the
 * box in a square reaction area. A press writes the next value to the control and then fires
 * change.
 */
#include "checkbox_control.h"

#include <QQuickItem>

#include "check_box_item.h"
#include "checkbox_look.h"
#include "controls/core/content_slot.h"
#include "toggle_row.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// The next value of a press: two states flip; three go false, true, neither.
Value nextValue(const std::optional<bool>& value, bool tristate) {
    // With two states a null value counts as false, so it becomes true.
    if (!tristate) return Value(!value.value_or(false));
    // The tristate cycle: null goes to false, false to true, and true to null (an empty Value).
    if (!value) return Value(false);
    return *value ? Value() : Value(true);
}

}  // namespace

// row_ is declared before box_, so the indicator exists when the box is made under it.
CheckboxControl::CheckboxControl(ControlPtr control, const BuildContext& context, SelectionDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      row_(std::make_unique<ToggleRow>(this->control(), *context.items,
                                       design == SelectionDesign::Cupertino ? "CupertinoCheckbox" : "Checkbox")),
      box_(new CheckBoxItem(row_->indicator())) {
    row_->onStates([this] { showStates(); });
}

CheckboxControl::~CheckboxControl() = default;

void CheckboxControl::toggleInput() {
    row_->pressFromOutside();
}

QQuickItem* CheckboxControl::item() const {
    return row_->item();
}

void CheckboxControl::apply() {
    const CheckboxProps& p = props();
    row_->bind([this] { toggle(); }, control()->disabled());
    row_->setCursor(parseMouseCursor(p.mouseCursor));
    row_->autofocus(p.autofocus);
    row_->showLabel(*this, label_, "label", p.labelStyle, p.semanticsLabel);
    showStates();
    // Props may change the label, spacing or splash radius, so the size is recomputed.
    markNeedsLayout();
}

void CheckboxControl::toggle() {
    const CheckboxProps& p = props();
    const Value next = nextValue(p.value, p.tristate);
    // Stored and reported first, so the program reads the new value in its handler.
    control()->updateProperties(Map{{"value", next}}, true, true);
    control()->triggerEvent("change", next);
}

void CheckboxControl::showStates() {
    const CheckboxProps& p = props();
    WidgetStates states = row_->states();
    // Ticked, or neither in tristate: the box is filled either way.
    if (p.value ? *p.value : p.tristate) states.add(WidgetState::Selected);
    if (p.error) states.add(WidgetState::Error);
    look_ = checkboxLook(design_, p, *context().theme, states);
    box_->setLook(look_.box);
    row_->setInk(look_.ink);
}

Size CheckboxControl::layout(const BoxConstraints& constraints) {
    const double reaction = 2 * props().splashRadius.value_or(20);
    const double gap = props().spacing.value_or(0);
    const Size size = row_->layout(constraints, Size{reaction, reaction}, label_, props().labelPosition,
                                   context().rtl, gap);
    const double side = look_.size;
    box_->setSize(QSizeF(side, side));
    // The box is centred in the reaction area: with the default splash radius of 20 and the look's
    // size of 18, it sits at (40 - 18) / 2 = 11 on both axes.
    box_->setPosition(QPointF((reaction - side) / 2, (reaction - side) / 2));
    return size;
}

double CheckboxControl::intrinsic(IntrinsicKind kind, double extent) {
    const double reaction = 2 * props().splashRadius.value_or(20);
    return row_->intrinsic(Size{reaction, reaction}, label_, kind, extent, props().spacing.value_or(0));
}

}  // namespace zuna
