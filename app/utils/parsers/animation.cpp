/*
 * Reads animation settings from a property value: the get functions fetch the control's named
 * property with propertyValue and pass it to the matching parse function, which builds an
 * ImplicitAnimation or an AnimationStyle.
 */
#include "animation.h"

#include "durations.h"
#include "models/value.h"
#include "record.h"

namespace zuna {

std::optional<ImplicitAnimation> parseAnimation(const Value& value) {
    if (value.isNil()) return std::nullopt;
    // The bool test comes before the integer test, so true never reaches parseDuration; false is
    // not caught here and falls through to the record branch.
    if (value.isBool() && value.asBool()) return ImplicitAnimation{Duration{1'000'000}};
    // A bare integer goes whole to parseDuration with a zero default, and the curve stays linear.
    if (value.isInt()) return ImplicitAnimation{parseDuration(value, Duration{})};
    return ImplicitAnimation{parseDuration(field(value, "duration"), Duration{}),
                             parseCurve(field(value, "curve"), Curve::Linear)};
}

std::optional<ImplicitAnimation> getAnimation(const Control& control, std::string_view name) {
    return parseAnimation(propertyValue(control, name));
}

ImplicitAnimation getAnimation(const Control& control, std::string_view name,
                               ImplicitAnimation defaultValue) {
    return getAnimation(control, name).value_or(defaultValue);
}

// Unlike parseAnimation, any non-map value gives nothing rather than an empty record.
std::optional<AnimationStyle> parseAnimationStyle(const Value& value) {
    if (!value.isMap()) return std::nullopt;
    return AnimationStyle{
        parseCurve(field(value, "curve")), parseCurve(field(value, "reverse_curve")),
        parseDuration(field(value, "duration")), parseDuration(field(value, "reverse_duration"))};
}

std::optional<AnimationStyle> getAnimationStyle(const Control& control, std::string_view name) {
    return parseAnimationStyle(propertyValue(control, name));
}

}  // namespace zuna
