/*
 * Keeps one scroll offset and moves it by jumps, timed animations, drags and wheel steps,
 * reporting each move through onNotification as start, updates and end. setPixels is where moves
 * of the offset go, and it fires onChanged on each real change. applyDimensions supplies the range
 * that setPixels, userTarget and startAnimation clamp to once hasDimensions_ is set. Animations
 * tick about every 16 ms on a QTimer but read a QElapsedTimer, so the curve follows real time. A
 * drag runs beginDrag, dragBy, then endDrag or endDragAt; flinging_ lets the settle's finish
 * return the direction to idle.
 */
#include "scroll_position.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zuna {
namespace {
// Tick interval of roughly sixty frames a second.
constexpr int kFrameMs = 16;
}

ScrollPosition::ScrollPosition() = default;

ScrollPosition::~ScrollPosition() = default;

void ScrollPosition::notify(ScrollNotification notification) {
    // The metrics are stamped at send time, so each notification carries the offset after its
    // move.
    notification.metrics = metrics_;
    if (onNotification) onNotification(notification);
}

void ScrollPosition::notify(ScrollNotificationKind kind) {
    ScrollNotification n;
    n.kind = kind;
    notify(n);
}

void ScrollPosition::setDirection(UserScrollDirection direction) {
    // A user notification goes out only when the direction changes.
    if (direction == direction_) return;
    direction_ = direction;
    ScrollNotification n;
    n.kind = ScrollNotificationKind::User;
    n.direction = direction;
    notify(n);
}

double ScrollPosition::setPixels(double pixels) {
    // A position without meaning (NaN, or infinite before the extent is
    // known) leaves the view where it is: it would reach the items.
    if (std::isnan(pixels) || (!hasDimensions_ && !std::isfinite(pixels))) return 0;
    if (hasDimensions_)
        pixels = std::clamp(pixels, metrics_.minScrollExtent, metrics_.maxScrollExtent);
    const double delta = pixels - metrics_.pixels;
    // An unchanged offset fires neither onChanged nor a delta.
    if (delta == 0) return 0;
    metrics_.pixels = pixels;
    if (onChanged) onChanged();
    return delta;
}

void ScrollPosition::applyDimensions(double viewportDimension, double maxScrollExtent) {
    metrics_.viewportDimension = viewportDimension;
    // The maximum extent never drops below the minimum, so the clamp range stays valid.
    metrics_.maxScrollExtent = std::max(metrics_.minScrollExtent, maxScrollExtent);
    hasDimensions_ = true;
    const double clamped =
        std::clamp(metrics_.pixels, metrics_.minScrollExtent, metrics_.maxScrollExtent);
    if (clamped == metrics_.pixels) return;
    // The content shrank under the offset: an animation towards the old
    // range has nowhere left to go.
    if (isAnimating()) finishAnimation();
    // The offset is pulled back through setPixels, so listeners see onChanged and an update.
    const double delta = setPixels(clamped);
    ScrollNotification n;
    n.kind = ScrollNotificationKind::Update;
    n.scrollDelta = delta;
    notify(n);
}

void ScrollPosition::correctBy(double delta) {
    // The animation ends shift too, so a running animation goes on relative to the corrected
    // offset: 0 → 300 corrected by 50 becomes 50 → 350.
    metrics_.pixels += delta;
    from_ += delta;
    to_ += delta;
}

void ScrollPosition::notifyJump(double delta) {
    notify(ScrollNotificationKind::Start);
    ScrollNotification n;
    n.kind = ScrollNotificationKind::Update;
    n.scrollDelta = delta;
    notify(n);
    notify(ScrollNotificationKind::End);
}

void ScrollPosition::jumpTo(double pixels) {
    stop();
    const double before = metrics_.pixels;
    // A jump that does not move the offset reports nothing.
    if (setPixels(pixels) == 0) return;
    notifyJump(metrics_.pixels - before);
}

void ScrollPosition::animateTo(double pixels, int64_t durationUs, Curve curve) {
    // A duration of 500 µs, for example, becomes a jump.
    if (durationUs < 1000) {
        jumpTo(pixels);
        return;
    }
    stop();
    startAnimation(pixels, durationUs, curve, true);
}

void ScrollPosition::startAnimation(double pixels, int64_t durationUs, Curve curve, bool announce) {
    if (hasDimensions_)
        pixels = std::clamp(pixels, metrics_.minScrollExtent, metrics_.maxScrollExtent);
    // announce is false only for a drag's settle, which still owes an End to the Start sent by
    // beginDrag.
    if (pixels == metrics_.pixels) {
        if (!announce) notify(ScrollNotificationKind::End);  // a fling going nowhere ends its drag
        return;
    }
    from_ = metrics_.pixels;
    to_ = pixels;
    durationUs_ = durationUs;
    curve_ = curve;
    // The timer is made once and reused by later animations.
    if (!animation_) {
        animation_ = std::make_unique<QTimer>();
        animation_->setInterval(kFrameMs);
        animation_->setTimerType(Qt::PreciseTimer);
        QObject::connect(animation_.get(), &QTimer::timeout, [this] { tick(); });
    }
    clock_.start();
    if (announce) notify(ScrollNotificationKind::Start);
    animation_->start();
}

void ScrollPosition::tick() {
    // Worked example: 150 ms into a 300 000 µs animation gives t = 0.5.
    const double t = std::min(1.0, double(clock_.nsecsElapsed()) / 1000.0 / double(durationUs_));
    // The last tick lands exactly on to_ instead of on the curve's value.
    const double target = t >= 1 ? to_ : from_ + (to_ - from_) * transformCurve(curve_, t);
    const double delta = setPixels(target);
    if (delta != 0) {
        ScrollNotification n;
        n.kind = ScrollNotificationKind::Update;
        n.scrollDelta = delta;
        notify(n);
    }
    if (t >= 1) finishAnimation();
}

void ScrollPosition::finishAnimation() {
    animation_->stop();
    notify(ScrollNotificationKind::End);
    // Only a drag's settle returns the user direction to idle; a programmatic animation leaves the
    // direction alone.
    if (std::exchange(flinging_, false)) setDirection(UserScrollDirection::Idle);
}

void ScrollPosition::beginDrag() {
    stop();
    dragging_ = true;
    notify(ScrollNotificationKind::Start);
}

std::optional<double> ScrollPosition::userTarget(double delta) {
    const double target = hasDimensions_ ? std::clamp(metrics_.pixels + delta, metrics_.minScrollExtent,
                                                      metrics_.maxScrollExtent)
                                         : metrics_.pixels + delta;
    // At an edge the target equals the offset, and the whole delta is reported as overscroll.
    if (target != metrics_.pixels) return target;
    ScrollNotification n;
    n.kind = ScrollNotificationKind::Overscroll;
    n.overscroll = delta;
    notify(n);
    return std::nullopt;
}

void ScrollPosition::dragBy(double delta) {
    if (!dragging_ || delta == 0) return;
    const std::optional<double> target = userTarget(delta);
    if (!target) return;
    // A negative delta moves towards the start, which counts as forward.
    setDirection(delta < 0 ? UserScrollDirection::Forward : UserScrollDirection::Reverse);
    ScrollNotification n;
    n.kind = ScrollNotificationKind::Update;
    n.scrollDelta = setPixels(*target);
    notify(n);
}

void ScrollPosition::endDrag(double velocity) {
    // A release below the slowest fling stops where it is; the fastest is capped.
    constexpr double kMinFling = 50, kMaxFling = 8000;
    // The content glides velocity × 0.325 s further, slowing down over twice that time.
    constexpr double kGlideSeconds = 0.325;
    // Worked example: 1000 px/s glides 325 px over 650 ms, while 30 px/s becomes 0, so the
    // animation goes nowhere and only the drag's end is reported.
    velocity = std::clamp(velocity, -kMaxFling, kMaxFling);
    if (std::abs(velocity) < kMinFling) velocity = 0;
    endDragAt(metrics_.pixels + velocity * kGlideSeconds, int64_t(2 * kGlideSeconds * 1e6), Curve::Decelerate);
}

void ScrollPosition::endDragAt(double pixels, int64_t durationUs, Curve curve) {
    // A release without a drag in progress is ignored.
    if (!dragging_) return;
    dragging_ = false;
    flinging_ = true;
    startAnimation(pixels, durationUs, curve, false);  // ends the drag when it goes nowhere
    if (isAnimating()) return;
    // No settle animation started, so the direction returns to idle here instead of in
    // finishAnimation.
    flinging_ = false;
    setDirection(UserScrollDirection::Idle);
}

void ScrollPosition::stop() {
    if (isAnimating()) finishAnimation();
}

bool ScrollPosition::scrollByUser(double delta) {
    if (delta == 0) return false;
    // A wheel step first ends any running animation, reporting its end.
    stop();
    const std::optional<double> target = userTarget(delta);
    if (!target) return false;
    setDirection(delta < 0 ? UserScrollDirection::Forward : UserScrollDirection::Reverse);
    const double before = metrics_.pixels;
    setPixels(*target);
    notifyJump(metrics_.pixels - before);
    // The direction is reported for the single step and then set back to idle.
    setDirection(UserScrollDirection::Idle);
    return true;
}

}  // namespace zuna
