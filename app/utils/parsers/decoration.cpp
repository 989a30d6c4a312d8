/*
 * Reads BoxDecoration and DecorationImage records. Each field reader gets the struct's own
 * default, so a missing or unparsable field keeps that default. The DecorationContext passes the
 * theme to colour parsing and the asset location to image sources, a nested image included.
 */
#include "decoration.h"

#include "colors.h"
#include "geometry_parsers.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

std::optional<DecorationImage> parseDecorationImage(const Value& value,
                                                    const DecorationContext& context) {
    if (!value.isMap()) return std::nullopt;
    // Without an image from "src", the whole image is nothing and its other fields are never read.
    auto image = parseImageProvider(ResolvedAssetSource::from(field(value, "src")), context.assets);
    if (!image) return std::nullopt;
    DecorationImage d{std::move(*image)};
    d.colorFilter = parseColorFilter(field(value, "color_filter"), context.theme);
    // Fit has no default and stays unset unless it is named.
    d.fit = parseEnum<BoxFit>(field(value, "fit"));
    d.alignment = parseAlignment(field(value, "alignment"), d.alignment);
    d.repeat = parseEnum(field(value, "repeat"), d.repeat);
    d.matchTextDirection = parseBool(field(value, "match_text_direction"), d.matchTextDirection);
    d.scale = parseDouble(field(value, "scale"), d.scale);
    d.opacity = parseDouble(field(value, "opacity"), d.opacity);
    d.filterQuality = parseEnum(field(value, "filter_quality"), d.filterQuality);
    d.invertColors = parseBool(field(value, "invert_colors"), d.invertColors);
    d.antiAlias = parseBool(field(value, "anti_alias"), d.antiAlias);
    return d;
}

std::optional<DecorationImage> getDecorationImage(const Control& control, std::string_view name,
                                                  const DecorationContext& context) {
    return parseDecorationImage(propertyValue(control, name), context);
}

std::optional<BoxDecoration> parseBoxDecoration(const Value& value,
                                                const DecorationContext& context) {
    if (!value.isMap()) return std::nullopt;
    BoxDecoration d;
    // Shape is read first because it decides whether corners are read.
    d.shape = parseEnum(field(value, "shape"), d.shape);
    // A circle's corners follow from its size.
    if (d.shape != BoxShape::Circle)
        d.borderRadius = parseBorderRadius(field(value, "border_radius"));
    d.color = parseColor(field(value, "bgcolor"), context.theme);
    d.gradient = parseGradient(field(value, "gradient"), context.theme);
    // Blending needs something to blend.
    if (d.color || d.gradient)
        d.backgroundBlendMode = parseEnum<BlendMode>(field(value, "blend_mode"));
    d.border = parseBorder(field(value, "border"), context.theme);
    // Missing or unparsable shadows become an empty list rather than nothing.
    d.shadows =
        parseBoxShadows(field(value, "shadows"), context.theme).value_or(std::vector<BoxShadow>{});
    // A non-record "image" simply leaves the decoration without one.
    d.image = parseDecorationImage(field(value, "image"), context);
    return d;
}

std::optional<BoxDecoration> getBoxDecoration(const Control& control, std::string_view name,
                                              const DecorationContext& context) {
    return parseBoxDecoration(propertyValue(control, name), context);
}

}  // namespace zuna
