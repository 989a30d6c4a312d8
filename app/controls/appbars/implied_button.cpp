/*
 * Builds a tap target from a PointerItem with an InkItem child under its content, and hands icon
 * and text to two content slots parented to that pointer item. show arms the button, and hide
 * empties it: it fills or clears the slots and replaces or clears the stored tap callback. layout
 * sizes and centres everything for a given height. With an ink colour the ink gives press
 * feedback; without one the whole button dims on tap down. The tap handler is installed once and
 * forwards to onTap_, so a tap after hide reaches nothing.
 */
#include "implied_button.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/paint/ink_item.h"
#include "controls/paint/pointer_item.h"
#include "layout/box_constraints.h"

namespace zuna {
namespace {
constexpr double kButtonSize = 48;
constexpr double kTextGap = 4;
constexpr double kPressedOpacity = 0.4;
}  // namespace

ImpliedButton::ImpliedButton(QQuickItem* parent)
    : pointer_(new PointerItem(parent)), ink_(new InkItem(pointer_)) {
    // A z of -1 keeps the ink beneath the icon and text, which share the pointer item as parent.
    ink_->setZ(-1);
    pointer_->setVisible(false);
    pointer_->setClickCursor(true);
    PointerItem::Handlers handlers;
    handlers.tap = [this] {
        if (onTap_) onTap_();
    };
    handlers.tapDown = [this](QPointF, QPointF) {
        // Dimming is only for the ink-less look; when the ink is visible it already shows the
        // press.
        if (!ink_->isVisible()) pointer_->setOpacity(kPressedOpacity);
    };
    handlers.tapCancel = [this] { pointer_->setOpacity(1); };
    pointer_->setHandlers(std::move(handlers));
}

ImpliedButton::~ImpliedButton() = default;

void ImpliedButton::show(const Element& owner, const Look& look, std::function<void()> onTap) {
    // The wrapper restores full opacity before calling out, so the dim from tapDown is undone on a
    // completed tap as well as on tapCancel.
    onTap_ = [this, onTap = std::move(onTap)] {
        pointer_->setOpacity(1);
        if (onTap) onTap();
    };
    pointer_->setVisible(true);
    ink_->setVisible(bool(look.ink));
    // Feedback and visibility both follow look.ink, so an ink-less button has no ink to pick up
    // presses.
    pointer_->setFeedback(look.ink ? ink_ : nullptr);
    if (look.ink) {
        ink_->setLook(
            {look.ink->withAlpha(0.1), look.ink->withAlpha(0.1), look.ink->withAlpha(0.08)});
        ink_->setShape({}, true);
    }
    icon_.showIcon(owner, pointer_, Value(look.icon), look.color, look.iconSize);
    if (look.text.isEmpty()) {
        text_.clear();
    } else {
        TextStyle style = look.textStyle;
        style.color = look.color;
        text_.setMaxLines(1);
        text_.showText(owner, pointer_, look.text, style);
    }
}

void ImpliedButton::hide() {
    pointer_->setVisible(false);
    onTap_ = nullptr;
    icon_.clear();
    text_.clear();
}

bool ImpliedButton::shown() const {
    return pointer_->isVisible();
}

Size ImpliedButton::layout(double height) {
    const Size icon = icon_.layout(loose(Size{kButtonSize, kButtonSize}));
    const Size text = text_.layout(loose(Size{kUnbounded, height}));
    // Without text the button is the plain 48 square; with text an icon 24 wide and text 40 wide
    // give 24 + 4 + 40 + 8 = 76.
    const double width = text_.empty() ? kButtonSize : icon.width + kTextGap + text.width + 8;
    // The height never exceeds 48; a 44 high bar gives a 44 high button.
    const double h = std::min(height, kButtonSize);
    pointer_->setSize(QSizeF(width, h));
    ink_->setSize(QSizeF(width, h));
    if (text_.empty()) {
        // The icon is centred in the box: a 24 icon in a 48 square sits at (12, 12).
        icon_.setOffset(Offset{(width - icon.width) / 2, (h - icon.height) / 2});
    } else {
        icon_.setOffset(Offset{0, (h - icon.height) / 2});
        text_.setOffset(Offset{icon.width + kTextGap, (h - text.height) / 2});
    }
    return Size{width, h};
}

void ImpliedButton::setOffset(Offset offset) {
    pointer_->setPosition(QPointF(offset.x, offset.y));
}

}  // namespace zuna
