#include "gradients.h"

#include <algorithm>
#include <cmath>

#include "colors.h"
#include "geometry_parsers.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"
#include "utils/error.h"

namespace zuna {

namespace {

std::vector<Color> gradientColors(const Value& list, const ThemeLookup* theme) {
    std::vector<Color> colors;
    if (!list.isList()) return colors;
    for (const Value& element : list.list()) {
        auto color = parseColor(element, theme);
        // Dropping the entry would silently shift every later stop.
        if (!color) throw ZunaError("Invalid gradient color: " + textOf(element));
        colors.push_back(*color);
    }
    return colors;
}

// The stops, each within 0 to 1; one that is not a finite number drops
// them all (the colours are then evenly spaced), as a painter handed NaN
// positions reads outside its colour table.
std::vector<double> stopsOf(const Value& list) {
    std::vector<double> out;
    if (!list.isList()) return out;
    for (const Value& element : list.list()) {
        const double stop = parseDouble(element, 0);
        if (!std::isfinite(stop)) return {};
        out.push_back(std::clamp(stop, 0.0, 1.0));
    }
    return out;
}

// A number a painter can use: finite, else the default.
double finiteOr(std::optional<double> value, double fallback) {
    return value && std::isfinite(*value) ? *value : fallback;
}

bool finitePoint(const Alignment& a) {
    return std::isfinite(a.x) && std::isfinite(a.y);
}
bool finitePoint(const Offset& o) {
    return std::isfinite(o.x) && std::isfinite(o.y);
}

// How one form reads its positions: the key holding the stops, and each
// position with the default it takes when absent (nothing: required).
template <typename Point>
struct GradientForm {
    std::string_view stopsKey;
    std::optional<Point> (*point)(const Value&);
    std::optional<Point> begin, end, center;
    double radius;
};

template <typename Point>
std::optional<GradientOf<Point>> parseGradientAs(const Value& value, const ThemeLookup* theme,
                                                 const GradientForm<Point>& form) {
    using G = GradientOf<Point>;
    if (!value.isMap()) return std::nullopt;
    constexpr std::string_view kKinds[] = {"linear", "radial", "sweep"};
    auto kind = enumIndex(kKinds, field(value, "_type"));
    if (!kind) return std::nullopt;

    G g;
    g.kind = static_cast<typename G::Kind>(*kind);
    auto point = [&](std::string_view key, const std::optional<Point>& fallback) {
        auto p = form.point(field(value, key));
        return p && finitePoint(*p) ? p : fallback;
    };
    switch (g.kind) {
        case G::Kind::Linear: {
            auto begin = point("begin", form.begin), end = point("end", form.end);
            if (!begin || !end) return std::nullopt;
            g.begin = *begin, g.end = *end;
            break;
        }
        case G::Kind::Radial:
        case G::Kind::Sweep: {
            auto center = point("center", form.center);
            if (!center) return std::nullopt;
            g.center = *center;
            break;
        }
    }
    // Every number finite: painters take NaN and infinities badly (a sweep
    // of infinite span gave NaN stops that crashed the raster engine).
    if (g.kind == G::Kind::Radial) {
        g.radius = std::max(0.0, finiteOr(parseDouble(field(value, "radius")), form.radius));
        g.focal = form.point(field(value, "focal"));
        if (g.focal && !finitePoint(*g.focal)) g.focal.reset();
        g.focalRadius = std::max(0.0, finiteOr(parseDouble(field(value, "focal_radius")), 0.0));
    }
    if (g.kind == G::Kind::Sweep) {
        g.startAngle = finiteOr(parseDouble(field(value, "start_angle")), g.startAngle);
        g.endAngle = finiteOr(parseDouble(field(value, "end_angle")), g.endAngle);
    }
    g.colors = gradientColors(field(value, "colors"), theme);
    g.stops = stopsOf(field(value, form.stopsKey));
    if (auto rotation = parseDouble(field(value, "rotation")); rotation && std::isfinite(*rotation))
        g.rotation = rotation;
    g.tileMode = parseEnum(field(value, "tile_mode"), TileMode::Clamp);
    return g;
}

const GradientForm<Alignment> kDecorationForm{
    "stops",
    [](const Value& v) { return parseAlignment(v); },
    Alignment::centerLeft(),
    Alignment::centerRight(),
    Alignment::center(),
    0.5,
};

const GradientForm<Offset> kPaintForm{
    "color_stops", [](const Value& v) { return parseOffset(v); },
    std::nullopt,  std::nullopt,
    std::nullopt,  0.0,
};

}  // namespace

std::optional<Gradient> parseGradient(const Value& value, const ThemeLookup* theme) {
    return parseGradientAs(value, theme, kDecorationForm);
}

std::optional<Gradient> getGradient(const Control& control, std::string_view name,
                                    const ThemeLookup* theme) {
    return parseGradient(propertyValue(control, name), theme);
}

std::optional<PaintGradient> parsePaintGradient(const Value& value, const ThemeLookup* theme) {
    return parseGradientAs(value, theme, kPaintForm);
}

}  // namespace zuna
