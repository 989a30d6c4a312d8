#include "stack_control.h"

#include <QQuickItem>

#include "controls/core/control_host.h"
#include "utils/debug_log.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/parse_enum.h"

namespace zuna {

std::vector<StackItem> stackItems(const ChildHosts& children) {
    std::vector<StackItem> items;
    items.reserve(children.size());
    for (const auto& host : children.hosts()) {
        const auto p = host->position();
        items.push_back(StackItem{host.get(), p.left, p.top, p.right, p.bottom, std::nullopt, std::nullopt});
    }
    return items;
}

StackControl::StackControl(ControlPtr control, const BuildContext& context)
    : Element(std::move(control), context), root_(std::make_unique<QQuickItem>()) {}

StackControl::~StackControl() = default;

QQuickItem* StackControl::item() const {
    return root_.get();
}

void StackControl::update() {
    const Control& c = *control();
    debugLog("Stack build: " + std::to_string(c.id()));
    spec_.alignment = getAlignment(c, "alignment").value_or(Alignment{-1, -1});
    spec_.fit = getEnum<StackFit>(c, "fit", StackFit::Loose);
    spec_.rtl = context().rtl;
    root_->setClip(getEnum<ClipBehavior>(c, "clip_behavior", ClipBehavior::HardEdge) != ClipBehavior::None);
    children_.reconcile(c.children("controls"), context(), root_.get(), host());
}

std::vector<StackItem> StackControl::items() const {
    return stackItems(children_);
}

Size StackControl::layout(const BoxConstraints& constraints) {
    const auto list = items();
    return layoutStack(spec_, list, constraints);
}

double StackControl::intrinsic(IntrinsicKind kind, double extent) {
    return stackIntrinsic(items(), kind, extent);
}

}  // namespace zuna
