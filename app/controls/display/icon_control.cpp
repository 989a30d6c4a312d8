#include "icon_control.h"

#include "icon_item.h"
#include "icon_look.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/shadows.h"

namespace zuna {

IconControl::IconControl(ControlPtr control, const BuildContext& context)
    : Element(std::move(control), context), icon_(std::make_unique<IconItem>()) {}

IconControl::~IconControl() = default;

QQuickItem* IconControl::item() const {
    return icon_.get();
}

// The icon fonts have no variable axes, so "fill", "grade", "weight" and
// "optical_size" cannot change the glyph and are not read.
void IconControl::update() {
    const Control& c = *control();
    debugLog("Icon build: " + std::to_string(c.id()));
    const ThemeLookup* theme = context().theme.get();
    IconOverrides overrides;
    overrides.color = getColor(c, "color", theme);
    overrides.size = getDouble(c, "size");
    overrides.shadows = getBoxShadows(c, "shadows", theme);
    const IconItem::Look look =
        iconLook(context(), iconGlyph(context(), c.property("icon")), overrides);
    icon_->setLook(look);
}

Size IconControl::layout(const BoxConstraints& constraints) {
    const double side = icon_->look().size;
    const Size size = constrain(constraints, Size{side, side});
    icon_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
