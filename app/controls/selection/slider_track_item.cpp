#include "slider_track_item.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "controls/paint/qt_types.h"

namespace zuna {

SliderTrackItem::SliderTrackItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SliderTrackItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void SliderTrackItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const Look& l = look_;
    const double mid = bubbleRoom + (height() - bubbleRoom) / 2;
    const double start = l.reach, end = std::max(start, width() - l.reach);
    auto xAt = [&](double position) {
        const double p = std::clamp(position, 0.0, 1.0);
        return l.mirrored ? end - (end - start) * p : start + (end - start) * p;
    };
    const double thumbX = xAt(l.position);
    const double h = l.trackHeight;
    auto bar = [&](double from, double to, const Color& c) {
        if (c.a <= 0 || std::abs(to - from) < 0.01) return;
        painter->setPen(Qt::NoPen);
        painter->setBrush(toQColor(c));
        const QRectF r(std::min(from, to) - h / 2, mid - h / 2, std::abs(to - from) + h, h);
        painter->drawRoundedRect(r, h / 2, h / 2);
    };
    bar(xAt(0), xAt(1), l.inactive);
    if (l.secondaryPosition) bar(xAt(0), xAt(*l.secondaryPosition), l.secondary);
    bar(xAt(0), thumbX, l.active);
    if (l.divisions > 0) {
        const double dot = h / 2;
        for (int i = 0; i <= l.divisions; ++i) {
            const double p = double(i) / l.divisions;
            painter->setBrush(toQColor(p <= l.position ? l.activeTick : l.inactiveTick));
            painter->drawEllipse(QPointF(xAt(p), mid), dot / 2, dot / 2);
        }
    }
    if (l.overlay.a > 0) {
        painter->setBrush(toQColor(l.overlay));
        painter->drawEllipse(QPointF(thumbX, mid), l.reach, l.reach);
    }
    painter->setBrush(toQColor(l.thumb));
    painter->drawEllipse(QPointF(thumbX, mid), l.thumbDiameter / 2, l.thumbDiameter / 2);
    if (l.bubbleLabel.isEmpty()) return;
    // The bubble: a rounded label above the thumb, pointing at it.
    const QFontMetricsF metrics(painter->font());
    const double textWidth = metrics.horizontalAdvance(l.bubbleLabel);
    const double bw = std::max(28.0, textWidth + 16), bh = 28;
    const QRectF bubble(thumbX - bw / 2, mid - l.thumbDiameter / 2 - 8 - bh, bw, bh);
    painter->setBrush(toQColor(l.bubble));
    painter->drawRoundedRect(bubble, bh / 2, bh / 2);
    painter->setPen(toQColor(l.bubbleText));
    painter->drawText(bubble, Qt::AlignCenter, l.bubbleLabel);
}

}  // namespace zuna
