/*
 * Turns a surface's look into box decorations for painting. elevationShadows maps an elevation
 * onto interpolated Material shadow levels, and surfaceDecoration combines shape, fill and those
 * shadows. surfaceOutline gives the bordered shape alone as a separate layer, and flatBox builds a
 * plain box without shadows.
 */
#include "material_surface.h"

#include <algorithm>
#include <array>

namespace zuna {
namespace {

// The Material Design 3 elevation levels as shadow pairs: level, then the
// key shadow's y offset and blur, the ambient shadow's y offset, blur and
// spread. Elevations between levels are interpolated.
struct Level {
    double elevation, keyY, keyBlur, ambientY, ambientBlur, ambientSpread;
};
constexpr std::array<Level, 6> kLevels{{
    {0, 0, 0, 0, 0, 0},
    {1, 1, 2, 1, 3, 1},
    {3, 1, 2, 2, 6, 2},
    {6, 1, 3, 4, 8, 3},
    {8, 2, 3, 6, 10, 4},
    {12, 4, 4, 8, 12, 6},
}};
constexpr double kKeyOpacity = 0.3;
constexpr double kAmbientOpacity = 0.15;

// Interpolates linearly between the two levels around the elevation; anything at or above the last
// level takes it unchanged. Elevation 2 lies between levels 1 and 3 with t = 0.5, giving key y 1,
// key blur 2, ambient y 1.5, ambient blur 4.5 and spread 1.5.
Level levelAt(double elevation) {
    if (elevation >= kLevels.back().elevation) return kLevels.back();
    for (size_t i = 1; i < kLevels.size(); ++i) {
        const Level& a = kLevels[i - 1];
        const Level& b = kLevels[i];
        if (elevation > b.elevation) continue;
        const double t = (elevation - a.elevation) / (b.elevation - a.elevation);
        auto mix = [t](double x, double y) { return x + (y - x) * t; };
        return {elevation,
                mix(a.keyY, b.keyY),
                mix(a.keyBlur, b.keyBlur),
                mix(a.ambientY, b.ambientY),
                mix(a.ambientBlur, b.ambientBlur),
                mix(a.ambientSpread, b.ambientSpread)};
    }
    return kLevels.front();
}

bool hasSide(const BorderSide& side) {
    return side.style != BorderStyle::None && side.width > 0;
}

// The outline as a box decoration's corners or circle. Continuous and
// beveled corners are drawn as round ones.
void applyShape(BoxDecoration& d, const OutlinedBorder& shape, Size size) {
    switch (shape.kind) {
        case OutlinedBorder::Kind::Circle:
            d.shape = BoxShape::Circle;
            break;
        case OutlinedBorder::Kind::Stadium:
            // A stadium's ends are half circles: a 100 by 40 box gets radius 20 on every corner.
            d.borderRadius =
                BorderRadius::all(Radius::circular(std::min(size.width, size.height) / 2));
            break;
        default:
            d.borderRadius = shape.radius;
            break;
    }
}

}  // namespace

std::vector<BoxShadow> elevationShadows(double elevation, Color shadowColor) {
    // The negated test also turns away NaN, not only zero and negative elevations, so levelAt sees
    // only positive values.
    if (!(elevation > 0)) return {};
    const Level l = levelAt(elevation);
    BoxShadow key;
    // Both shadows scale the colour's own alpha: opaque black gives a key alpha of 0.3 and an
    // ambient one of 0.15.
    key.color = shadowColor.withAlpha(shadowColor.a * kKeyOpacity);
    key.offset = Offset{0, l.keyY};
    key.blurRadius = l.keyBlur;
    BoxShadow ambient;
    ambient.color = shadowColor.withAlpha(shadowColor.a * kAmbientOpacity);
    ambient.offset = Offset{0, l.ambientY};
    ambient.blurRadius = l.ambientBlur;
    ambient.spreadRadius = l.ambientSpread;
    return {key, ambient};
}

BoxDecoration surfaceDecoration(const SurfaceLook& look, Size size) {
    BoxDecoration d;
    applyShape(d, look.shape, size);
    d.color = look.color;
    d.shadows = elevationShadows(look.elevation, look.shadowColor);
    return d;
}

std::optional<BoxDecoration> surfaceOutline(const OutlinedBorder& shape, Size size) {
    if (!hasSide(shape.side)) return std::nullopt;
    BoxDecoration d;
    applyShape(d, shape, size);
    // The same side goes on all four edges with no fill, so this layer can lie over the content
    // without hiding it.
    d.border = Border{shape.side, shape.side, shape.side, shape.side};
    return d;
}

BoxDecoration flatBox(Color color, double radius, std::optional<BorderSide> side) {
    BoxDecoration d;
    d.color = color;
    // A zero or negative radius leaves the decoration's default corners.
    if (radius > 0) d.borderRadius = BorderRadius::all(Radius::circular(radius));
    if (side) d.border = Border{*side, *side, *side, *side};
    return d;
}

}  // namespace zuna
