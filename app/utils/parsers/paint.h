#pragma once

#include <optional>
#include <vector>

#include "color.h"
#include "effects.h"
#include "enums.h"
#include "gradients.h"

namespace zuna {

class ThemeLookup;
class Value;

// How a shape or a text's glyphs are filled or stroked.
struct Paint {
    Color color = Color::fromArgb(0xff000000);
    BlendMode blendMode = BlendMode::SrcOver;
    bool antiAlias = true;
    std::optional<Blur> blurImage{};
    std::optional<PaintGradient> gradient{};
    double strokeMiterLimit = 4.0;
    double strokeWidth = 0;  // 0 is a hairline
    StrokeCap strokeCap = StrokeCap::Butt;
    StrokeJoin strokeJoin = StrokeJoin::Miter;
    PaintingStyle style = PaintingStyle::Fill;
    std::vector<double> strokeDashPattern;  // dash, gap, dash, ...; empty is solid

    friend bool operator==(const Paint&, const Paint&) = default;
};

// A paint record: "color", "blend_mode", "anti_alias", "blur_image",
// "gradient" (paint form), "stroke_miter_limit", "stroke_width",
// "stroke_cap", "stroke_join", "style", "stroke_dash_pattern"; each absent key
// keeps the default above. Nothing for nil and other kinds.
std::optional<Paint> parsePaint(const Value& value, const ThemeLookup* theme);

}  // namespace zuna
