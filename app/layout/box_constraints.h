#pragma once

#include <limits>
#include <optional>

#include "utils/parsers/geometry.h"

namespace zuna {

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Constraints that allow exactly this size.
BoxConstraints tight(Size size);
// Tight along the given dimensions, unconstrained along the others.
BoxConstraints tightFor(std::optional<double> width, std::optional<double> height);
// Anything from zero up to this size.
BoxConstraints loose(Size size);
// The same maxima with the minima dropped to zero.
BoxConstraints loosen(const BoxConstraints& c);

// The nearest size the constraints allow; the minimum wins over a smaller maximum.
Size constrain(const BoxConstraints& c, Size size);
double constrainWidth(const BoxConstraints& c, double width);
double constrainHeight(const BoxConstraints& c, double height);
Size biggest(const BoxConstraints& c);
Size smallest(const BoxConstraints& c);

// The space left inside the insets; never below zero, unbounded stays unbounded.
BoxConstraints deflate(const BoxConstraints& c, const EdgeInsets& insets);
// The inner constraints as close as the outer ones allow.
BoxConstraints enforce(const BoxConstraints& inner, const BoxConstraints& outer);

bool hasBoundedWidth(const BoxConstraints& c);
bool hasBoundedHeight(const BoxConstraints& c);
bool isTight(const BoxConstraints& c);
// Minima finite and not negative, maxima not below them, nothing NaN.
bool isNormalized(const BoxConstraints& c);

// extent − amount, at least zero, where an unbounded extent stays unbounded
// (so inf − inf never yields NaN).
double shrinkExtent(double extent, double amount);

}  // namespace zuna
