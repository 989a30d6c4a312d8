/*
 * Turns the declared properties of Semantics and MergeSemantics elements into the facts of an
 * AccessibleNodeItem, which each element creates as its root item when constructed. For Semantics,
 * apply picks one role from the flags in a fixed order, builds a state from the optional flags,
 * joins the non-empty hints into a description and lists the events the control handles, then
 * passes them in one setFacts call before updating the content. Actions raised by an assistive
 * technology reach the control through a callback that holds it only weakly. MergeSemantics gives
 * its node only the merge mark and the disabled state.
 */
#include "semantics_control.h"

#include <QStringList>
#include <array>

#include "accessible_node.h"
#include "utils/error.h"

namespace zuna {
namespace {

// The events an assistive technology can raise on a Semantics node.
constexpr std::array<const char*, 17> kEvents{"click",
                                              "increase",
                                              "decrease",
                                              "dismiss",
                                              "scroll_left",
                                              "scroll_right",
                                              "scroll_up",
                                              "scroll_down",
                                              "copy",
                                              "cut",
                                              "paste",
                                              "long_press",
                                              "move_cursor_forward_by_character",
                                              "move_cursor_backward_by_character",
                                              "did_gain_accessibility_focus",
                                              "did_lose_accessibility_focus",
                                              "set_text"};

// The first role flag that is set to true wins, in this order; a node that is both a button and
// checked reports Button.
QAccessible::Role roleOf(const SemanticsProps& p) {
    auto yes = [](const std::optional<bool>& flag) { return flag.value_or(false); };
    if (yes(p.link)) return QAccessible::Link;
    if (yes(p.button)) return QAccessible::Button;
    if (yes(p.textField)) return QAccessible::EditableText;
    if (yes(p.slider)) return QAccessible::Slider;
    if (yes(p.image)) return QAccessible::Graphic;
    if (yes(p.header)) return QAccessible::Heading;
    // Checked and mixed count here when merely given, even as false, so an unchecked box is still
    // a CheckBox.
    if (p.checked || p.mixed) return QAccessible::CheckBox;
    if (p.toggled) return QAccessible::Button;
    if (p.container) return QAccessible::Grouping;
    // Only a label and no role flag makes static text; with neither, the node is a grouping.
    return p.label ? QAccessible::StaticText : QAccessible::Grouping;
}

// Flags not given stay false; expandable and selectable are set only when expanded or selected is
// given, so a given false means collapsed or unselected rather than not applicable.
QAccessible::State stateOf(const SemanticsProps& p, bool disabled) {
    QAccessible::State s;
    s.disabled = disabled;
    if (p.expanded) {
        s.expandable = true;
        s.expanded = *p.expanded;
        s.collapsed = !*p.expanded;
    }
    if (p.selected) {
        s.selectable = true;
        s.selected = *p.selected;
    }
    // A switch is a checkable button: on is checked.
    if (p.checked || p.toggled || p.mixed) s.checkable = true;
    // A switch that is on reports checked, like a ticked box.
    s.checked = p.checked.value_or(false) || p.toggled.value_or(false);
    s.checkStateMixed = p.mixed.value_or(false);
    s.invisible = p.hidden.value_or(false);
    s.focusable = p.focusable.value_or(false);
    s.focused = p.focused.value_or(false);
    s.readOnly = p.readOnly.value_or(false);
    s.multiLine = p.multiline.value_or(false);
    s.passwordEdit = p.obscured.value_or(false);
    // A read-only text field is not editable.
    s.editable = p.textField.value_or(false) && !s.readOnly;
    s.linked = p.link.value_or(false);
    return s;
}

// An absent value gives an empty QString.
QString text(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : QString();
}

// Ties the node's actions to the control's events while both live.
void sendActions(AccessibleNodeItem& node, const ControlPtr& control) {
    // Holds the control weakly: an action arriving after the control is gone, or while it is
    // disabled, is dropped.
    node.onAction = [weak = std::weak_ptr<Control>(control)](const std::string& event,
                                                             const Value& data) {
        if (auto c = weak.lock(); c && !c->disabled()) c->triggerEvent(event, data);
    };
}

}  // namespace

SemanticsControl::SemanticsControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {
    // The node must be in root_ before sendActions, since node() reads it from there.
    root_ = std::make_unique<AccessibleNodeItem>(*context.engine);
    sendActions(*node(), this->control());
}

AccessibleNodeItem* SemanticsControl::node() const {
    // The cast holds because both constructors put an AccessibleNodeItem in root_.
    return static_cast<AccessibleNodeItem*>(root_.get());
}

void SemanticsControl::apply() {
    const SemanticsProps& p = props();
    if (!p.content) throw ZunaError("Semantics.content must be provided and visible");
    // Read on every apply, so a change of the disabled state reaches the node's state and its
    // actions.
    const bool disabled = control()->disabled();
    SemanticsFacts facts;
    facts.role = roleOf(p);
    facts.name = text(p.label);
    facts.value = text(p.value);
    facts.increasedValue = text(p.increasedValue);
    facts.decreasedValue = text(p.decreasedValue);
    QStringList hints;
    // Hints keep this order and skip empty ones; a hint "Opens menu" and a tooltip "Menu" give
    // "Opens menu\nMenu".
    for (const auto* hint : {&p.hint, &p.onTapHint, &p.onLongPressHint, &p.tooltip})
        if (*hint && !(*hint)->empty()) hints << text(*hint);
    facts.description = hints.join('\n');
    facts.state = stateOf(p, disabled);
    // A disabled node offers no actions: its events stay empty.
    if (!disabled) {
        for (const char* event : kEvents)
            if (control()->hasEventHandler(event)) facts.events.emplace_back(event);
    }
    facts.excludeChildren = p.excludeSemantics;
    node()->setFacts(std::move(facts));
    updateContent();
}

MergeSemanticsControl::MergeSemanticsControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {
    root_ = std::make_unique<AccessibleNodeItem>(*context.engine);
}

void MergeSemanticsControl::apply() {
    if (!props().content) throw ZunaError("MergeSemantics.content must be provided and visible");
    SemanticsFacts facts;
    facts.merge = true;
    // The merged node says nothing of its own beyond being disabled; the rest comes from its
    // parts.
    facts.state.disabled = control()->disabled();
    static_cast<AccessibleNodeItem*>(root_.get())->setFacts(std::move(facts));
    updateContent();
}

}  // namespace zuna
