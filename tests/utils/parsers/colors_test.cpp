/*
 * Checks how colour text becomes a Color: hex forms, palette names with optional shades, theme
 * role names with their fallbacks, and an opacity suffix after a comma. Most table cases go
 * through argbOf, which turns colorFromString's optional result into a packed ARGB number, so one
 * row holds both the text and the expectation. Theme lookups come from a FakeTheme that answers
 * only the roles a test sets. parseColor is checked for returning the caller's fallback for any
 * value that is not a usable colour string.
 */
#include "utils/parsers/colors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_theme.h"
#include "support/literal.h"
#include "utils/parsers/theme_colors.h"

namespace zuna {
namespace {

using test::FakeTheme;
using test::lit;

// Passing no theme leaves only hex and palette names, and a failed parse stays nullopt so a row
// can expect rejection.
std::optional<uint32_t> argbOf(std::string_view text, const ThemeLookup* theme = nullptr) {
    auto color = colorFromString(text, theme);
    if (!color) return std::nullopt;
    return color->toArgb();
}

// Three and four digit forms double each digit, so "#abc" becomes 0xFFAABBCC and "#8abc" puts 0x88
// in the alpha. Six digits get an opaque alpha, eight carry their own, and the "0x" prefix reads
// the same way. Five or seven digits, a bare prefix, a sign or a non-hex digit are all rejected.
TEST(ColorText, HexadecimalForms) {
    struct Case {
        const char* text;
        std::optional<uint32_t> argb;
    } cases[] = {
        {"#abc", 0xFFAABBCC},      {"#8abc", 0x88AABBCC},     {"#abcde", std::nullopt},
        {"#00ff00", 0xFF00FF00},   {"#80FF0000", 0x80FF0000}, {"0xff00ff00", 0xFF00FF00},
        {"0x00ff00", 0xFF00FF00},  {"#", std::nullopt},       {"#gg0000", std::nullopt},
        {"#+fffff", std::nullopt}, {"0x", std::nullopt},      {"#1234567", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(argbOf(c.text), c.argb) << c.text;
}

TEST(ColorText, OpacitySuffixReplacesTheAlpha) {
    // The suffix is a fraction from 0 to 1 that replaces the alpha of the palette red.
    auto red = colorFromString("red,0.5", nullptr);
    ASSERT_TRUE(red);
    EXPECT_EQ(*red, Color::fromArgb(0xFFF44336).withAlpha(0.5));
    // An explicit 1 overrides the 0x80 alpha that the hex text carries.
    EXPECT_EQ(colorFromString("#80ff0000,1", nullptr)->a, 1.0);
    // An opacity that does not parse counts as fully opaque; one out of range is clamped.
    EXPECT_EQ(colorFromString("#80ff0000,half", nullptr)->a, 1.0);
    // Seven is clamped down to 1 and, on the next line, minus one is clamped up to 0.
    EXPECT_EQ(colorFromString("blue,7", nullptr)->a, 1.0);
    EXPECT_EQ(colorFromString("blue,-1", nullptr)->a, 0.0);
    // A suffix cannot rescue an unknown base colour, so the whole text is rejected.
    EXPECT_EQ(colorFromString("nocolour,0.5", nullptr), std::nullopt);
}

// Names match in any letter case. A shade number the swatch lacks, such as 123, 0 or an overlong
// digit run, falls back to the bare name's colour. A sign, a space or a missing name rejects the
// text. white and black take alpha shades such as 54 and 87 but reject 55. Theme role names such
// as primary mean nothing without a theme.
TEST(ColorText, PaletteNames) {
    struct Case {
        const char* text;
        std::optional<uint32_t> argb;
    } cases[] = {
        {"blue", 0xFF2196F3},
        {"blue200", 0xFF90CAF9},
        {"blue123", 0xFF2196F3},
        {"Blue0", 0xFF2196F3},
        {"BLUEGREY900", 0xFF263238},
        {"deepPurple50", 0xFFEDE7F6},
        {"white54", 0x8AFFFFFF},
        {"black87", 0xDD000000},
        {"white", 0xFFFFFFFF},
        {"transparent", 0x00000000},
        {"white55", std::nullopt},
        {"systemgrey3", 0xFFC7C7CC},
        {"systemGrey", 0xFF8E8E93},
        {"secondaryLabel", 0x993C3C43},
        {"redAccent", 0xFFFF5252},
        {"redaccent700", 0xFFD50000},
        {"redaccent500", 0xFFFF5252},
        {"blue-200", std::nullopt},
        {"200", std::nullopt},
        {"red 200", std::nullopt},
        {"chartreuse", std::nullopt},
        {"primary", std::nullopt},
        {"blue99999999999999999999", 0xFF2196F3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(argbOf(c.text), c.argb) << c.text;
}

// Role names ignore case. A role the theme leaves unset is answered from a related role:
// containers use their base role, inversePrimary uses onPrimary, outlineVariant uses onSurface and
// onInverseSurface uses surface. shadow and scrim become opaque black. Names that are not roles,
// such as blue, still reach the palette.
TEST(ColorText, ThemeNamesComeFirstAndFollowRoleFallbacks) {
    FakeTheme theme;
    theme.set(ColorRole::Primary, 0xFF112233)
        .set(ColorRole::OnPrimary, 0xFF445566)
        .set(ColorRole::Secondary, 0xFF0000AA)
        .set(ColorRole::OnSurface, 0xFF010101)
        .set(ColorRole::Surface, 0xFFFEFEFE)
        .set(ColorRole::Error, 0xFFEE0000)
        // A theme colour shadows a palette name.
        .set(ColorRole::Outline, 0xFF777777);

    struct Case {
        const char* text;
        uint32_t argb;
    } cases[] = {
        {"primary", 0xFF112233},
        {"PRIMARY", 0xFF112233},
        {"primaryContainer", 0xFF112233},
        {"inversePrimary", 0xFF445566},
        // An unset tertiary falls back to secondary, and its container to tertiary's answer.
        {"tertiary", 0xFF0000AA},
        {"tertiaryContainer", 0xFF0000AA},
        {"outline", 0xFF777777},
        {"outlineVariant", 0xFF010101},
        {"shadow", 0xFF000000},
        {"scrim", 0xFF000000},
        {"onInverseSurface", 0xFFFEFEFE},
        {"errorContainer", 0xFFEE0000},
        {"blue", 0xFF2196F3},
        {"primary,0.5", 0x80112233},
    };
    // The opacity suffix applies after the theme lookup, so 0.5 turns primary's alpha into 0x80.
    for (const Case& c : cases)
        EXPECT_EQ(argbOf(c.text, &theme), c.argb) << c.text;
}

// Null, an empty string, other value kinds and a string that fails to parse, such as a two-digit
// hex, all return the fallback unchanged.
TEST(ColorValue, NilEmptyAndOtherKindsGiveTheDefault) {
    const Color fallback = Color::fromArgb(0xFF123456);
    for (const char* literal : {"null", R"("")", "12", "[1, 2]", R"({"a": 1})", R"("#12")"}) {
        EXPECT_EQ(parseColor(lit(literal), nullptr, fallback), fallback) << literal;
    }
    // A quoted palette name is the only input here that overrides the fallback.
    EXPECT_EQ(parseColor(lit(R"("red")"), nullptr, fallback), Color::fromArgb(0xFFF44336));
}

TEST(ColorPalette, EverySwatchShadeIsDistinctFromItsNeighbours) {
    // A shifted row in the tables shows up as two equal neighbouring shades.
    for (const char* name : {"red", "pink", "purple", "deeppurple", "indigo", "blue", "lightblue",
                             "cyan", "teal", "green", "lightgreen", "lime", "yellow", "amber",
                             "orange", "deeporange", "brown", "bluegrey", "grey"}) {
        // Starts empty, so the first shade of each swatch is compared against no colour at all.
        std::optional<Color> previous;
        for (int shade : {50, 100, 200, 300, 400, 500, 600, 700, 800, 900}) {
            // Builds names such as "deeppurple700". Every listed shade must exist, and a missing
            // one ends the whole test at the assertion.
            auto c = colorFromString(std::string(name) + std::to_string(shade), nullptr);
            ASSERT_TRUE(c) << name << shade;
            EXPECT_NE(c, previous) << name << shade;
            previous = c;
        }
    }
}

}  // namespace
}  // namespace zuna
