/*
 * Tests the border parsers: single sides with their defaults and fallbacks, theme colour names,
 * four-sided borders, sides that vary by widget state, and tagged outlined shapes. Each parser
 * takes a theme pointer that may be null; with null, plain colour names such as "red" still
 * resolve. A value that is not a map either gives no result or returns the fallback passed in.
 */
#include "utils/parsers/borders.h"

#include <gtest/gtest.h>

#include "fake_theme.h"
#include "support/literal.h"

namespace zuna {
namespace {

using test::FakeTheme;
using test::lit;

constexpr Color kRed = Color::fromArgb(0xFFF44336);
constexpr Color kBlack = Color::fromArgb(0xFF000000);

TEST(BorderSides, RecordDefaults) {
    // An empty record gives a black, one-wide, solid side with a stroke alignment of -1.
    EXPECT_EQ(parseBorderSide(lit("{}"), nullptr),
              (BorderSide{kBlack, 1.0, BorderStyle::Solid, -1.0}));
    // The style name is matched in any case: "NONE" gives BorderStyle::None.
    EXPECT_EQ(parseBorderSide(lit(R"({"color": "red", "width": 2, "stroke_align": 1,
                                       "style": "NONE"})"),
                              nullptr),
              (BorderSide{kRed, 2.0, BorderStyle::None, 1.0}));
    const Color sideColor = Color::fromArgb(0xFF00FF00);
    // A side with no colour of its own takes the side colour passed in, not black.
    EXPECT_EQ(parseBorderSide(lit(R"({"width": 3})"), nullptr, sideColor)->color, sideColor);
    // A colour that does not parse also takes the side colour.
    EXPECT_EQ(parseBorderSide(lit(R"({"color": "nope"})"), nullptr, sideColor)->color, sideColor);
    const BorderSide fallback{kRed, 7};
    // Null and a bare number both give back the fallback side unchanged.
    EXPECT_EQ(parseBorderSide(lit("null"), nullptr, kBlack, fallback), fallback);
    EXPECT_EQ(parseBorderSide(lit("2"), nullptr, kBlack, fallback), fallback);
}

TEST(BorderSides, ThemeColourNamesResolve) {
    FakeTheme theme;
    theme.set(ColorRole::Primary, 0xFF123456);
    EXPECT_EQ(parseBorderSide(lit(R"({"color": "primary"})"), &theme)->color,
              Color::fromArgb(0xFF123456));
}

TEST(BoxBorders, MissingSidesAreNone) {
    auto border = parseBorder(lit(R"({"top": {"width": 2}, "left": {"color": "red"}})"), nullptr);
    ASSERT_TRUE(border);
    EXPECT_EQ(border->top, (BorderSide{kBlack, 2.0}));
    EXPECT_EQ(border->left, (BorderSide{kRed, 1.0}));
    // A side the record leaves out is none, not the default black side.
    EXPECT_EQ(border->right, BorderSide::none());
    EXPECT_EQ(border->bottom, BorderSide::none());
    EXPECT_EQ(parseBorder(lit("null"), nullptr), std::nullopt);
    EXPECT_EQ(parseBorder(lit("1"), nullptr), std::nullopt);
}

TEST(StateBorderSides, SideRecordsAreNeverStateMaps) {
    FakeTheme theme;
    theme.set(ColorRole::Outline, 0xFF777777);

    // A side record, even one that also has a state-named key, is one side.
    auto one =
        parseWidgetStateBorderSide(lit(R"({"color": "red", "width": 2, "hovered": 5})"), &theme);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->entries().size(), 1u);
    // Being one side, it resolves to the same side for any state, hovered included.
    EXPECT_EQ(one->resolve({WidgetState::Hovered}), (BorderSide{kRed, 2.0}));

    auto states = parseWidgetStateBorderSide(
        lit(R"({"hovered": {"width": 3}, "": {"color": "red"}})"), &theme);
    // Inside a state map, a side with no colour takes the theme's Outline colour, unlike a lone
    // side, which takes black.
    EXPECT_EQ(states->resolve({WidgetState::Hovered}),
              (BorderSide{Color::fromArgb(0xFF777777), 3.0}));
    // The empty key is the entry used when no state is set.
    EXPECT_EQ(states->resolve({}), (BorderSide{kRed, 1.0}));
}

TEST(OutlinedBorders, TaggedRecords) {
    auto rounded = parseOutlinedBorder(
        lit(R"({"_type": "RoundedRectangle", "radius": 8, "side": {"width": 2}})"), nullptr);
    ASSERT_TRUE(rounded);
    EXPECT_EQ(rounded->kind, OutlinedBorder::Kind::RoundedRectangle);
    // A single radius becomes the same circular radius on all four corners.
    EXPECT_EQ(rounded->radius, BorderRadius::all(Radius::circular(8)));
    EXPECT_EQ(rounded->side, (BorderSide{kBlack, 2.0}));

    auto circle = parseOutlinedBorder(lit(R"({"_type": "circle", "eccentricity": 0.5})"), nullptr);
    EXPECT_EQ(circle->kind, OutlinedBorder::Kind::Circle);
    EXPECT_EQ(circle->eccentricity, 0.5);
    // A shape record with no side key has no visible side.
    EXPECT_EQ(circle->side, BorderSide::none());

    EXPECT_EQ(parseOutlinedBorder(lit(R"({"_type": "stadium"})"), nullptr)->kind,
              OutlinedBorder::Kind::Stadium);
    // The type tag is matched in any case and whole, so "continuousrectangle" names
    // ContinuousRectangle.
    EXPECT_EQ(parseOutlinedBorder(lit(R"({"_type": "continuousrectangle"})"), nullptr)->kind,
              OutlinedBorder::Kind::ContinuousRectangle);
    for (const char* literal :
         {"null", R"({"_type": "hexagon"})", R"({"radius": 3})", R"("circle")"}) {
        // An unknown tag, a record with no tag and a bare string all give no shape.
        EXPECT_EQ(parseOutlinedBorder(lit(literal), nullptr), std::nullopt) << literal;
    }
}

TEST(OutlinedBorders, StateShapes) {
    auto shapes = parseWidgetStateOutlinedBorder(
        lit(R"({"pressed": {"_type": "stadium"}, "default": {"_type": "circle"}})"), nullptr);
    EXPECT_EQ(shapes->resolve({WidgetState::Pressed})->kind, OutlinedBorder::Kind::Stadium);
    // The "default" key answers when no state is set.
    EXPECT_EQ(shapes->resolve({})->kind, OutlinedBorder::Kind::Circle);
}

}  // namespace
}  // namespace zuna
