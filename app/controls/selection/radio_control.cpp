#include "radio_control.h"

#include <QQuickItem>

#include "controls/core/build_owner.h"
#include "radio_item.h"
#include "radio_look.h"
#include "toggle_row.h"
#include "utils/error.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kRadio = 20;

ControlPtr enclosingGroup(const Control& radio) {
    for (ControlPtr c = radio.parent(); c; c = c->parent()) {
        if (c->type() == "RadioGroup") return c;
    }
    return nullptr;
}

// Values are compared as the program wrote them; numbers and texts alike
// by their text.
std::string textOf(const Value& v) {
    return v.isText() ? std::string(v.text()) : v.isNil() ? std::string() : v.toString();
}

}  // namespace

RadioControl::RadioControl(ControlPtr control, const BuildContext& context, SelectionDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      row_(std::make_unique<ToggleRow>(this->control(), *context.items,
                                       design == SelectionDesign::Cupertino ? "CupertinoRadio" : "Radio")),
      radio_(new RadioItem(row_->indicator())) {
    row_->onStates([this] { showStates(); });
}

RadioControl::~RadioControl() {
    watch(nullptr);
}

QQuickItem* RadioControl::item() const {
    return row_->item();
}

void RadioControl::watch(const ControlPtr& group) {
    const ControlPtr old = group_.lock();
    if (old == group && (listening_ || !group)) return;
    if (old && listening_) old->removeListener(listening_);
    listening_ = 0;
    group_ = group;
    if (!group) return;
    // The group's value changing (from the program or another radio)
    // changes which radio is selected.
    listening_ = group->addListener([this] {
        if (host()) context().owner->scheduleRebuild(host());
    });
}

void RadioControl::apply() {
    const RadioProps& p = props();
    const ControlPtr group = enclosingGroup(*control());
    watch(group);
    if (!group) throw ZunaError("Radio must be enclosed within RadioGroup");
    row_->bind([this] { pick(); }, control()->disabled());
    row_->setCursor(parseMouseCursor(p.mouseCursor));
    row_->autofocus(p.autofocus);
    row_->showLabel(*this, label_, "label", p.labelStyle);
    showStates();
    markNeedsLayout();
}

bool RadioControl::selected() const {
    const ControlPtr group = group_.lock();
    return group && textOf(group->property("value")) == props().value && !group->property("value").isNil();
}

void RadioControl::pick() {
    const ControlPtr group = group_.lock();
    if (!group || group->disabled()) return;
    const bool clear = selected() && props().toggleable;
    if (selected() && !clear) return;
    const Value next = clear ? Value() : Value(props().value);
    group->updateProperties(Map{{"value", next}}, true, true);
    group->triggerEvent("change", next);
}

void RadioControl::showStates() {
    WidgetStates states = row_->states();
    if (selected()) states.add(WidgetState::Selected);
    const RadioLook look = radioLook(design_, props(), *context().theme, states);
    radio_->setLook(look.radio);
    row_->setInk(look.ink);
}

Size RadioControl::layout(const BoxConstraints& constraints) {
    const double reaction = 2 * props().splashRadius.value_or(20);
    const Size size = row_->layout(constraints, Size{reaction, reaction}, label_, props().labelPosition,
                                   context().rtl);
    radio_->setSize(QSizeF(kRadio, kRadio));
    radio_->setPosition(QPointF((reaction - kRadio) / 2, (reaction - kRadio) / 2));
    return size;
}

double RadioControl::intrinsic(IntrinsicKind kind, double extent) {
    const double reaction = 2 * props().splashRadius.value_or(20);
    return row_->intrinsic(Size{reaction, reaction}, label_, kind, extent);
}

}  // namespace zuna
