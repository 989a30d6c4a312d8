#include "zuna_core_extension.h"

#include <string_view>
#include <unordered_map>

#include "layout/container_control.h"
#include "layout/flex_control.h"
#include "layout/stack_control.h"
#include "page/page_control.h"
#include "page/view_control.h"
#include "text/text_control.h"

namespace zuna {
namespace {

using Factory = std::unique_ptr<Element> (*)(const ControlPtr&, const BuildContext&);

template <typename T>
std::unique_ptr<Element> make(const ControlPtr& c, const BuildContext& ctx) {
    return std::make_unique<T>(c, ctx);
}

const std::unordered_map<std::string_view, Factory>& factories() {
    static const std::unordered_map<std::string_view, Factory> table{
        {"Page", &make<PageControl>},
        {"View", &make<ViewControl>},
        {"Container", &make<ContainerControl>},
        {"Row", [](const ControlPtr& c, const BuildContext& ctx) -> std::unique_ptr<Element> {
             return std::make_unique<FlexControl>(c, ctx, Axis::Horizontal);
         }},
        {"Column", [](const ControlPtr& c, const BuildContext& ctx) -> std::unique_ptr<Element> {
             return std::make_unique<FlexControl>(c, ctx, Axis::Vertical);
         }},
        {"Stack", &make<StackControl>},
        {"Text", &make<TextControl>},
    };
    return table;
}

}  // namespace

std::unique_ptr<Element> ZunaCoreExtension::createWidget(const std::optional<ControlKey>&, const ControlPtr& control,
                                                         const BuildContext& context) {
    const auto& table = factories();
    const auto found = table.find(control->type());
    return found == table.end() ? nullptr : found->second(control, context);
}

}  // namespace zuna
