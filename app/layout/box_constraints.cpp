/*
 * Free functions that make, combine and query BoxConstraints. Each axis is held as a min and a
 * max, and infinity stands for no bound. constrain() clamps a size into the constraints; deflate()
 * and enforce() derive inner constraints from outer ones; the predicates test boundedness,
 * tightness and validity.
 */
#include "box_constraints.h"

#include <algorithm>
#include <cmath>

namespace zuna {

namespace {

double clampExtent(double value, double min, double max) {
    // The min is applied last, so it wins when min exceeds max: clampExtent(5, 10, 8) is 10.
    return std::max(min, std::min(max, value));
}

}  // namespace

BoxConstraints tight(Size size) { return {size.width, size.width, size.height, size.height}; }

BoxConstraints tightFor(std::optional<double> width, std::optional<double> height) {
    // Dimensions not given keep the values of a default-constructed BoxConstraints.
    BoxConstraints c;
    if (width) c.minWidth = c.maxWidth = *width;
    if (height) c.minHeight = c.maxHeight = *height;
    return c;
}

BoxConstraints loose(Size size) { return {0, size.width, 0, size.height}; }

BoxConstraints loosen(const BoxConstraints& c) { return {0, c.maxWidth, 0, c.maxHeight}; }

double constrainWidth(const BoxConstraints& c, double width) {
    return clampExtent(width, c.minWidth, c.maxWidth);
}

double constrainHeight(const BoxConstraints& c, double height) {
    return clampExtent(height, c.minHeight, c.maxHeight);
}

Size constrain(const BoxConstraints& c, Size size) {
    return {constrainWidth(c, size.width), constrainHeight(c, size.height)};
}

Size biggest(const BoxConstraints& c) { return {c.maxWidth, c.maxHeight}; }

Size smallest(const BoxConstraints& c) { return {c.minWidth, c.minHeight}; }

double shrinkExtent(double extent, double amount) {
    // Any infinite extent passes through unchanged, so subtracting never produces NaN.
    if (std::isinf(extent)) return extent;
    return std::max(0.0, extent - amount);
}

BoxConstraints deflate(const BoxConstraints& c, const EdgeInsets& insets) {
    const double horizontal = insets.left + insets.right;
    const double vertical = insets.top + insets.bottom;
    // Example: maxWidth 100 with insets of 10 left and 20 right gives 70, a minWidth of 20 drops
    // to 0, and an unbounded maxHeight stays unbounded.
    return {shrinkExtent(c.minWidth, horizontal), shrinkExtent(c.maxWidth, horizontal),
            shrinkExtent(c.minHeight, vertical), shrinkExtent(c.maxHeight, vertical)};
}

BoxConstraints enforce(const BoxConstraints& inner, const BoxConstraints& outer) {
    // Each inner bound is clamped into the outer range: inner 0..500 inside outer 100..300 gives
    // 100..300.
    return {clampExtent(inner.minWidth, outer.minWidth, outer.maxWidth),
            clampExtent(inner.maxWidth, outer.minWidth, outer.maxWidth),
            clampExtent(inner.minHeight, outer.minHeight, outer.maxHeight),
            clampExtent(inner.maxHeight, outer.minHeight, outer.maxHeight)};
}

bool hasBoundedWidth(const BoxConstraints& c) { return std::isfinite(c.maxWidth); }

bool hasBoundedHeight(const BoxConstraints& c) { return std::isfinite(c.maxHeight); }

bool isTight(const BoxConstraints& c) {
    // Using >= treats a min above its max as tight as well.
    return c.minWidth >= c.maxWidth && c.minHeight >= c.maxHeight;
}

bool isNormalized(const BoxConstraints& c) {
    auto axisOk = [](double min, double max) {
        // A max may be infinite, but a min must be finite.
        return std::isfinite(min) && min >= 0 && !std::isnan(max) && max >= min;
    };
    return axisOk(c.minWidth, c.maxWidth) && axisOk(c.minHeight, c.maxHeight);
}

}  // namespace zuna
