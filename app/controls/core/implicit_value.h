#pragma once

#include <QVariantAnimation>
#include <functional>
#include <memory>
#include <optional>

#include "utils/parsers/animation.h"
#include "utils/parsers/curves.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// Straight-line blends of the values that animate.
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline Alignment lerp(const Alignment& a, const Alignment& b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
inline Offset lerp(const Offset& a, const Offset& b, double t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
inline EdgeInsets lerp(const EdgeInsets& a, const EdgeInsets& b, double t) {
    return {lerp(a.left, b.left, t), lerp(a.top, b.top, t), lerp(a.right, b.right, t), lerp(a.bottom, b.bottom, t)};
}

// A value that moves to each new target over the animation's duration and
// curve, and jumps when there is no animation. The first target is shown as
// it is: an animation only starts when the target changes.
template <typename T>
class ImplicitValue {
public:
    // onTick runs with every new value, onEnd when an animation finishes.
    void setTarget(const T& target, const std::optional<ImplicitAnimation>& animation,
                   std::function<void()> onTick, std::function<void()> onEnd) {
        if (shown_ && target == target_) return;
        const bool animate = shown_ && animation && animation->duration.microseconds >= 1000;
        from_ = current_;
        target_ = target;
        shown_ = true;
        if (!animate) {
            if (running_) running_->stop();
            current_ = target;
            if (onTick) onTick();
            return;
        }
        if (!running_) running_ = std::make_unique<QVariantAnimation>();
        running_->stop();
        QObject::disconnect(running_.get(), nullptr, nullptr, nullptr);
        running_->setStartValue(0.0);
        running_->setEndValue(1.0);
        running_->setDuration(int(animation->duration.microseconds / 1000));
        const Curve curve = animation->curve;
        QObject::connect(running_.get(), &QVariantAnimation::valueChanged, [this, curve, onTick](const QVariant& v) {
            current_ = lerp(from_, target_, transformCurve(curve, v.toDouble()));
            if (onTick) onTick();
        });
        QObject::connect(running_.get(), &QVariantAnimation::finished, [this, onTick, onEnd] {
            current_ = target_;
            if (onTick) onTick();
            if (onEnd) onEnd();
        });
        running_->start();
    }
    const T& value() const { return current_; }
    bool running() const { return running_ && running_->state() == QAbstractAnimation::Running; }

private:
    T from_{}, target_{}, current_{};
    bool shown_ = false;
    std::unique_ptr<QVariantAnimation> running_;
};

}  // namespace zuna
