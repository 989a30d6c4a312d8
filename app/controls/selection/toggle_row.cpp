#include "toggle_row.h"

#include <QQuickItem>

#include "controls/buttons/press_behaviour.h"
#include "controls/core/content_slot.h"
#include "controls/paint/qt_types.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"

namespace zuna {

// The indicator's place in the row's layout: a fixed size.
class ToggleRow::IndicatorBox final : public IntrinsicsByKind {
public:
    explicit IndicatorBox(QQuickItem* item) : item_(item) {}
    Size size;
    Size layout(const BoxConstraints& constraints) override { return constrain(constraints, size); }
    void setOffset(Offset offset) override { item_->setPosition(QPointF(offset.x, offset.y)); }

protected:
    double intrinsic(IntrinsicKind kind, double) override { return measuredOf(kind, size); }

private:
    QQuickItem* item_;
};

ToggleRow::ToggleRow(ControlPtr control, ItemFactory& items, const std::string& owner)
    : control_(std::move(control)), press_(std::make_unique<PressBehaviour>(items)) {
    indicator_ = new QQuickItem(press_->item());
    ink_ = new InkItem(indicator_);
    ink_->setShape(BorderRadius{}, true);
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
    PressBehaviour::Handlers h;
    h.states = [this] {
        if (changed_) changed_();
    };
    if (!disabled) {
        h.click = std::move(toggle);
        const std::weak_ptr<Control> weak = control_;
        h.focus = [weak](bool focused) {
            if (auto c = weak.lock()) c->triggerEvent(focused ? "focus" : "blur");
        };
    }
    press_->setHandlers(std::move(h));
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

namespace {

ButtonBox rowBox() {
    ButtonBox box;
    box.alignment = Alignment{-1, 0};
    box.gap = 0;
    return box;
}

}  // namespace

Size ToggleRow::layout(const BoxConstraints& constraints, Size indicator, ContentSlot& label, LabelPosition side,
                       bool rtl) {
    box_->size = indicator;
    indicator_->setSize(QSizeF(indicator.width, indicator.height));
    ink_->setSize(QSizeF(indicator.width, indicator.height));
    LayoutBox* text = label ? &label : nullptr;
    // The label after the indicator (the reading direction's end) unless told to lead.
    if (side == LabelPosition::Left) return layoutButton(rowBox(), text, box_.get(), constraints, rtl);
    return layoutButton(rowBox(), box_.get(), text, constraints, rtl);
}

double ToggleRow::intrinsic(Size indicator, ContentSlot& label, IntrinsicKind kind, double extent) {
    box_->size = indicator;
    return buttonIntrinsic(rowBox(), box_.get(), label ? &label : nullptr, kind, extent);
}

}  // namespace zuna
