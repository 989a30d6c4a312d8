/*
 * Ties a radio to its nearest enclosing RadioGroup control. apply finds the group and listens to
 * it, so a change of the group's value schedules a rebuild of this radio's host. selected compares
 * the group's value with the radio's own as text. A press (pick) or an arrow key writes the
 * group's value and fires change on the group. A ToggleRow handles the press, focus, label and
 * state layer, and a RadioItem is centred in its indicator.
 */
#include "radio_control.h"

#include <QKeyEvent>
#include <QQuickItem>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/core/element.h"
#include "radio_item.h"
#include "radio_look.h"
#include "toggle_row.h"
#include "utils/error.h"
#include "utils/event_watch.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kRadio = 20;

// Only parents are walked, so the innermost enclosing group is found first.
ControlPtr enclosingGroup(const Control& radio) {
    for (ControlPtr c = radio.parent(); c; c = c->parent()) {
        if (c->type() == "RadioGroup") return c;
    }
    return nullptr;
}

bool isRadio(const Control& c) {
    return c.type() == "Radio" || c.type() == "CupertinoRadio" || c.type() == "AdaptiveRadio";
}

// The visible radios of a group in the order the tree holds them; those of
// a group inside it belong to that one.
void collectRadios(const Value& value, std::vector<ControlPtr>& out) {
    if (value.isControl()) {
        const Control& c = value.control();
        if (!c.visible()) return;
        if (isRadio(c)) out.push_back(value.controlPtr());
        if (c.type() == "RadioGroup") return;
        for (const auto& [key, child] : c.properties()) collectRadios(child, out);
    } else if (value.isList()) {
        for (const Value& item : value.list()) collectRadios(item, out);
    } else if (value.isMap()) {
        for (const auto& [key, item] : value.map()) collectRadios(item, out);
    }
}

// Values are compared as the program wrote them; numbers and texts alike
// by their text.
std::string textOf(const Value& v) {
    // Nil becomes the empty string; callers that must tell nil apart check isNil themselves.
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
    // Returning true from arrow stops the key press at the filter; other keys reach the row as
    // usual.
    keys_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
        return event->type() == QEvent::KeyPress && arrow(static_cast<QKeyEvent*>(event)->key());
    });
    row_->item()->installEventFilter(keys_.get());
}

// keys_ is destroyed before row_, so the filter is removed here first; watch(nullptr) drops the
// group listener, whose lambda holds this.
RadioControl::~RadioControl() {
    row_->item()->removeEventFilter(keys_.get());
    watch(nullptr);
}

void RadioControl::toggleInput() {
    row_->pressFromOutside();
}

QQuickItem* RadioControl::item() const {
    return row_->item();
}

void RadioControl::watch(const ControlPtr& group) {
    const ControlPtr old = group_.lock();
    // Nothing changes when the group is the same and is either already listened to or absent; for
    // example, null to null returns at once.
    if (old == group && (listening_ || !group)) return;
    // Only a group that still exists and was listened to gets its listener removed.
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
    // This runs before the throw, so a radio moved out of every group stops listening to its old
    // one.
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
    // A nil group value selects no radio, even one whose value is empty, because textOf(nil) is
    // also empty.
    return group && textOf(group->property("value")) == props().value && !group->property("value").isNil();
}

void RadioControl::pick() {
    const ControlPtr group = group_.lock();
    if (!group || group->disabled()) return;
    // With toggleable, a press on the selected radio clears the group to nil; without it, such a
    // press does nothing.
    const bool clear = selected() && props().toggleable;
    if (selected() && !clear) return;
    const Value next = clear ? Value() : Value(props().value);
    group->updateProperties(Map{{"value", next}}, true, true);
    group->triggerEvent("change", next);
}

bool RadioControl::arrow(int key) {
    int step = 0;
    // Right and Left swap in right-to-left layouts; Up and Down do not.
    if (key == Qt::Key_Down) step = 1;
    else if (key == Qt::Key_Up) step = -1;
    else if (key == Qt::Key_Right) step = context().rtl ? -1 : 1;
    else if (key == Qt::Key_Left) step = context().rtl ? 1 : -1;
    if (step == 0) return false;
    const ControlPtr group = group_.lock();
    // The key is still consumed when nothing can move.
    if (!group || group->disabled()) return true;
    std::vector<ControlPtr> radios;
    // The radios are collected again on each key press, from every property of the group.
    for (const auto& [name, value] : group->properties()) collectRadios(value, radios);
    const auto self = std::find(radios.begin(), radios.end(), control());
    if (self == radios.end()) return true;
    // On round, past disabled radios, as the platforms' radio groups go.
    const int n = int(radios.size());
    int at = int(self - radios.begin());
    for (int tries = 1; tries < n; ++tries) {
        // There are at most n - 1 steps, so the search stops after one round. The double modulo
        // keeps a backward step in range: with n = 3, at 0 and step -1, ((0 - 1) % 3 + 3) % 3 = 2.
        at = ((at + step) % n + n) % n;
        const Control& next = *radios[size_t(at)];
        if (next.disabled()) continue;
        // The text form of the next radio's value becomes the group's new value.
        const Value value(textOf(next.property("value")));
        if (textOf(group->property("value")) != textOf(value)) {
            group->updateProperties(Map{{"value", value}}, true, true);
            group->triggerEvent("change", value);
        }
        // Focus moves even when the value was already equal; this is skipped if that radio has no
        // host or item.
        if (ControlHost* h = context().owner->hostFor(next.id()); h && h->element() && h->element()->item())
            h->element()->item()->forceActiveFocus(Qt::TabFocusReason);
        return true;
    }
    return true;
}

void RadioControl::showStates() {
    WidgetStates states = row_->states();
    if (selected()) states.add(WidgetState::Selected);
    const RadioLook look = radioLook(design_, props(), *context().theme, states);
    radio_->setLook(look.radio);
    row_->setInk(look.ink);
}

Size RadioControl::layout(const BoxConstraints& constraints) {
    // With the default splash radius, the 40 square reaction area puts the 20 radio at (10, 10).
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
