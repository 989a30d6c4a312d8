#pragma once

#include <optional>
#include <string_view>

#include "curves.h"
#include "models/time_values.h"

namespace zuna {

class Control;
class Value;

// How a control animates changes of its layout properties.
struct ImplicitAnimation {
    Duration duration{};
    Curve curve = Curve::Linear;
    friend bool operator==(const ImplicitAnimation&, const ImplicitAnimation&) = default;
};

// true is one second, linear; an integer that many milliseconds, linear; a
// record has "duration" (milliseconds or a duration record, default zero) and
// "curve" (linear). Any other value, false included, reads as a record with
// nothing set: no animation time. Nothing for nil.
std::optional<ImplicitAnimation> parseAnimation(const Value& value);
inline ImplicitAnimation parseAnimation(const Value& value, ImplicitAnimation defaultValue) {
    return parseAnimation(value).value_or(defaultValue);
}
std::optional<ImplicitAnimation> getAnimation(const Control& control, std::string_view name);
ImplicitAnimation getAnimation(const Control& control, std::string_view name,
                               ImplicitAnimation defaultValue);

// Curves and durations of an animation and of its reverse run; each unset
// one leaves the element's own.
struct AnimationStyle {
    std::optional<Curve> curve{};
    std::optional<Curve> reverseCurve{};
    std::optional<Duration> duration{};
    std::optional<Duration> reverseDuration{};
    friend bool operator==(const AnimationStyle&, const AnimationStyle&) = default;
};

// A record with "curve", "reverse_curve", "duration", "reverse_duration"
// (milliseconds or duration records). Nothing for nil and other kinds.
std::optional<AnimationStyle> parseAnimationStyle(const Value& value);
std::optional<AnimationStyle> getAnimationStyle(const Control& control, std::string_view name);

}  // namespace zuna
