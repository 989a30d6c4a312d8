#pragma once

#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "color.h"
#include "enums.h"
#include "geometry.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

// A linear, radial or sweep gradient. Point is Alignment for decorations
// (fractions of the painted box) and Offset for paints (canvas pixels).
template <typename Point>
struct GradientOf {
    enum class Kind { Linear, Radial, Sweep };
    Kind kind = Kind::Linear;
    std::vector<Color> colors{};
    std::vector<double> stops{};       // empty: colours evenly spaced
    std::optional<double> rotation{};  // radians, turning the gradient about the box's centre
    TileMode tileMode = TileMode::Clamp;
    // Linear.
    Point begin{};
    Point end{};
    // Radial and sweep.
    Point center{};
    double radius = 0;
    std::optional<Point> focal{};
    double focalRadius = 0;
    double startAngle = 0;
    double endAngle = 2 * std::numbers::pi;

    friend bool operator==(const GradientOf&, const GradientOf&) = default;
};

using Gradient = GradientOf<Alignment>;
using PaintGradient = GradientOf<Offset>;

// A record tagged by "_type": "linear" ("begin" centre-left, "end"
// centre-right), "radial" ("center" centre, "radius" 0.5, "focal",
// "focal_radius" 0) or "sweep" ("center", "start_angle" 0, "end_angle" a full
// turn), each with "colors", "stops", "rotation" and "tile_mode" (clamp).
// Nothing for nil, other kinds and unknown tags. Raises ZunaError when an
// entry of "colors" is not a colour.
std::optional<Gradient> parseGradient(const Value& value, const ThemeLookup* theme);
std::optional<Gradient> getGradient(const Control& control, std::string_view name,
                                    const ThemeLookup* theme);

// The paint form: the same tags with offsets for positions, "color_stops"
// for the stops, and the positions of each kind required ("begin" and "end";
// "center"); nothing when one is missing.
std::optional<PaintGradient> parsePaintGradient(const Value& value, const ThemeLookup* theme);

}  // namespace zuna
