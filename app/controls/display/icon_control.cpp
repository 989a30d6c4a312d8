#include "icon_control.h"

#include "icon_item.h"
#include "icon_look.h"
#include "layout/box_constraints.h"

namespace zuna {

IconControl::IconControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), icon_(std::make_unique<IconItem>()) {}

IconControl::~IconControl() = default;

QQuickItem* IconControl::item() const {
    return icon_.get();
}

// The icon fonts have no variable axes, so "fill", "grade", "weight" and
// "optical_size" cannot change the glyph and are not read.
void IconControl::apply() {
    const IconProps& p = props();
    IconOverrides overrides;
    overrides.color = p.color;
    overrides.size = p.size;
    overrides.shadows = p.shadows;
    icon_->setLook(iconLook(context(), iconGlyph(context(), p.icon), overrides));
}

Size IconControl::layout(const BoxConstraints& constraints) {
    const double side = icon_->look().size;
    const Size size = constrain(constraints, Size{side, side});
    icon_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
