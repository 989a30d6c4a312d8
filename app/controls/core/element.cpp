#include "element.h"

#include <cmath>

#include <QQuickItem>

#include "control_host.h"

namespace zuna {

std::optional<std::string> Element::buildLogName() const {
    return control_->type();
}

Element::Element(ControlPtr control, const BuildContext& context)
    : control_(std::move(control)), context_(context) {}

Element::~Element() = default;

void Element::setOffset(Offset offset) {
    // An offset made from values without a meaning (NaN, infinities) puts the item at the origin.
    if (QQuickItem* i = item()) {
        i->setPosition(std::isfinite(offset.x) && std::isfinite(offset.y) ? QPointF(offset.x, offset.y) : QPointF());
    }
}

double Element::intrinsic(IntrinsicKind kind, double extent) {
    return measuredOf(kind, layout(intrinsicConstraints(kind, extent)));
}

void Element::markNeedsLayout() {
    if (host_) host_->markNeedsLayout();
}

}  // namespace zuna
