/*
 * Builds and runs the pressable row that selection controls share: a PressBehaviour item takes
 * input, an indicator item sits inside it, an InkItem behind the indicator paints the state layer,
 * and an IndicatorBox stands for the indicator in layout. bind wires the press handlers and keeps
 * the toggle for pressFromOutside, while onStates stores the callback that the press's state
 * handler calls. layout and intrinsic hand the indicator's size and the label, if any, to the
 * shared button layout. stateLayer is a static helper that works out the hover and press colours
 * for an owner's look.
 */
#include "toggle_row.h"

#include <QQuickItem>

#include "controls/buttons/press_behaviour.h"
#include "controls/core/content_slot.h"
#include "controls/core/element.h"
#include "controls/core/state_resolve.h"
#include "controls/paint/qt_types.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "utils/theme/theme.h"

namespace zuna {

// The indicator's place in the row's layout: a fixed size.
class ToggleRow::IndicatorBox final : public IntrinsicsByKind {
public:
    // size is written by ToggleRow::layout and ToggleRow::intrinsic before either reads it.
    explicit IndicatorBox(QQuickItem* item) : item_(item) {}
    Size size;
    // constrain fits the fixed size into the constraints, so a row squeezed below the indicator's
    // size gets a smaller box.
    Size layout(const BoxConstraints& constraints) override { return constrain(constraints, size); }
    // The offset the row layout gives the indicator becomes the indicator item's position inside
    // the press item.
    void setOffset(Offset offset) override { item_->setPosition(QPointF(offset.x, offset.y)); }

protected:
    double intrinsic(IntrinsicKind kind, double) override { return measuredOf(kind, size); }

private:
    QQuickItem* item_;
};

ToggleRow::ToggleRow(ControlPtr control, ItemFactory& items, const std::string& owner)
    : control_(std::move(control)), press_(std::make_unique<PressBehaviour>(items)) {
    // Both items get Qt parents, which own them; indicator_ and ink_ are not deleted here.
    indicator_ = new QQuickItem(press_->item());
    ink_ = new InkItem(indicator_);
    ink_->setShape(BorderRadius{}, true);
    // A z of -1 puts the state layer behind the indicator's own child items.
    ink_->setZ(-1);
    box_ = std::make_unique<IndicatorBox>(indicator_);
    press_->setFeedback(ink_);
    press_->answerFocusMethod(control_, owner);
}

ToggleRow::~ToggleRow() = default;

QQuickItem* ToggleRow::item() const {
    return press_->item();
}

QQuickItem* ToggleRow::labelParent() const {
    return press_->item();
}

void ToggleRow::bind(std::function<void()> toggle, bool disabled) {
    press_->setEnabled(!disabled);
    // toggle_ is cleared while disabled so pressFromOutside does nothing; it is copied here
    // because the toggle is moved into the click handler below.
    toggle_ = disabled ? nullptr : toggle;
    PressBehaviour::Handlers h;
    // The state handler is set even when disabled, so owners still hear state changes and can
    // redraw, for example, the disabled look.
    h.states = [this] {
        if (changed_) changed_();
    };
    if (!disabled) {
        h.click = std::move(toggle);
        // A weak pointer keeps the handler from holding the control alive; a focus change after
        // the control is gone sends nothing.
        const std::weak_ptr<Control> weak = control_;
        h.focus = [weak](bool focused) {
            if (auto c = weak.lock()) c->triggerEvent(focused ? "focus" : "blur");
        };
    }
    press_->setHandlers(std::move(h));
}

void ToggleRow::pressFromOutside() {
    if (toggle_) toggle_();
}

void ToggleRow::onStates(std::function<void()> changed) {
    changed_ = std::move(changed);
}

WidgetStates ToggleRow::states() const {
    return press_->states();
}

void ToggleRow::setInk(const InkItem::Look& look) {
    ink_->setLook(look);
}

void ToggleRow::setCursor(std::optional<MouseCursor> cursor) {
    press_->setCursor(cursor ? std::optional(toQtCursor(*cursor)) : std::nullopt);
}

void ToggleRow::setAccessibleName(const QString& name) {
    press_->setAccessibleName(name);
}

void ToggleRow::autofocus(bool on) {
    press_->autofocus(on);
}

void ToggleRow::showLabel(const Element& owner, ContentSlot& label, std::string_view name,
                          const std::optional<TextStyle>& style, const std::optional<std::string>& readAs) {
    TextStyle shown = style.value_or(TextStyle{});
    // Whether the row is enabled comes from bind, so bind has to run before showLabel for the
    // label colour to match.
    if (!press_->item()->isEnabled()) shown.color = owner.context().theme->color(theme::ThemeColor::Disabled);
    label.buildTextOrWidget(owner, labelParent(), name, shown);
    const Value& value = owner.control()->property(name);
    // The spoken name is readAs when given, else the property's text, else empty (e.g. when the
    // label is a control rather than text).
    const std::string_view text = readAs ? std::string_view(*readAs) : value.isText() ? value.text() : std::string_view();
    setAccessibleName(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

InkItem::Look ToggleRow::stateLayer(WidgetStates states, const std::optional<WidgetStateValue<Color>>& overlays,
                                    std::optional<Color> hover, const std::optional<WidgetStateValue<Color>>& themed,
                                    Color base) {
    InkItem::Look ink;
    // A disabled row returns a default Look, drawing no hover or press layer.
    if (states.contains(WidgetState::Disabled)) return ink;
    auto layer = [&](WidgetState state, double strength, const std::optional<Color>& own) {
        // Each layer resolves with its own state added, so an overlay keyed on Hovered or Pressed
        // applies even when the row is not in that state right now.
        WidgetStates s = states;
        s.add(state);
        if (auto o = resolveFor(overlays, s)) return *o;
        if (own) return *own;
        if (auto o = resolveFor(themed, s)) return *o;
        // The base colour's alpha is scaled, e.g. an opaque primary gives a hover layer at alpha
        // 0.08 and a press layer at 0.10.
        return base.withAlpha(base.a * strength);
    };
    ink.hover = layer(WidgetState::Hovered, 0.08, hover);
    ink.highlight = layer(WidgetState::Pressed, 0.10, std::nullopt);
    // The splash uses the same colour as the press highlight.
    ink.splash = ink.highlight;
    return ink;
}

namespace {

ButtonBox rowBox(double gap) {
    ButtonBox box;
    box.alignment = Alignment{-1, 0};
    // A negative or non-finite gap from the program is no gap.
    box.gap = gap > 0 && gap < 1e6 ? gap : 0;
    return box;
}

}  // namespace

Size ToggleRow::layout(const BoxConstraints& constraints, Size indicator, ContentSlot& label, LabelPosition side,
                       bool rtl, double gap) {
    // The box and both items are sized before layoutButton reads the box, so the indicator's place
    // and its drawing agree.
    box_->size = indicator;
    indicator_->setSize(QSizeF(indicator.width, indicator.height));
    ink_->setSize(QSizeF(indicator.width, indicator.height));
    // An empty label slot lays out the indicator alone.
    LayoutBox* text = label ? &label : nullptr;
    // The label after the indicator (the reading direction's end) unless told to lead.
    if (side == LabelPosition::Left) return layoutButton(rowBox(gap), text, box_.get(), constraints, rtl);
    return layoutButton(rowBox(gap), box_.get(), text, constraints, rtl);
}

double ToggleRow::intrinsic(Size indicator, ContentSlot& label, IntrinsicKind kind, double extent, double gap) {
    // The size is set here too, because intrinsics can be asked for before the first layout.
    box_->size = indicator;
    return buttonIntrinsic(rowBox(gap), box_.get(), label ? &label : nullptr, kind, extent);
}

}  // namespace zuna
