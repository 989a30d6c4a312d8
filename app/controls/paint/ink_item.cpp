/*
 * Draws a touch-ink layer: hover and press highlights that fade over kHighlightMs, and ripples
 * that grow from each press point. pressed(), released() and hovered() record times on clock_ and
 * call tick(). tick() drops finished ripples, creates the painted Surface only while something is
 * visible, repaints it, and keeps the Ticker animation running while any fade or ripple is still
 * changing; each frame then calls tick() again. The Surface's paint() calls back into paint(),
 * which works out every value from the current time.
 */
#include "ink_item.h"

#include <QAbstractAnimation>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "box_outline.h"
#include "qt_types.h"
#include "texture_bounds.h"
#include "utils/parsers/curves.h"

namespace zuna {
namespace {

// A held ripple creeps out slowly; once the press is over it finishes quickly
// and fades.
constexpr double kHeldGrowMs = 1000;
constexpr double kReleasedGrowMs = 225;
constexpr double kFadeInMs = 75;
constexpr double kFadeOutMs = 375;
constexpr double kHighlightMs = 200;

double decelerate(double t) {
    return transformCurve(Curve::Decelerate, t);
}

QColor scaled(const Color& c, double opacity) {
    return toQColor(c.withAlpha(c.a * std::clamp(opacity, 0.0, 1.0)));
}

}  // namespace

// Runs once per animation frame while anything moves.
class InkItem::Ticker final : public QAbstractAnimation {
public:
    explicit Ticker(InkItem& ink) : ink_(ink) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { ink_.tick(); }

private:
    InkItem& ink_;
};

// The painted surface under the ink, made when some shows and dropped when
// it has faded.
class InkItem::Surface final : public BoundedPaintedItem {
public:
    explicit Surface(InkItem& ink) : BoundedPaintedItem(&ink), ink_(ink) {
        setAntialiasing(true);
        setSize(ink.size());
    }
    void paint(QPainter* painter) override { ink_.paint(painter); }

private:
    InkItem& ink_;
};

// Linear from `from` to `to` over kHighlightMs after since: from 0 to 1 with since 100, it gives
// 0.5 at 200 and stays 1 from 300 on.
double InkItem::Fade::at(qint64 now) const {
    const double t = std::clamp((now - since) / kHighlightMs, 0.0, 1.0);
    return from + (to - from) * t;
}

// Starting from the current value means a reversal mid-fade carries on from where it is, with no
// jump.
void InkItem::Fade::target(double value, qint64 now) {
    from = at(now);
    to = value;
    since = now;
}

InkItem::InkItem(QQuickItem* parent) : QQuickItem(parent), ticker_(std::make_unique<Ticker>(*this)) {
    clock_.start();
}

InkItem::~InkItem() {
    ticker_->stop();
}

void InkItem::showInk(bool on) {
    if (on == (surface_ != nullptr)) return;
    if (on) {
        surface_ = new Surface(*this);
    } else {
        delete surface_;
        surface_ = nullptr;
    }
}

void InkItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The surface covers the item's whole box, from its construction and on every resize.
    if (surface_) surface_->setSize(newGeometry.size());
}

void InkItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    if (surface_) surface_->update();
}

void InkItem::setShape(const BorderRadius& radius, bool circle) {
    if (radius == radius_ && circle == circle_) return;
    radius_ = radius;
    circle_ = circle;
    if (surface_) surface_->update();
}

void InkItem::pressed(QPointF scenePos) {
    const qint64 now = clock_.elapsed();
    // The origin is kept in item coordinates, where paint() draws.
    ripples_.push_back({mapFromScene(scenePos), now});
    press_.target(1, now);
    tick();
}

void InkItem::released() {
    const qint64 now = clock_.elapsed();
    for (Ripple& r : ripples_) {
        // Only ripples still held take this release; earlier ones keep their first release time.
        if (r.releasedAt >= 0) continue;
        // The size reached so far is kept, so the released ripple finishes from there instead of
        // jumping.
        r.grownAtRelease = grown(r, now);
        r.releasedAt = now;
    }
    press_.target(0, now);
    tick();
}

void InkItem::hovered(bool inside) {
    hover_.target(inside ? 1 : 0, clock_.elapsed());
    tick();
}

double InkItem::grown(const Ripple& r, qint64 now) const {
    // A held ripple grows along the decelerate curve over kHeldGrowMs. Once released, it covers
    // the rest, from grownAtRelease to 1, over kReleasedGrowMs.
    if (r.releasedAt < 0) return decelerate((now - r.pressedAt) / kHeldGrowMs);
    const double t = std::clamp((now - r.releasedAt) / kReleasedGrowMs, 0.0, 1.0);
    return r.grownAtRelease + (1 - r.grownAtRelease) * decelerate(t);
}

double InkItem::rippleOpacity(const Ripple& r, qint64 now) const {
    const double in = std::clamp((now - r.pressedAt) / kFadeInMs, 0.0, 1.0);
    if (r.releasedAt < 0) return in;
    // Fades in over kFadeInMs from the press and, after release, out over kFadeOutMs. When it
    // reaches zero after release, tick() erases it.
    return in * (1 - std::clamp((now - r.releasedAt) / kFadeOutMs, 0.0, 1.0));
}

bool InkItem::moving(qint64 now) const {
    // A fade counts as moving for kHighlightMs after its last target, whichever way it went.
    return !ripples_.empty() || now - hover_.since < kHighlightMs || now - press_.since < kHighlightMs;
}

void InkItem::tick() {
    const qint64 now = clock_.elapsed();
    std::erase_if(ripples_, [&](const Ripple& r) { return r.releasedAt >= 0 && rippleOpacity(r, now) <= 0; });
    showInk(!ripples_.empty() || hover_.at(now) > 0 || press_.at(now) > 0);
    if (surface_) surface_->update();
    if (moving(now)) {
        if (ticker_->state() != QAbstractAnimation::Running) ticker_->start();
    } else {
        ticker_->stop();
    }
}

void InkItem::paint(QPainter* painter) {
    const QRectF box(QPointF(0, 0), size());
    if (box.isEmpty()) return;
    const qint64 now = clock_.elapsed();
    QPainterPath shape;
    if (circle_) {
        // A circle shape is the ellipse of the largest centred square.
        const double side = std::min(box.width(), box.height());
        shape.addEllipse(QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
    } else {
        const std::vector<QPointF> outline = boxOutline(box, radius_);
        shape.addPolygon(QPolygonF(QList<QPointF>(outline.begin(), outline.end())));
        shape.closeSubpath();
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // Clipping keeps ripples inside the rounded box or circle.
    painter->setClipPath(shape);
    // One state layer at a time: the pressed highlight takes over from hover.
    const double p = press_.at(now), h = hover_.at(now) * (1 - p);
    if (h > 0) painter->fillPath(shape, scaled(look_.hover, h));
    if (p > 0) painter->fillPath(shape, scaled(look_.highlight, p));
    // Each ripple drifts from its press point to the middle as it grows, so
    // that when grown it covers the box from there.
    const QPointF centre = box.center();
    // Half the diagonal, so a circle at the centre reaches every corner: a 60 by 80 box gives 50.
    const double cover = std::hypot(box.width() / 2, box.height() / 2);
    for (const Ripple& r : ripples_) {
        const double g = grown(r, now);
        // At g = 0 the ripple sits on its press point with no radius; at g = 1 it is centred with
        // radius cover.
        const QPointF at = r.origin + (centre - r.origin) * g;
        painter->setBrush(scaled(look_.splash, rippleOpacity(r, now)));
        painter->drawEllipse(at, cover * g, cover * g);
    }
}

}  // namespace zuna
