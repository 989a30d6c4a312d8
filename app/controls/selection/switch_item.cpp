#include "switch_item.h"

#include <QPainter>
#include <algorithm>

#include "controls/paint/qt_types.h"

namespace zuna {

SwitchItem::SwitchItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    slide_.setDuration(150);
    slide_.setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        position_ = v.toDouble();
        update();
    });
}

void SwitchItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void SwitchItem::setOn(bool on) {
    if (shown_ && on == on_) return;
    on_ = on;
    const double target = on ? 1 : 0;
    if (!shown_) {
        shown_ = true;
        position_ = target;
        update();
        return;
    }
    slide_.stop();
    slide_.setStartValue(position_);
    slide_.setEndValue(target);
    slide_.start();
}

void SwitchItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    const double radius = h / 2;
    const double outline = look_.trackOutlineWidth;
    painter->setBrush(toQColor(look_.track));
    if (outline > 0 && look_.trackOutline.a > 0) {
        painter->setPen(QPen(toQColor(look_.trackOutline), outline));
        const QRectF inner(outline / 2, outline / 2, w - outline, h - outline);
        painter->drawRoundedRect(inner, radius - outline / 2, radius - outline / 2);
    } else {
        painter->setPen(Qt::NoPen);
        painter->drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    }
    // The thumb's centre runs from one end's middle to the other's.
    const double d = std::min(look_.thumbDiameter, h);
    const double x = radius + (w - 2 * radius) * position_;
    painter->setPen(Qt::NoPen);
    painter->setBrush(toQColor(look_.thumb));
    painter->drawEllipse(QPointF(x, h / 2), d / 2, d / 2);
}

}  // namespace zuna
