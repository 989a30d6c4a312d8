#include "element.h"

#include <QQuickItem>

#include "control_host.h"

namespace zuna {

Element::Element(ControlPtr control, const BuildContext& context)
    : control_(std::move(control)), context_(context) {}

Element::~Element() = default;

void Element::setOffset(Offset offset) {
    if (QQuickItem* i = item()) i->setPosition(QPointF(offset.x, offset.y));
}

double Element::intrinsic(IntrinsicKind kind, double extent) {
    return measuredOf(kind, layout(intrinsicConstraints(kind, extent)));
}

void Element::markNeedsLayout() {
    if (host_) host_->markNeedsLayout();
}

}  // namespace zuna
