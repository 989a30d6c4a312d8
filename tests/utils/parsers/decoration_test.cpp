/*
 * Checks the parsers behind box decorations and paints: shadows, blurs, colour filters, the three
 * gradient kinds, paint records, box decorations and decoration images. Each parser takes a
 * JSON-like value and returns nullopt for null or most other wrong kinds of value. Keys a record
 * leaves out are filled with per-kind defaults. Gradients are checked in two forms: one positioned
 * by alignments, and the paint form, which takes absolute offsets. Box decorations and images also
 * receive a DecorationContext that the image parser consults.
 */
#include "utils/parsers/decoration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "support/literal.h"
#include "utils/error.h"
#include "utils/parsers/paint.h"

namespace zuna {
namespace {

using test::lit;
using testing::ThrowsMessage;

constexpr Color kRed = Color::fromArgb(0xFFF44336);
constexpr Color kBlue = Color::fromArgb(0xFF2196F3);

TEST(Shadows, RecordDefaultsAndLists) {
    EXPECT_EQ(parseBoxShadow(lit("{}"), nullptr), BoxShadow{});
    EXPECT_EQ(parseBoxShadow(lit(R"({"color": "red", "offset": [2, 3], "blur_radius": 4,
                                      "spread_radius": 1, "blur_style": "outer"})"),
                             nullptr),
              (BoxShadow{kRed, {2, 3}, 4, 1, BlurStyle::Outer}));
    // A single record is accepted as a one-element list.
    EXPECT_EQ(parseBoxShadows(lit(R"({"blur_radius": 2})"), nullptr)->size(), 1u);
    // Elements that are not records, such as 5, are dropped, while an empty record still yields a
    // default shadow. Three elements therefore give two shadows.
    EXPECT_EQ(parseBoxShadows(lit(R"([{"blur_radius": 2}, 5, {}])"), nullptr)->size(), 2u);
    EXPECT_EQ(parseBoxShadows(lit("null"), nullptr), std::nullopt);
    EXPECT_EQ(parseBoxShadows(lit(R"("shadow")"), nullptr), std::nullopt);
}

// A number sets both sigmas, a one-element list repeats its value, two elements give x then y, and
// an empty list gives zero. A record defaults a missing sigma to 0, a string gives a default Blur,
// and only null gives nullopt.
TEST(Blurs, EveryForm) {
    EXPECT_EQ(parseBlur(lit("3")), (Blur{3, 3}));
    EXPECT_EQ(parseBlur(lit("[2]")), (Blur{2, 2}));
    EXPECT_EQ(parseBlur(lit("[2, 5]")), (Blur{2, 5}));
    EXPECT_EQ(parseBlur(lit("[]")), (Blur{0, 0}));
    EXPECT_EQ(parseBlur(lit(R"({"sigma_y": 4, "tile_mode": "mirror"})")),
              (Blur{0, 4, TileMode::Mirror}));
    EXPECT_EQ(parseBlur(lit(R"("soft")")), Blur{});
    EXPECT_EQ(parseBlur(lit("null")), std::nullopt);
}

// Both keys are needed. An unparsable colour also yields nullopt rather than an error.
TEST(ColorFilters, NeedBothColourAndBlendMode) {
    EXPECT_EQ(parseColorFilter(lit(R"({"color": "red", "blend_mode": "multiply"})"), nullptr),
              (ColorFilter{kRed, BlendMode::Multiply}));
    EXPECT_EQ(parseColorFilter(lit(R"({"color": "red"})"), nullptr), std::nullopt);
    EXPECT_EQ(parseColorFilter(lit(R"({"color": "nope", "blend_mode": "src"})"), nullptr),
              std::nullopt);
}

// Linear gradients default to running from centre-left to centre-right, with clamped tiles, no
// stops and no rotation. Radial ones default to the centre with radius 0.5, and sweeps end at a
// full turn. The _type name matches in any case, and an unknown kind or null gives nullopt.
TEST(Gradients, DefaultsPerKind) {
    auto linear = parseGradient(lit(R"({"_type": "linear", "colors": ["red", "blue"]})"), nullptr);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->kind, Gradient::Kind::Linear);
    EXPECT_EQ(linear->colors, (std::vector<Color>{kRed, kBlue}));
    EXPECT_EQ(linear->begin, Alignment::centerLeft());
    EXPECT_EQ(linear->end, Alignment::centerRight());
    EXPECT_EQ(linear->tileMode, TileMode::Clamp);
    EXPECT_TRUE(linear->stops.empty());
    EXPECT_EQ(linear->rotation, std::nullopt);

    auto radial = parseGradient(lit(R"({"_type": "Radial", "colors": [], "focal": {"x": 1},
                                         "stops": [0, 1], "rotation": 0.5})"),
                                nullptr);
    EXPECT_EQ(radial->center, Alignment::center());
    EXPECT_EQ(radial->radius, 0.5);
    EXPECT_EQ(radial->focal, (Alignment{1, 0}));
    EXPECT_EQ(radial->stops, (std::vector<double>{0, 1}));
    EXPECT_EQ(radial->rotation, 0.5);

    auto sweep = parseGradient(lit(R"({"_type": "sweep", "start_angle": 1})"), nullptr);
    EXPECT_EQ(sweep->startAngle, 1.0);
    EXPECT_EQ(sweep->endAngle, 2 * std::numbers::pi);

    EXPECT_EQ(parseGradient(lit(R"({"_type": "conic"})"), nullptr), std::nullopt);
    EXPECT_EQ(parseGradient(lit("null"), nullptr), std::nullopt);
}

// Non-finite or negative numbers are replaced field by field. Infinite angles return to 0 and a
// full turn, a negative or infinite radius becomes 0, and an infinite alignment coordinate drops
// the whole alignment to its default. A stop list holding a NaN is discarded entirely, and an
// infinite rotation is left unset. Finite stops outside 0 to 1 are clamped, so -3 and 7 become 0
// and 1.
TEST(Gradients, NumbersAPainterCannotUseFallBackToTheirDefaults) {
    const auto sweep = parseGradient(
        lit(R"({"_type": "sweep", "colors": ["red", "blue"], "start_angle": "inf", "end_angle": "-inf"})"), nullptr);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->startAngle, 0);
    EXPECT_DOUBLE_EQ(sweep->endAngle, 2 * std::numbers::pi);
    const auto radial = parseGradient(
        lit(R"({"_type": "radial", "colors": ["red", "blue"], "radius": -1e308, "focal_radius": "inf"})"), nullptr);
    ASSERT_TRUE(radial);
    EXPECT_EQ(radial->radius, 0);
    EXPECT_EQ(radial->focalRadius, 0);
    const auto linear = parseGradient(
        lit(R"({"_type": "linear", "colors": ["red", "blue"], "stops": [0.2, "nan"], "rotation": "inf",
                "begin": {"x": "inf", "y": 0}})"), nullptr);
    ASSERT_TRUE(linear);
    EXPECT_TRUE(linear->stops.empty());
    EXPECT_FALSE(linear->rotation);
    EXPECT_EQ(linear->begin, Alignment::centerLeft());
    const auto clamped = parseGradient(lit(R"({"_type": "linear", "colors": ["red", "blue"], "stops": [-3, 7]})"), nullptr);
    ASSERT_TRUE(clamped);
    EXPECT_EQ(clamped->stops, (std::vector<double>{0, 1}));
}

// Unlike colour keys elsewhere, a bad entry in a gradient's colour list throws, naming the text
// that failed.
TEST(Gradients, AColourThatDoesNotParseIsAnError) {
    EXPECT_THAT(
        [] { parseGradient(lit(R"({"_type": "linear", "colors": ["red", "reddish"]})"), nullptr); },
        ThrowsMessage<ZunaError>("Invalid gradient color: reddish"));
}

// The paint form reads positions as offsets, given as lists or records. It takes its stops from
// color_stops and ignores the stops key. A linear record without an end gives nullopt, as does a
// sweep record holding only its type. A radial one needs only its centre and defaults the radius
// to 0.
TEST(Gradients, PaintFormUsesOffsetsAndRequiresPositions) {
    auto linear =
        parsePaintGradient(lit(R"({"_type": "linear", "begin": [0, 0], "end": {"x": 10, "y": 5},
                "color_stops": [0.2, 0.8], "stops": [9]})"),
                           nullptr);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->end, (Offset{10, 5}));
    EXPECT_EQ(linear->stops, (std::vector<double>{0.2, 0.8}));
    EXPECT_EQ(parsePaintGradient(lit(R"({"_type": "linear", "begin": [0, 0]})"), nullptr),
              std::nullopt);
    auto radial = parsePaintGradient(lit(R"({"_type": "radial", "center": [5, 5]})"), nullptr);
    EXPECT_EQ(radial->radius, 0.0);
    EXPECT_EQ(parsePaintGradient(lit(R"({"_type": "sweep"})"), nullptr), std::nullopt);
}

// An empty record equals the default paint, and style matches regardless of case. Null entries are
// dropped from the dash pattern, so [4, null, 2] gives 4 and 2.
TEST(Paints, DefaultsAndDashes) {
    EXPECT_EQ(parsePaint(lit("{}"), nullptr), Paint{});
    auto p = parsePaint(lit(R"({"color": "red", "style": "STROKE", "stroke_width": 2,
                                "anti_alias": false, "stroke_dash_pattern": [4, null, 2]})"),
                        nullptr);
    EXPECT_EQ(p->color, kRed);
    EXPECT_EQ(p->style, PaintingStyle::Stroke);
    EXPECT_EQ(p->strokeWidth, 2.0);
    EXPECT_FALSE(p->antiAlias);
    EXPECT_EQ(p->strokeDashPattern, (std::vector<double>{4, 2}));
}

// In the circle record both the border radius and the blend mode are dropped, while the rectangle
// keeps both. A bare radius number applies circularly to every corner, a single shadow record
// becomes a one-shadow list, and a non-record value gives nullopt.
TEST(BoxDecorations, Normalisations) {
    const DecorationContext context;
    auto circle = parseBoxDecoration(
        lit(R"({"shape": "circle", "border_radius": 8, "blend_mode": "multiply"})"), context);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->shape, BoxShape::Circle);
    EXPECT_EQ(circle->borderRadius, std::nullopt);
    EXPECT_EQ(circle->backgroundBlendMode, std::nullopt);

    auto box =
        parseBoxDecoration(lit(R"({"border_radius": 8, "bgcolor": "red", "blend_mode": "multiply",
                "border": {"top": {"width": 2}}, "shadows": {"blur_radius": 1},
                "image": {"src": "nothing"}})"),
                           context);
    EXPECT_EQ(box->shape, BoxShape::Rectangle);
    EXPECT_EQ(box->borderRadius, BorderRadius::all(Radius::circular(8)));
    EXPECT_EQ(box->color, kRed);
    EXPECT_EQ(box->backgroundBlendMode, BlendMode::Multiply);
    EXPECT_EQ(box->border->top.width, 2.0);
    EXPECT_EQ(box->shadows.size(), 1u);

    EXPECT_EQ(parseBoxDecoration(lit("null"), context), std::nullopt);
    EXPECT_EQ(parseBoxDecoration(lit(R"("red")"), context), std::nullopt);
}

// An absolute https source is read as a network image and kept verbatim. Keys left out default to
// centre alignment, no repeat, medium filter quality, and scale and opacity of 1. Null, an empty
// record, an empty source and a non-string source all give nullopt.
TEST(DecorationImages, DefaultsAndMissingSources) {
    const DecorationContext context{nullptr, {"http://localhost:8550/", ""}};
    auto image =
        parseDecorationImage(lit(R"({"src": "https://x.test/a.png", "fit": "cover"})"), context);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->image.kind, ImageProvider::Kind::Network);
    EXPECT_EQ(image->image.location, "https://x.test/a.png");
    EXPECT_EQ(image->fit, BoxFit::Cover);
    EXPECT_EQ(image->alignment, Alignment::center());
    EXPECT_EQ(image->repeat, ImageRepeat::NoRepeat);
    EXPECT_EQ(image->filterQuality, FilterQuality::Medium);
    EXPECT_EQ(image->scale, 1.0);
    EXPECT_EQ(image->opacity, 1.0);

    for (const char* literal : {"null", "{}", R"({"src": ""})", R"({"src": 5})"}) {
        EXPECT_EQ(parseDecorationImage(lit(literal), context), std::nullopt) << literal;
    }
}

}  // namespace
}  // namespace zuna
