/*
 * Reads a Paint record field by field, starting from Paint's defaults; each scalar or enum field
 * keeps its default when missing or unusable.
 */
#include "paint.h"

#include "colors.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

std::optional<Paint> parsePaint(const Value& value, const ThemeLookup* theme) {
    if (!value.isMap()) return std::nullopt;
    Paint p;
    p.color = parseColor(field(value, "color"), theme, p.color);
    p.blendMode = parseEnum(field(value, "blend_mode"), p.blendMode);
    p.antiAlias = parseBool(field(value, "anti_alias"), p.antiAlias);
    // The blur and gradient are replaced by whatever their parsers return, even when that is
    // nothing.
    p.blurImage = parseBlur(field(value, "blur_image"));
    p.gradient = parsePaintGradient(field(value, "gradient"), theme);
    p.strokeMiterLimit = parseDouble(field(value, "stroke_miter_limit"), p.strokeMiterLimit);
    p.strokeWidth = parseDouble(field(value, "stroke_width"), p.strokeWidth);
    p.strokeCap = parseEnum(field(value, "stroke_cap"), p.strokeCap);
    p.strokeJoin = parseEnum(field(value, "stroke_join"), p.strokeJoin);
    p.style = parseEnum(field(value, "style"), p.style);
    const Value& dashes = field(value, "stroke_dash_pattern");
    // A non-list pattern leaves it empty; non-numeric elements are skipped, so [4, "x", 2] gives
    // [4, 2].
    if (dashes.isList()) {
        for (const Value& d : dashes.list()) {
            if (auto length = parseDouble(d)) p.strokeDashPattern.push_back(*length);
        }
    }
    return p;
}

}  // namespace zuna
