/*
 * Creates, restyles and removes a Container's ink item and keeps it placed inside the border.
 * update runs on each apply before place; place does nothing while no ink is shown.
 */
#include "container_ink.h"

#include "controls/paint/ink_item.h"
#include "controls/paint/pointer_item.h"
#include "utils/theme/theme.h"

namespace zuna {

void ContainerInk::update(bool on, std::optional<Color> splash, const theme::Theme* theme,
                          const std::optional<BoxDecoration>& decoration, PointerItem& pointer, QQuickItem* below) {
    if (!on) {
        if (ink_) {
            // Feedback is cleared before the delete, so the pointer item keeps no pointer to the
            // freed ink.
            pointer.setFeedback(nullptr);
            delete ink_;
            ink_ = nullptr;
        }
        return;
    }
    if (!ink_) {
        // Just above the decoration, wherever that lies.
        ink_ = new InkItem(below ? below->parentItem() : &pointer);
        if (below) ink_->stackAfter(below);
        pointer.setFeedback(ink_);
    }
    using zuna::theme::ThemeColor;
    InkItem::Look look{};  // no theme yet: only "ink_color" shows
    if (theme) {
        look = {theme->color(ThemeColor::Splash), theme->color(ThemeColor::Highlight),
                theme->color(ThemeColor::Hover)};
    }
    // "ink_color" replaces only the splash; highlight and hover stay the theme's.
    if (splash) look.splash = *splash;
    ink_->setLook(look);
    const bool circle = decoration && decoration->shape == BoxShape::Circle;
    // Without a decoration the ink has square corners and is not a circle.
    ink_->setShape(decoration ? decoration->borderRadius.value_or(BorderRadius{}) : BorderRadius{}, circle);
}

void ContainerInk::place(const QRectF& box) {
    if (!ink_) return;
    ink_->setPosition(box.topLeft());
    ink_->setSize(box.size());
}

}  // namespace zuna
