#include "controls/catalogue.h"

#include "card_control.h"
#include "controls/display/icon_control.h"
#include "divider_control.h"
#include "placeholder_control.h"
#include "responsive_row_control.h"
#include "rotated_box_control.h"
#include "safe_area_control.h"
#include "transparent_pointer_control.h"

namespace zuna {

// Cards, dividers and the other simple boxes, and the icon they are often
// paired with, which has no family catalogue of its own yet.
void addBoxControls(ControlCatalogue& catalogue) {
    catalogue["Card"] = elementFactory<CardControl>();
    catalogue["Divider"] = [](const ControlPtr& c,
                              const BuildContext& ctx) -> std::unique_ptr<Element> {
        return std::make_unique<DividerControl>(c, ctx, Axis::Horizontal);
    };
    catalogue["VerticalDivider"] = [](const ControlPtr& c,
                                      const BuildContext& ctx) -> std::unique_ptr<Element> {
        return std::make_unique<DividerControl>(c, ctx, Axis::Vertical);
    };
    catalogue["SafeArea"] = elementFactory<SafeAreaControl>();
    catalogue["Placeholder"] = elementFactory<PlaceholderControl>();
    catalogue["RotatedBox"] = elementFactory<RotatedBoxControl>();
    catalogue["TransparentPointer"] = elementFactory<TransparentPointerControl>();
    catalogue["ResponsiveRow"] = elementFactory<ResponsiveRowControl>();
    catalogue["Icon"] = elementFactory<IconControl>();
}

}  // namespace zuna
