/*
 * Lays out stacked children under one root item. apply copies alignment, fit and direction into
 * params_, sets clipping on the root and reconciles the children into it. layout and intrinsic
 * sizes rebuild the item list from the current hosts on every call and pass it to the stack layout
 * functions.
 */
#include "stack_control.h"

#include <QQuickItem>

#include "controls/core/control_host.h"

namespace zuna {

std::vector<StackItem> stackItems(const ChildHosts& children) {
    std::vector<StackItem> items;
    items.reserve(children.size());
    for (const auto& host : children.hosts()) {
        const auto p = host->position();
        // Only the four edge offsets come from the host; the last two fields are left unset.
        items.push_back(StackItem{host.get(), p.left, p.top, p.right, p.bottom, std::nullopt, std::nullopt});
    }
    return items;
}

StackControl::StackControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<QQuickItem>()) {}

StackControl::~StackControl() = default;

QQuickItem* StackControl::item() const {
    return root_.get();
}

void StackControl::apply() {
    const StackProps& p = props();
    params_.alignment = p.alignment.value_or(Alignment{-1, -1});
    params_.fit = p.fit;
    params_.rtl = context().rtl;
    // The root clips for every clip behaviour except None.
    root_->setClip(p.clipBehavior != ClipBehavior::None);
    children_.reconcile(p.controls, context(), root_.get(), host());
}

std::vector<StackItem> StackControl::items() const {
    return stackItems(children_);
}

Size StackControl::layout(const BoxConstraints& constraints) {
    const auto list = items();
    return layoutStack(params_, list, constraints);
}

double StackControl::intrinsic(IntrinsicKind kind, double extent) {
    return stackIntrinsic(items(), kind, extent);
}

}  // namespace zuna
