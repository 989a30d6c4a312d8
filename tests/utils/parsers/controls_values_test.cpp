/*
 * Exercises parsers for control-level values: button styles built from per-state maps, scalar and
 * icon state maps, notched shapes, responsive numbers resolved against breakpoints, and locale
 * records. State-dependent results come back as objects whose resolve takes the set of active
 * widget states and picks the matching entry or a default. Icons are found by asking a list of
 * IconGlyphLookup objects in order. The two local lookups each answer only one icon set, so the
 * set number decides which one answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_theme.h"
#include "support/tree_fixture.h"
#include "utils/error.h"
#include "utils/parsers/button_style.h"
#include "utils/parsers/icons.h"
#include "utils/parsers/locales.h"
#include "utils/parsers/notched_shape.h"
#include "utils/parsers/responsive_number.h"
#include "utils/parsers/state_scalars.h"

namespace zuna {
namespace {

using test::FakeTheme;
using test::lit;
using testing::ThrowsMessage;

// Palette red, blue and green as colorFromString returns them, so expectations compare exact
// values.
constexpr Color kRed = Color::fromArgb(0xFFF44336);
constexpr Color kBlue = Color::fromArgb(0xFF2196F3);
constexpr Color kGreen = Color::fromArgb(0xFF4CAF50);

// Each state-aware field resolves first through the states named in the record. When none matches,
// it resolves through the caller's defaults. Fields absent from both stay empty.
TEST(ButtonStyles, CallerDefaultsFillStateEntriesWithoutAMatch) {
    ButtonStyleDefaults defaults;
    defaults.foregroundColor = kGreen;
    defaults.elevation = 1.0;
    defaults.padding = EdgeInsets{8, 0, 8, 0};
    // A plain value such as bgcolor applies in every state, while maps such as color name only
    // specific states.
    auto style = parseButtonStyle(lit(R"({"color": {"hovered": "red"}, "bgcolor": "blue",
        "elevation": {"pressed": 6}, "padding": {"focused": 2}, "icon_color": {"disabled": "red"},
        "animation_duration": 150, "alignment": {"x": -1}, "enable_feedback": false,
        "visual_density": "compact", "mouse_cursor": "click",
        "fixed_size": {"width": 100, "height": 40}, "text_style": {"size": 18},
        "side": {"width": 2}, "shape": {"_type": "stadium"}})"),
                                  nullptr, defaults);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->foregroundColor->resolve({WidgetState::Hovered}), kRed);
    // With no active state, the hovered entry does not match and the default foreground green
    // answers.
    EXPECT_EQ(style->foregroundColor->resolve({}), kGreen);
    // The icon colour names only disabled. With no active state it resolves to the same green that
    // the defaults give the foreground.
    EXPECT_EQ(style->iconColor->resolve({}), kGreen);
    EXPECT_EQ(style->backgroundColor->resolve({WidgetState::Pressed}), kBlue);
    EXPECT_EQ(style->elevation->resolve({}), 1.0);
    EXPECT_EQ(style->elevation->resolve({WidgetState::Pressed}), 6.0);
    // Padding names only focused, so with no active state the caller's 8, 0, 8, 0 insets answer.
    EXPECT_EQ(style->padding->resolve({}), (EdgeInsets{8, 0, 8, 0}));
    // Durations are held in microseconds and a plain number counts milliseconds, so 150 becomes
    // 150000.
    EXPECT_EQ(style->animationDuration, Duration{150'000});
    // A missing y defaults to 0.
    EXPECT_EQ(style->alignment, (Alignment{-1, 0}));
    EXPECT_EQ(style->enableFeedback, false);
    EXPECT_EQ(style->visualDensity, VisualDensity::Compact);
    EXPECT_EQ(style->mouseCursor->resolve({}), MouseCursor::Click);
    EXPECT_EQ(style->fixedSize->resolve({}), (Size{100, 40}));
    EXPECT_EQ(style->textStyle->resolve({})->fontSize, 18.0);
    EXPECT_EQ(style->side->resolve({})->width, 2.0);
    EXPECT_EQ(style->shape->resolve({})->kind, OutlinedBorder::Kind::Stadium);
    // Keys the record leaves out leave the theme's look.
    EXPECT_FALSE(style->overlayColor);
    EXPECT_FALSE(style->shadowColor);
    EXPECT_FALSE(style->iconSize);

    // Null and non-record values give no style at all rather than an empty one.
    EXPECT_FALSE(parseButtonStyle(lit("null"), nullptr));
    EXPECT_FALSE(parseButtonStyle(lit(R"("primary")"), nullptr));
}

// A side record without a colour takes the theme's Outline role.
TEST(ButtonStyles, SidesDefaultToTheThemeOutline) {
    FakeTheme theme;
    theme.set(ColorRole::Outline, 0xFF777777);
    auto style = parseButtonStyle(lit(R"({"side": {"width": 1}})"), &theme);
    EXPECT_EQ(style->side->resolve({})->color, Color::fromArgb(0xFF777777));
}

TEST(StateScalars, NumbersAndFlags) {
    // The empty key is the default entry, used when no state matches.
    auto thickness = parseWidgetStateDouble(lit(R"({"hovered": 8, "": 4})"));
    EXPECT_EQ(thickness->resolve({WidgetState::Hovered}), 8.0);
    EXPECT_EQ(thickness->resolve({}), 4.0);
    // With no default entry in the map, the second argument answers unmatched states.
    auto visible = parseWidgetStateBool(lit(R"({"hovered": true})"), false);
    EXPECT_EQ(visible->resolve({WidgetState::Hovered}), true);
    EXPECT_EQ(visible->resolve({}), false);
    EXPECT_FALSE(parseWidgetStateDouble(lit("null")));
}

// Answers only icons in the Material set, mapping index i to code point 0xe000 plus i. Every other
// set gets nullopt, so later lookups get a turn.
class TwoSets : public IconGlyphLookup {
public:
    std::optional<IconGlyph> iconGlyph(int64_t icon) const override {
        if (iconSetOf(icon) != kMaterialIconSet) return std::nullopt;
        return IconGlyph{0xe000 + iconIndexOf(icon), "MaterialIcons", "", false};
    }
};

// Answers only icon set 9, using the index itself as the code point and naming a font package.
class ExtraSet : public IconGlyphLookup {
public:
    std::optional<IconGlyph> iconGlyph(int64_t icon) const override {
        if (iconSetOf(icon) != 9) return std::nullopt;
        return IconGlyph{iconIndexOf(icon), "Extra", "extra_pkg", true};
    }
};

// An icon number packs its set above bit 16 and its index in the low 16 bits. For example, (1 <<
// 16) | 5 is set 1, index 5, which the first lookup turns into 0xe005. Set 9 passes the first
// lookup and reaches the second, and set 3 is answered by neither. A string, or a non-integer
// number such as 65541.0, gives nullopt.
TEST(Icons, LookupsAreAskedInOrder) {
    TwoSets core;
    ExtraSet extra;
    const IconGlyphLookup* lookups[] = {&core, &extra};
    EXPECT_EQ(parseIconData(Value((1 << 16) | 5), lookups),
              (IconGlyph{0xe005, "MaterialIcons", "", false}));
    EXPECT_EQ(parseIconData(Value((9 << 16) | 7), lookups),
              (IconGlyph{7, "Extra", "extra_pkg", true}));
    EXPECT_EQ(parseIconData(Value((3 << 16) | 7), lookups), std::nullopt);
    EXPECT_EQ(parseIconData(lit(R"("home")"), lookups), std::nullopt);
    EXPECT_EQ(parseIconData(lit("65541.0"), lookups), std::nullopt);

    // Each entry of a state map is an icon number, and the empty key supplies the default glyph.
    auto states =
        parseWidgetStateIcon(Value(Map{{"selected", (1 << 16) | 1}, {"", (1 << 16) | 2}}), lookups);
    EXPECT_EQ(states->resolve({WidgetState::Selected})->codePoint, 0xe001u);
    EXPECT_EQ(states->resolve({})->codePoint, 0xe002u);
}

// The _type field picks the variant. An auto shape with no host gets a continuous rectangle host,
// and an unknown type or null gives nullopt.
TEST(NotchedShapes, Variants) {
    auto circular = parseNotchedShape(lit(R"({"_type": "circular", "inverted": true})"), nullptr);
    EXPECT_EQ(circular->kind, NotchedShape::Kind::Circular);
    EXPECT_TRUE(circular->inverted);
    auto automatic =
        parseNotchedShape(lit(R"({"_type": "auto", "guest": {"_type": "circle"}})"), nullptr);
    EXPECT_EQ(automatic->kind, NotchedShape::Kind::Auto);
    EXPECT_EQ(automatic->host, OutlinedBorder{OutlinedBorder::Kind::ContinuousRectangle});
    EXPECT_EQ(automatic->guest->kind, OutlinedBorder::Kind::Circle);
    EXPECT_FALSE(parseNotchedShape(lit(R"({"_type": "square"})"), nullptr));
    EXPECT_FALSE(parseNotchedShape(lit("null"), nullptr));
}

// In every case here the result carries an entry under the empty name. Null or a bare number
// supplies it, and a map without one gets the default appended after its own entries. Map entries
// keep their order, and a value that is not a number, such as "x", becomes 0.
TEST(ResponsiveNumbers, ParsingKeepsADefaultEntry) {
    auto values = [](const ResponsiveNumber& n) { return n.values; };
    using Values = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(values(parseResponsiveNumber(lit("null"), 12)), (Values{{"", 12}}));
    EXPECT_EQ(values(parseResponsiveNumber(lit("6"), 12)), (Values{{"", 6}}));
    EXPECT_EQ(values(parseResponsiveNumber(lit(R"({"md": 6, "xs": "x"})"), 12)),
              (Values{{"md", 6}, {"xs", 0}, {"", 12}}));
    // An empty-name entry already in the map is kept in place, and no second default is added.
    EXPECT_EQ(values(parseResponsiveNumber(lit(R"({"": 3, "md": 6})"), 12)),
              (Values{{"", 3}, {"md", 6}}));
}

// A breakpoint is reached when the width is at least its value. The answer comes from the widest
// reached breakpoint that the number names, else from the empty-name entry. At 500 only xs is
// reached and it is not named, so the answer is 12. At 576 sm is reached exactly, giving 6. At 800
// md is reached but unnamed, so sm's 6 still applies. At 1200 lg gives 3.
TEST(ResponsiveNumbers, TheWidestReachedBreakpointWins) {
    const Breakpoints breakpoints{{"xs", 0}, {"sm", 576}, {"md", 768}, {"lg", 992}};
    const ResponsiveNumber n = parseResponsiveNumber(lit(R"({"lg": 3, "sm": 6, "": 12})"), 0);
    EXPECT_EQ(getBreakpointNumber(n, breakpoints, 500), 12.0);
    EXPECT_EQ(getBreakpointNumber(n, breakpoints, 576), 6.0);
    EXPECT_EQ(getBreakpointNumber(n, breakpoints, 800), 6.0);
    EXPECT_EQ(getBreakpointNumber(n, breakpoints, 1200), 3.0);
    // Names that are not breakpoints are ignored.
    EXPECT_EQ(
        getBreakpointNumber(parseResponsiveNumber(lit(R"({"huge": 1})"), 5), breakpoints, 2000),
        5.0);

    // Built directly, so it lacks the empty-name entry that parsing adds. At 800 lg is not
    // reached, so the lookup throws, printing the width and the entries.
    const ResponsiveNumber noDefault{{{"lg", 3}}};
    EXPECT_THAT([&] { getBreakpointNumber(noDefault, breakpoints, 800); },
                ThrowsMessage<ZunaError>("Responsive number not found for width=800.0: {lg: 3.0}"));
}

// Locale records use snake_case keys. A bare string is not a locale, and list entries that are not
// records, such as "fr", are skipped.
TEST(Locales, CodesAndConfigurations) {
    EXPECT_EQ(parseLocale(lit(R"({"language_code": "de", "country_code": "AT"})")),
              (Locale{"de", "AT", std::nullopt}));
    // Empty codes give a default Locale.
    EXPECT_EQ(parseLocale(lit(R"({"language_code": "", "script_code": ""})")), Locale{});
    EXPECT_EQ(parseLocale(lit(R"("de")")), std::nullopt);
    auto config = parseLocaleConfiguration(lit(R"({"supported_locales": [{"language_code": "en"},
        "fr", {"language_code": "sr", "script_code": "Latn"}], "current_locale": {}})"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->supportedLocales,
              (std::vector<Locale>{{"en"}, {"sr", std::nullopt, "Latn"}}));
    // An empty record is accepted as a default Locale rather than rejected.
    EXPECT_EQ(config->currentLocale, Locale{});
}

}  // namespace
}  // namespace zuna
