#include "element.h"

#include <QQuickItem>
#include <limits>

#include "control_host.h"

namespace zuna {

Element::Element(ControlPtr control, const BuildContext& context)
    : control_(std::move(control)), context_(context) {}

Element::~Element() = default;

void Element::setOffset(Offset offset) {
    if (QQuickItem* i = item()) i->setPosition(QPointF(offset.x, offset.y));
}

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

double Element::minIntrinsicWidth(double height) {
    return layout(BoxConstraints{0, kInf, 0, height}).width;
}
double Element::maxIntrinsicWidth(double height) {
    return layout(BoxConstraints{0, kInf, 0, height}).width;
}
double Element::minIntrinsicHeight(double width) {
    return layout(BoxConstraints{0, width, 0, kInf}).height;
}
double Element::maxIntrinsicHeight(double width) {
    return layout(BoxConstraints{0, width, 0, kInf}).height;
}

void Element::markNeedsLayout() {
    if (host_) host_->markNeedsLayout();
}

}  // namespace zuna
