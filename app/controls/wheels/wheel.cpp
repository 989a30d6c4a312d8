#include "wheel.h"

#include <QKeyEvent>
#include <QMatrix4x4>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "controls/scrolling/scroll_view_item.h"

namespace zuna {
namespace {
// A turn by one row (a wheel notch, an arrow key) takes this long.
constexpr int64_t kTurnUs = 200'000;
// How much wheel (in the viewport's pixels) turns one row: a notch, or a
// touchpad's run of small steps.
constexpr double kWheelPerRow = 40;
// A released drag glides on by its velocity times this (seconds) before it
// settles, taking at least and at most these times.
constexpr double kGlideSeconds = 0.3;
constexpr int64_t kShortestSettleUs = 180'000, kLongestSettleUs = 700'000;
// Looking from a finite distance: the far rows shrink by 1 / (1 + depth × this).
constexpr double kPerspective = 0.003;
// A looping wheel runs over this many rounds of its rows, starting in the
// middle, and is moved back to the middle whenever it rests far from it.
constexpr int64_t kLoops = 1000;

int wrap(int64_t v, int n) {
    const int64_t m = v % n;
    return int(m < 0 ? m + n : m);
}

// The row's place on the wheel, as one transform of its item.
class RowTransform final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;
    void set(const QMatrix4x4& m) {
        if (m == matrix_) return;
        matrix_ = m;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= matrix_; }

private:
    QMatrix4x4 matrix_;
};

// The rows' items carry no transform but this one, which lives as their child.
RowTransform* transformOf(QQuickItem* item) {
    QQmlListProperty<QQuickTransform> list = item->transform();
    if (list.count(&list) > 0) return static_cast<RowTransform*>(list.at(&list, 0));
    auto* t = new RowTransform(item);
    list.append(&list, t);
    return t;
}

// The user's hand on the wheel besides the wheel and drags: a press gives
// it the keyboard focus, a click (a press let go where it began) picks the
// row under it, and the keys turn it.
class HandFilter final : public QObject {
public:
    HandFilter(std::function<bool(int)> onKey, std::function<void(double y)> onClick)
        : onKey_(std::move(onKey)), onClick_(std::move(onClick)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* item = static_cast<QQuickItem*>(watched);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                item->forceActiveFocus(Qt::MouseFocusReason);
                pressedAt_ = static_cast<QMouseEvent*>(event)->position();
                return false;
            case QEvent::MouseButtonRelease: {
                const QPointF at = static_cast<QMouseEvent*>(event)->position();
                // A drag (which moves past its slop first) is no click.
                if (pressedAt_ && (at - *pressedAt_).manhattanLength() < kClickSlop)
                    onClick_(at.y());
                pressedAt_.reset();
                return false;
            }
            case QEvent::KeyPress:
                return onKey_(static_cast<QKeyEvent*>(event)->key());
            default:
                return false;
        }
    }

private:
    static constexpr double kClickSlop = 6;
    std::function<bool(int)> onKey_;
    std::function<void(double)> onClick_;
    std::optional<QPointF> pressedAt_;
};

}  // namespace

Wheel::Wheel(WheelRows& rows, QQuickItem* parent)
    : rows_(rows),
      root_(std::make_unique<ScrollViewItem>()),
      content_(new QQuickItem(root_.get())) {
    root_->setParentItem(parent);
    root_->setClip(true);
    root_->setMouseDrags(true);
    root_->setActiveFocusOnTab(true);
    hand_ = std::make_unique<HandFilter>([this](int k) { return key(k); },
                                         [this](double y) { clicked(y); });
    root_->installEventFilter(hand_.get());
    position_.onChanged = [this] { placeRows(); };
    position_.onNotification = [this](const ScrollNotification& n) { notified(n); };
    root_->onWheel = [this](double delta) {
        if (count() == 0) return false;
        wheelDelta_ += delta;
        if (std::abs(wheelDelta_) < kWheelPerRow) return true;
        const int rows = wheelDelta_ > 0 ? 1 : -1;
        wheelDelta_ = 0;
        turnBy(rows);
        return true;
    };
    root_->onDrag = {[this] {
                         userTurning_ = false;  // what the drag interrupts is not a rest
                         target_.reset();
                         position_.beginDrag();
                         userTurning_ = true;
                     },
                     [this](double delta) { position_.dragBy(delta); },
                     [this](double velocity) {
                         settleFrom(position_.pixels() + velocity * kGlideSeconds, velocity);
                     }};
}

Wheel::~Wheel() {
    position_.onChanged = nullptr;
    position_.onNotification = nullptr;
    position_.stop();
    root_->removeEventFilter(hand_.get());
}

QQuickItem* Wheel::item() const {
    return root_.get();
}

void Wheel::setShape(const WheelShape& shape) {
    if (shape == shape_) return;
    const int at = selected();
    shape_ = shape;
    pending_ = at;  // the next layout keeps the row in the middle
}

void Wheel::setEnabled(bool enabled) {
    root_->setEnabled(enabled);
}

int Wheel::indexAt(double pixels) const {
    const int n = count();
    if (n == 0) return 0;
    const int64_t v = std::llround(pixels / shape_.itemExtent);
    return shape_.looping ? wrap(v, n) : std::clamp(int(v), 0, n - 1);
}

int Wheel::selected() const {
    if (pending_) return *pending_;
    return indexAt(position_.pixels());
}

double Wheel::pixelsOf(int index) const {
    const int n = count();
    const double e = shape_.itemExtent;
    if (n == 0) return 0;
    if (!shape_.looping) return std::clamp(index, 0, n - 1) * e;
    // The nearest round's row of that index: the wheel turns the short way.
    const int64_t here = std::llround(position_.pixels() / e);
    int64_t v = here - wrap(here, n) + wrap(index, n);
    if (v - here > n / 2) v -= n;
    if (here - v > n / 2) v += n;
    return double(v) * e;
}

void Wheel::show(int index) {
    if (userTurning_ || position_.isDragging()) return;
    if (!laidOut_ || pending_) {  // the next layout shows it
        pending_ = index;
        return;
    }
    if (index == selected() && !position_.isAnimating()) return;
    target_.reset();
    position_.jumpTo(pixelsOf(index));
}

void Wheel::turnTo(int index) {
    if (!laidOut_ || pending_) {
        pending_ = index;
        return;
    }
    userTurning_ = false;
    const double to = pixelsOf(index);
    position_.animateTo(to, kTurnUs, Curve::EaseOutCubic);
    // After the start: stopping the turn it replaces forgets the old target.
    if (position_.isAnimating()) target_ = to / shape_.itemExtent;
}

void Wheel::turnBy(int rows) {
    const int n = count();
    if (n == 0 || !laidOut_) return;
    const double e = shape_.itemExtent;
    const double from = target_.value_or(std::round(position_.pixels() / e));
    double to = from + rows;
    if (!shape_.looping) to = std::clamp(to, 0.0, double(n - 1));
    if (to == from && !position_.isAnimating()) return;
    userTurning_ = false;  // the turn it interrupts is not a rest
    position_.animateTo(to * e, kTurnUs, Curve::EaseOutCubic);
    userTurning_ = true;
    if (position_.isAnimating()) {
        target_ = to;  // after the start, which forgets the target of the turn it stops
    } else {
        ScrollNotification rest;
        rest.kind = ScrollNotificationKind::End;
        notified(rest);
    }
}

void Wheel::settleFrom(double projected, double velocity) {
    const int n = count();
    const double e = shape_.itemExtent;
    double to = std::round(projected / e);
    if (!shape_.looping) to = std::clamp(to, 0.0, double(std::max(0, n - 1)));
    const double distance = std::abs(to * e - position_.pixels());
    // Quick releases travel far and take longer; a short settle stays brisk.
    const int64_t us =
        std::clamp(int64_t(kShortestSettleUs + distance * 1500 + std::abs(velocity) * 20),
                   kShortestSettleUs, kLongestSettleUs);
    position_.endDragAt(to * e, us, Curve::EaseOutCubic);
    if (position_.isAnimating()) target_ = to;
}

bool Wheel::key(int k) {
    switch (k) {
        case Qt::Key_Up:
            turnBy(-1);
            return true;
        case Qt::Key_Down:
            turnBy(1);
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            if (shape_.looping || count() == 0) return false;
            turnTo(k == Qt::Key_Home ? 0 : count() - 1);
            // Already there: no turn, so no rest to report either.
            userTurning_ = position_.isAnimating();
            return true;
        default:
            return false;
    }
}

void Wheel::clicked(double y) {
    // The row drawn nearest to the click comes to the middle.
    const PlacedRow* nearest = nullptr;
    for (const PlacedRow& row : placed_)
        if (!nearest || std::abs(row.y - y) < std::abs(nearest->y - y)) nearest = &row;
    const int64_t middle = std::llround(target_.value_or(position_.pixels() / shape_.itemExtent));
    if (nearest && nearest->virtualRow != middle) turnBy(int(nearest->virtualRow - middle));
}

void Wheel::notified(const ScrollNotification& n) {
    if (n.kind != ScrollNotificationKind::End || position_.isDragging() || position_.isAnimating())
        return;
    target_.reset();
    const int n0 = count();
    const double e = shape_.itemExtent;
    if (shape_.looping && n0 > 0) {
        // Back to the middle rounds, out of sight: the same row stays in view.
        const double round = double(n0) * e;
        const double middle = double(kLoops / 2) * round;
        const double off = std::round((position_.pixels() - middle) / round);
        if (std::abs(off) > kLoops / 4) {
            position_.correctBy(-off * round);
            placeRows();
        }
    }
    if (!std::exchange(userTurning_, false)) return;
    if (onSettled) onSettled(selected());
}

void Wheel::rowsChanged() {
    if (!laidOut_) return;
    pending_ = selected();
    layout(size_);
}

void Wheel::layout(Size size) {
    size_ = size;
    root_->setSize(QSizeF(size.width, size.height));
    content_->setSize(QSizeF(size.width, size.height));
    const int n = count();
    const double e = shape_.itemExtent;
    // The row to keep in the middle when the rows or their shape changed.
    std::optional<int> keep = std::exchange(pending_, std::nullopt);
    if (!keep && (n != laidCount_ || !laidOut_)) keep = laidOut_ ? indexAt(position_.pixels()) : 0;
    laidCount_ = n;
    const bool loop = shape_.looping && n > 0;
    const double max = loop ? double(kLoops) * n * e : std::max(0, n - 1) * e;
    position_.applyDimensions(size.height, max);
    if (keep) {
        const int index = n > 0 ? (loop ? wrap(*keep, n) : std::clamp(*keep, 0, n - 1)) : 0;
        const double to = loop ? (double(kLoops / 2) * n + index) * e : index * e;
        position_.stop();
        position_.correctBy(to - position_.pixels());
    }
    laidOut_ = true;
    placeRows();
}

void Wheel::placeRows() {
    if (placing_ || !laidOut_) return;
    placing_ = true;
    const int n = count();
    const double e = shape_.itemExtent, w = size_.width, h = size_.height;
    const double radius = std::max(e, shape_.diameterRatio * h / 2);
    const double pixels = position_.pixels();
    const int64_t centre = std::llround(pixels / e);
    std::vector<int> placed;  // a few rows: the ones in view
    placed_.clear();
    // Out from the middle, both ways at once, until the rows turn away or
    // leave the view; a looping wheel shorter than the view shows each row once.
    for (int64_t step = 0; n > 0; ++step) {
        bool any = false;
        for (const int64_t v : {centre + step, centre - step}) {
            if (step == 0 && v != centre) continue;
            const double p =
                double(v) * e - pixels;  // the row's distance from the middle, along the wheel
            const double angle = p / radius;
            if (std::abs(angle) >= std::numbers::pi / 2) continue;
            const double cosine = std::cos(angle);
            const double depth = radius * (1 - cosine);
            const double s = 1 / (1 + kPerspective * depth);
            const double y = h / 2 + radius * std::sin(angle) * s;
            if (y < -e || y > h + e) continue;
            any = true;
            if (!shape_.looping && (v < 0 || v >= n)) continue;
            const int index = wrap(v, n);
            if (std::find(placed.begin(), placed.end(), index) != placed.end()) continue;
            placed.push_back(index);
            placed_.push_back({v, y});
            const double magnify = shape_.useMagnifier ? 1 + (shape_.magnification - 1) *
                                                                 std::max(0.0, 1 - std::abs(p) / e)
                                                       : 1;
            QQuickItem* row = rows_.row(index, content_, w, e);
            QMatrix4x4 m;
            // Far rows drift towards where the eye is, off the axis.
            m.translate(float(w / 2 + shape_.offAxisFraction * w * (1 - s)), float(y));
            m.scale(float(s * magnify), float(s * std::pow(cosine, shape_.squeeze) * magnify));
            m.translate(float(-w / 2), float(-e / 2));
            row->setPosition(QPointF(0, 0));
            transformOf(row)->set(m);
            row->setOpacity(cosine);
            row->setVisible(true);
        }
        if (!any && step > 0) break;
    }
    rows_.sweepRows();
    placing_ = false;
}

}  // namespace zuna
