#include "flex_control.h"

#include <QQuickItem>

#include "controls/core/control_host.h"
#include "utils/debug_log.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"

namespace zuna {

FlexControl::FlexControl(ControlPtr control, const BuildContext& context, Axis axis)
    : Element(std::move(control), context), axis_(axis), root_(std::make_unique<QQuickItem>()) {}

FlexControl::~FlexControl() = default;

QQuickItem* FlexControl::item() const {
    return root_.get();
}

void FlexControl::update() {
    const Control& c = *control();
    const bool row = axis_ == Axis::Horizontal;
    debugLog(std::string(row ? "Row" : "Column") + " build: " + std::to_string(c.id()));
    spec_.direction = axis_;
    spec_.spacing = getDouble(c, "spacing", 10.0);
    spec_.main = getEnum<MainAxisAlignment>(c, "alignment", MainAxisAlignment::Start);
    spec_.cross = getEnum<CrossAxisAlignment>(c, row ? "vertical_alignment" : "horizontal_alignment",
                                              row ? CrossAxisAlignment::Center : CrossAxisAlignment::Start);
    spec_.shrinkWrap = getBool(c, "tight", false);
    spec_.rtl = context().rtl;
    children_.reconcile(c.children("controls"), context(), root_.get(), host());
}

std::vector<FlexItem> FlexControl::items() const {
    std::vector<FlexItem> items;
    items.reserve(children_.size());
    for (const auto& host : children_.hosts()) {
        const auto flex = host->flex();
        items.push_back(FlexItem{host.get(), flex ? flex->flex : 0, flex ? flex->loose : false});
    }
    return items;
}

Size FlexControl::layout(const BoxConstraints& constraints) {
    const auto list = items();
    const FlexResult result = layoutFlex(spec_, list, constraints);
    if (result.flexIgnored) {
        debugLog("Expanded children of control " + std::to_string(control()->id()) +
                 " met an unbounded main axis and were sized by their content");
    }
    baseline_ = result.baseline;
    return result.size;
}

double FlexControl::intrinsic(IntrinsicKind kind, double extent) {
    const auto list = items();
    return flexIntrinsic(spec_, list, kind, extent);
}

double FlexControl::minIntrinsicWidth(double height) {
    return intrinsic(IntrinsicKind::MinWidth, height);
}
double FlexControl::maxIntrinsicWidth(double height) {
    return intrinsic(IntrinsicKind::MaxWidth, height);
}
double FlexControl::minIntrinsicHeight(double width) {
    return intrinsic(IntrinsicKind::MinHeight, width);
}
double FlexControl::maxIntrinsicHeight(double width) {
    return intrinsic(IntrinsicKind::MaxHeight, width);
}

}  // namespace zuna
