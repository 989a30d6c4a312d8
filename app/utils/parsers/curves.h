#pragma once

#include <optional>
#include <string_view>

namespace zuna {

class Control;
class Value;

// The easing curves a property can name. Linear has no name of its own: it
// is what the animation properties fall back to.
enum class Curve {
    BounceIn,
    BounceInOut,
    BounceOut,
    Decelerate,
    Ease,
    EaseIn,
    EaseInBack,
    EaseInCirc,
    EaseInCubic,
    EaseInExpo,
    EaseInOut,
    EaseInOutBack,
    EaseInOutCirc,
    EaseInOutCubic,
    EaseInOutCubicEmphasized,
    EaseInOutExpo,
    EaseInOutQuad,
    EaseInOutQuart,
    EaseInOutQuint,
    EaseInOutSine,
    EaseInQuad,
    EaseInQuart,
    EaseInQuint,
    EaseInSine,
    EaseInToLinear,
    EaseOut,
    EaseOutBack,
    EaseOutCirc,
    EaseOutCubic,
    EaseOutExpo,
    EaseOutQuad,
    EaseOutQuart,
    EaseOutQuint,
    EaseOutSine,
    ElasticIn,
    ElasticInOut,
    ElasticOut,
    FastLinearToSlowEaseIn,
    FastOutSlowIn,
    LinearToEaseOut,
    SlowMiddle,
    Linear,
};

// A curve name in any letter case ("easeInOut", "fastOutSlowIn"); nothing
// for unknown names.
std::optional<Curve> parseCurve(const Value& value);
inline Curve parseCurve(const Value& value, Curve defaultValue) {
    return parseCurve(value).value_or(defaultValue);
}
std::optional<Curve> getCurve(const Control& control, std::string_view name);
Curve getCurve(const Control& control, std::string_view name, Curve defaultValue);

// The curve's progress at t in 0..1: 0 at the start and 1 at the end, in
// between possibly below 0 or above 1 (the back and elastic families).
double transformCurve(Curve curve, double t);

}  // namespace zuna
