/*
 * Moves a sheet by a "drop", its distance below its resting place: y is always restY_ plus drop_.
 * A slide animates drop_ between two values through a curve. A drag sets drop_ straight from the
 * pointer, and when the pointer lets go, settleDrag either asks for dismissal or springs back to
 * 0.
 */
#include "sheet_panel.h"

#include <QMouseEvent>
#include <QVariantAnimation>
#include <algorithm>

namespace zuna {
namespace {

constexpr double kFlingVelocity = 700;  // logical pixels per second, downwards
constexpr qint64 kMinStepMs = 16;       // one frame: instant steps are not infinitely fast
constexpr qint64 kStillMs = 80;         // held still this long before letting go: no fling
constexpr int kSpringBackMs = 200;

}  // namespace

SheetPanel::SheetPanel(QQuickItem* parent) : QQuickItem(parent), slide_(new QVariantAnimation(this)) {
    setAcceptedMouseButtons(Qt::LeftButton);
    slide_->setStartValue(0.0);
    slide_->setEndValue(1.0);
    QObject::connect(slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        // slide_ always runs from 0 to 1, and the curve maps that progress onto the span from_ to
        // to_.
        setDrop(from_ + (to_ - from_) * transformCurve(curve_, v.toDouble()));
    });
}

SheetPanel::~SheetPanel() = default;

// Only the rest changes; drop_ is kept, so a slide or drag under way carries on relative to the
// new place.
void SheetPanel::setRest(double x, double y) {
    restY_ = y;
    setX(x);
    setY(restY_ + drop_);
}

void SheetPanel::setDrop(double drop) {
    drop_ = drop;
    setY(restY_ + drop_);
}

void SheetPanel::animateTo(double drop, int ms, Curve curve) {
    slide_->stop();
    from_ = drop_;
    to_ = drop;
    curve_ = curve;
    // With no time given, the sheet jumps straight to the target.
    if (ms <= 0) {
        setDrop(drop);
        return;
    }
    slide_->setDuration(ms);
    slide_->start();
}

void SheetPanel::slideIn() {
    dragging_ = false;
    // The sheet starts a full height below its rest, just out of view under it.
    setDrop(height());
    animateTo(0, motion_.inMs, motion_.curve);
}

void SheetPanel::slideOut() {
    dragging_ = false;
    animateTo(height(), motion_.outMs, motion_.reverseCurve);
}

void SheetPanel::mousePressEvent(QMouseEvent* e) {
    // Presses that nothing inside took stay on the sheet, off the barrier.
    e->accept();
    // A press on a sheet that cannot be dragged is still taken. Only a see-through sheet reports
    // it as a bare press.
    if (!draggable_) {
        if (seeThrough_ && onBarePress) onBarePress();
        return;
    }
    slide_->stop();
    dragging_ = true;
    grabY_ = lastY_ = e->scenePosition().y();
    grabDrop_ = drop_;
    velocity_ = 0;
    lastMove_.start();
}

void SheetPanel::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    const double y = e->scenePosition().y();
    // The smallest step counts as 16 ms: 10 px in 2 ms gives 625 px/s instead of 5000 px/s.
    const qint64 ms = std::max(kMinStepMs, lastMove_.restart());
    velocity_ = (y - lastY_) * 1000.0 / double(ms);
    lastY_ = y;
    // Never above its resting place.
    setDrop(std::max(0.0, grabDrop_ + y - grabY_));
}

void SheetPanel::mouseReleaseEvent(QMouseEvent*) {
    if (!dragging_) return;
    dragging_ = false;
    // If more than 80 ms have passed since the last move, the velocity counts as 0, so a slow
    // release is not read as a fling.
    settleDrag(lastMove_.elapsed() > kStillMs ? 0 : velocity_);
}

void SheetPanel::mouseUngrabEvent() {
    if (!dragging_) return;
    dragging_ = false;
    settleDrag(0);
}

void SheetPanel::settleDrag(double velocity) {
    // With a height of 300, a drop of 160 dismisses, and so does a drop of 100 moving at 800 px/s.
    // With no onDragDismiss set, the sheet springs back.
    if ((drop_ > height() / 2 || velocity > kFlingVelocity) && onDragDismiss) {
        onDragDismiss();
        return;
    }
    animateTo(0, kSpringBackMs, Curve::EaseOutCubic);
}

}  // namespace zuna
