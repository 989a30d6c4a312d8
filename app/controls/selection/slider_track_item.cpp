/*
 * Paints a slider from a Look value. setLook repaints only when the look really differs. paint
 * draws in layers from the bottom up: the inactive track, the secondary part, the active part, the
 * step marks, each thumb with its layer and shadow, and last the bubbles.
 */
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
    if (l.thumbs.empty()) return;
    // mid is the vertical centre of the part below the bubble room, which is the slider's own
    // centre.
    const double mid = bubbleRoom + (height() - bubbleRoom) / 2;
    // Thumb centres run from reach to the width less reach. end is held at or after start on a
    // very narrow item.
    const double start = l.reach, end = std::max(start, width() - l.reach);
    auto xAt = [&](double position) {
        const double p = std::clamp(position, 0.0, 1.0);
        // With width 200 and reach 20, positions map onto 20 .. 180. So 0.25 gives 60, or 140 when
        // mirrored.
        return l.mirrored ? end - (end - start) * p : start + (end - start) * p;
    };
    // One thumb makes the active part run from the start. With two thumbs it runs between them.
    const double from = l.thumbs.size() > 1 ? l.thumbs.front().position : 0.0;
    const double to = l.thumbs.back().position;
    const double h = l.trackHeight;
    painter->setPen(Qt::NoPen);
    auto bar = [&](double a, double b, const Color& c) {
        // Transparent colours and bars under 0.01 long are skipped. The rectangle reaches h/2 past
        // both ends, so the rounded caps sit outside the given points.
        if (c.a <= 0 || std::abs(b - a) < 0.01) return;
        painter->setBrush(toQColor(c));
        const QRectF r(std::min(a, b) - h / 2, mid - h / 2, std::abs(b - a) + h, h);
        painter->drawRoundedRect(r, h / 2, h / 2);
    };
    bar(xAt(0), xAt(1), l.inactive);
    if (l.secondaryPosition) bar(xAt(0), xAt(*l.secondaryPosition), l.secondary);
    bar(xAt(from), xAt(to), l.active);
    if (l.divisions > 0) {
        const double dot = h / 2;
        for (int i = 0; i <= l.divisions; ++i) {
            const double p = double(i) / l.divisions;
            // A small tolerance keeps marks that lie exactly on a thumb's position active, in
            // spite of rounding.
            const bool active = p >= from - 1e-9 && p <= to + 1e-9;
            const Color& c = active ? l.activeTick : l.inactiveTick;
            if (c.a <= 0) continue;
            painter->setBrush(toQColor(c));
            painter->drawEllipse(QPointF(xAt(p), mid), dot / 2, dot / 2);
        }
    }
    const double r = l.thumbDiameter / 2;
    for (const Thumb& t : l.thumbs) {
        const double x = xAt(t.position);
        if (t.overlay.a > 0) {
            painter->setBrush(toQColor(t.overlay));
            // The state layer has radius reach, which fills the 40-wide area around the thumb.
            painter->drawEllipse(QPointF(x, mid), l.reach, l.reach);
        }
        // A raised thumb: a soft rim and a shadow a little below it.
        if (l.thumbShadow.a > 0) {
            painter->setBrush(toQColor(l.thumbShadow.withAlpha(l.thumbShadow.a / 2)));
            painter->drawEllipse(QPointF(x, mid + 2), r + 1, r + 1);
            painter->setBrush(toQColor(l.thumbShadow));
            painter->drawEllipse(QPointF(x, mid), r + 0.5, r + 0.5);
        }
        painter->setBrush(toQColor(l.thumb));
        painter->drawEllipse(QPointF(x, mid), r, r);
    }
    // Bubbles are drawn in a second pass, so a bubble lies over the other thumb as well.
    for (const Thumb& t : l.thumbs) {
        if (t.bubble.isEmpty()) continue;
        // The bubble: a rounded label above the thumb.
        const double x = xAt(t.position);
        const QFontMetricsF metrics(painter->font());
        // The bubble is at least 28 wide, the text plus 8 on each side, and 28 tall. It sits 8
        // above the thumb's top.
        const double bw = std::max(28.0, metrics.horizontalAdvance(t.bubble) + 16), bh = 28;
        const QRectF bubble(x - bw / 2, mid - l.thumbDiameter / 2 - 8 - bh, bw, bh);
        painter->setPen(Qt::NoPen);
        painter->setBrush(toQColor(l.bubble));
        painter->drawRoundedRect(bubble, bh / 2, bh / 2);
        painter->setPen(toQColor(l.bubbleText));
        painter->drawText(bubble, Qt::AlignCenter, t.bubble);
    }
}

}  // namespace zuna
