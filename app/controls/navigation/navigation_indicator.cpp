#include "navigation_indicator.h"

#include <QQuickItem>
#include <cmath>

#include "controls/core/implicit_value.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"

namespace zuna {
namespace {
// How much longer the pill gets half way, as a share of the distance it
// travels (at most its own length).
constexpr double kStretch = 0.35;
}  // namespace

NavigationIndicator::NavigationIndicator(QQuickItem* parent) : item_(new DecorationItem(parent)) {
    item_->setZ(-1);  // under the destinations' ink and content
    item_->setVisible(false);
    motion_.setStartValue(0.0);
    motion_.setEndValue(1.0);
    QObject::connect(&motion_, &QVariantAnimation::valueChanged, item_, [this](const QVariant& v) {
        const double t = v.toDouble();
        const double e = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
        if (grow_) {
            // Out of the middle across the destination, fading in.
            const double w = to_.width() * lerp(0.4, 1.0, e);
            draw(QRectF(to_.center().x() - w / 2, to_.y(), w, to_.height()), std::min(1.0, t * 3));
            return;
        }
        QRectF r(lerp(from_.x(), to_.x(), e), lerp(from_.y(), to_.y(), e),
                 lerp(from_.width(), to_.width(), e), lerp(from_.height(), to_.height(), e));
        const double swell = std::sin(M_PI * t);
        const double dx = std::abs(to_.center().x() - from_.center().x());
        const double dy = std::abs(to_.center().y() - from_.center().y());
        if (dx >= dy) {
            const double extra = std::min(dx, r.width()) * kStretch * swell;
            r.adjust(-extra / 2, 0, extra / 2, 0);
        } else {
            const double extra = std::min(dy, r.height()) * kStretch * swell;
            r.adjust(0, -extra / 2, 0, extra / 2);
        }
        draw(r, 1);
    });
}

NavigationIndicator::~NavigationIndicator() {
    motion_.stop();
    delete item_;
}

void NavigationIndicator::setLook(Color color, const OutlinedBorder& shape) {
    if (color == color_ && shape == shape_) return;
    color_ = color;
    shape_ = shape;
    if (item_->isVisible()) draw(current_, item_->opacity());
}

void NavigationIndicator::draw(const QRectF& rect, double opacity) {
    current_ = rect;
    SurfaceLook look;
    look.shape = shape_;
    look.color = color_;
    item_->setDecoration(surfaceDecoration(look, Size{rect.width(), rect.height()}));
    item_->setBox(rect);
    item_->setOpacity(opacity);
    item_->setVisible(true);
}

void NavigationIndicator::show(std::optional<int> index, const QRectF& rect) {
    if (!index) {
        motion_.stop();
        index_.reset();
        item_->setVisible(false);
        return;
    }
    const bool running = motion_.state() == QAbstractAnimation::Running;
    if (index == index_) {
        // A new layout: the motion (if any) heads for the new place.
        to_ = rect;
        if (!running) draw(rect, 1);
        return;
    }
    // The first build shows the selection where it is; without a window
    // there is nothing to watch.
    const bool animate = drawn_ && duration_ > 0 && item_->window();
    grow_ = !index_;
    from_ = current_;
    to_ = rect;
    index_ = index;
    drawn_ = true;
    motion_.stop();
    if (!animate) {
        draw(rect, 1);
        return;
    }
    motion_.setDuration(duration_);
    motion_.start();
}

}  // namespace zuna
