/*
 * Registers the layout controls by name. Row and Column both build a FlexControl and differ only
 * in the axis passed; Container and Stack use the generic elementFactory.
 */
#include "container_control.h"
#include "controls/catalogue.h"
#include "flex_control.h"
#include "stack_control.h"

namespace zuna {

void addLayoutControls(ControlCatalogue& catalogue) {
    catalogue["Container"] = elementFactory<ContainerControl>();
    catalogue["Row"] = [](const ControlPtr& c, const BuildContext& ctx) -> std::unique_ptr<Element> {
        return std::make_unique<FlexControl>(c, ctx, Axis::Horizontal);
    };
    catalogue["Column"] = [](const ControlPtr& c, const BuildContext& ctx) -> std::unique_ptr<Element> {
        return std::make_unique<FlexControl>(c, ctx, Axis::Vertical);
    };
    catalogue["Stack"] = elementFactory<StackControl>();
}

}  // namespace zuna
