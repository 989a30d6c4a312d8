/*
 * Keeps a tab selection's whole index and a fractional position, in tabs, that follows it.
 * animateTo sets the index at once and slides the position with a QVariantAnimation running from 0
 * to 1 through a curve; changing_ counts the running animation, and indexChanged fires when it
 * starts and when it ends. jumpTo snaps both without animating, and dragTo moves only the
 * position, and only while no animation runs. alive_ is shared so that a finished handler can tell
 * whether its own listeners destroyed the controller.
 */
#include "tab_controller.h"

#include <algorithm>

namespace zuna {
namespace {
constexpr int64_t kLongestMs = 60'000;  // a program's duration beyond a minute is cut short
}  // namespace

TabController::TabController(int length, int index, Duration duration)
    : length_(std::max(0, length)), index_(0), previousIndex_(0), duration_(duration) {
    // length_ is already set here, so the index is clamped to it: length 3 with index 7 gives 2,
    // and length 0 gives 0.
    index_ = previousIndex_ = clamped(index);
    value_ = index_;
}

TabController::~TabController() {
    *alive_ = false;
    if (animation_) {
        // Disconnected before stop, because stopping emits finished and its handler would notify
        // listeners during destruction.
        QObject::disconnect(animation_.get(), nullptr, nullptr, nullptr);
        animation_->stop();
    }
}

int TabController::clamped(int index) const {
    // The upper bound is kept at 0 or more, since std::clamp needs lo <= hi; with no tabs every
    // index becomes 0.
    return std::clamp(index, 0, std::max(0, length_ - 1));
}

void TabController::setValue(double value) {
    if (value == value_) return;
    value_ = value;
    valueChanged.notify();
}

void TabController::animateTo(int index, Duration duration, Curve curve) {
    index = clamped(index);
    // Returns only when the position is already settled on the target. A repeat of the target
    // during an animation, or after a drag, restarts the slide from where the position stands.
    if (index == index_ && !indexIsChanging() && value_ == index) return;
    previousIndex_ = index_;
    index_ = index;
    if (animation_) {
        // The animation that runs ends here as cancelled: its end is not reported.
        QObject::disconnect(animation_.get(), nullptr, nullptr, nullptr);
        animation_->stop();
        // The cancelled animation's finished handler is gone, so its decrement happens here.
        if (changing_ > 0) --changing_;
    }
    if (duration.microseconds < 1000) {
        // indexChanged fires here even when only the position moved, as when a drag is settled on
        // the same tab.
        setValue(index_);
        indexChanged.notify();
        return;
    }
    // Counted before the notification, so listeners see indexIsChanging() true and skip the start.
    ++changing_;
    indexChanged.notify();
    if (!animation_) animation_ = std::make_unique<QVariantAnimation>();
    // The slide starts from the current position, which can lie between tabs. If the curve gives
    // 0.5 going from 0.5 to 2, the position is 0.5 + 1.5 * 0.5 = 1.25.
    const double from = value_, to = index_;
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    // Microseconds become milliseconds, capped: 90,000,000 µs gives 60,000 ms.
    animation_->setDuration(int(std::min<int64_t>(duration.microseconds / 1000, kLongestMs)));
    QObject::connect(animation_.get(), &QVariantAnimation::valueChanged,
                     [this, from, to, curve](const QVariant& t) {
                         setValue(from + (to - from) * transformCurve(curve, t.toDouble()));
                     });
    QObject::connect(animation_.get(), &QVariantAnimation::finished, [this, to] {
        // Copied before setValue, because a listener there may delete the controller and the
        // member with it.
        const std::shared_ptr<bool> alive = alive_;
        setValue(to);
        if (!*alive) return;
        // Decremented before the notification, so listeners see the settled index and report it.
        --changing_;
        indexChanged.notify();
    });
    animation_->start();
}

void TabController::jumpTo(int index) {
    index = clamped(index);
    if (animation_ && animation_->state() == QAbstractAnimation::Running) {
        QObject::disconnect(animation_.get(), nullptr, nullptr, nullptr);
        animation_->stop();
        if (changing_ > 0) --changing_;
    }
    const bool moved = index != index_;
    if (moved) {
        previousIndex_ = index_;
        index_ = index;
    }
    // Runs even when the index stays the same, so that a dragged position snaps back onto it.
    setValue(index_);
    if (moved) indexChanged.notify();
}

void TabController::dragTo(double value) {
    if (indexIsChanging()) return;
    // Clamped to the tab range: with 4 tabs, 5.3 gives 3 and -1 gives 0.
    setValue(std::clamp(value, 0.0, double(std::max(0, length_ - 1))));
}

}  // namespace zuna
