/*
 * Tests that parseTheme turns a theme record into a full theme. It covers seeds and role
 * overrides, colour names resolved against the base theme, inheritance from a parent, key-by-key
 * component merging, text slots, page transitions, overlay style and the derived Cupertino theme.
 * It also checks that themeForSubtree picks or builds the theme for a control's subtree from its
 * theme, dark_theme and theme_mode props, and that getThemeMode reads the mode.
 */
#include "utils/theme/theme_parse.h"

#include <gtest/gtest.h>

#include "models/control.h"
#include "support/literal.h"
#include "utils/theme/component_themes.h"

namespace zuna::theme {
namespace {

using R = ColorRole;
using test::lit;

constexpr Argb kRed = 0xfff44336;  // the red swatch's primary, as the colour name "red" gives

ThemePtr build(std::string_view record, Brightness brightness = Brightness::Light,
               const ThemePtr& parent = nullptr) {
    return parseTheme(lit(record), AssetLocation{}, brightness, parent);
}

// Adds the _c and _i entries to the given props, so every test control is built from the same wire
// shape and only its props vary.
ControlPtr control(std::string_view props) {
    Value wire = lit(props);
    wire.map().set("_c", "Container");
    wire.map().set("_i", 7);
    return Control::fromMap(wire.map(), nullptr);
}

TEST(ParseTheme, SeedAloneGivesTheWholeGeneratedScheme) {
    const ThemePtr theme = build(R"({"color_scheme_seed": "#ff0000"})");
    // A seed alone yields exactly the generated scheme, and primary is derived from the seed
    // rather than being the seed itself.
    EXPECT_EQ(theme->colorScheme, colorSchemeFromSeed(0xffff0000, Brightness::Light));
    EXPECT_NE(theme->colorScheme[R::Primary], 0xffff0000u);
}

TEST(ParseTheme, NoRecordGivesTheDefaultSeedInTheRequestedBrightness) {
    // An empty Value stands for no record; the requested dark brightness is still honoured, and
    // the scheme comes from kDefaultSeed.
    const ThemePtr theme = parseTheme(Value(), AssetLocation{}, Brightness::Dark);
    EXPECT_EQ(theme->brightness, Brightness::Dark);
    EXPECT_EQ(theme->colorScheme, colorSchemeFromSeed(kDefaultSeed, Brightness::Dark));
}

TEST(ParseTheme, ColorSchemeOverridesOnlyTheRolesItNames) {
    const ThemePtr base = build("{}");
    const ThemePtr theme = build(R"({"color_scheme": {"primary": "red", "shadow": "blue"}})");
    // Walks every role by index and skips only the two named in the record, so any other role that
    // drifts from the base fails.
    for (int i = 0; i < kColorRoleCount; ++i) {
        const auto role = ColorRole(i);
        if (role == R::Primary || role == R::Shadow) continue;
        EXPECT_EQ(theme->colorScheme[role], base->colorScheme[role]) << colorRoleName(role);
    }
    EXPECT_EQ(theme->colorScheme[R::Primary], kRed);
    // The theme's own shadow colour follows the scheme's shadow role.
    EXPECT_EQ(theme->color(ThemeColor::Shadow).toArgb(), 0xff2196f3u);
}

TEST(ParseTheme, ColourNamesInTheRecordReadTheBaseTheme) {
    const ThemePtr base = build("{}");
    // "secondary": "primary" reads the base theme's primary, not the "red" set in the same record,
    // so secondary, card colour and scaffold colour all follow the default-seeded base.
    const ThemePtr theme = build(R"({
        "color_scheme": {"primary": "red", "secondary": "primary"},
        "card_theme": {"color": "primary"},
        "scaffold_bgcolor": "tertiary"})");
    const Color basePrimary = base->scheme(R::Primary);
    EXPECT_EQ(theme->scheme(R::Secondary), basePrimary);
    EXPECT_EQ(theme->components->card.color, basePrimary);
    EXPECT_EQ(theme->color(ThemeColor::ScaffoldBackground), base->scheme(R::Tertiary));
}

TEST(ParseTheme, ParentIsTheBaseAndItsSeedKeysAreIgnored) {
    const ThemePtr parent =
        build(R"({"color_scheme_seed": "green", "font_family": "Inter"})", Brightness::Dark);
    const ThemePtr theme = build(R"({"color_scheme_seed": "red", "font_family": "Mono",
                                     "use_material3": false})",
                                 Brightness::Light, parent);
    // The parent's dark brightness wins over the requested light one, and the record's seed,
    // font_family and use_material3 are ignored.
    EXPECT_EQ(theme->brightness, Brightness::Dark);
    EXPECT_EQ(theme->colorScheme, parent->colorScheme);
    EXPECT_EQ(theme->fontFamily, "Inter");
    EXPECT_TRUE(theme->useMaterial3);
}

TEST(ParseTheme, ComponentThemesOverrideTheParentsKeyByKey) {
    const ThemePtr parent = build(R"({"card_theme": {"color": "red", "elevation": 2}})");
    const ThemePtr theme =
        build(R"({"card_theme": {"elevation": 5, "margin": 3}})", Brightness::Light, parent);
    const CardTheme& card = theme->components->card;
    // color 'red' is inherited from the parent, elevation 5 replaces 2, and margin 3 is new.
    EXPECT_EQ(card.color, Color::fromArgb(kRed));
    EXPECT_EQ(card.elevation, 5.0);
    EXPECT_EQ(card.margin, EdgeInsets::all(3));
}

TEST(ParseTheme, UnknownAndUnparsableKeysLeaveTheBase) {
    const ThemePtr parent = build(R"({"card_theme": {"elevation": 2}})");
    const ThemePtr theme = build(R"({"card_them": {"elevation": 9},
                                     "card_theme": {"elevation": "high", "colour": "red"}})",
                                 Brightness::Light, parent);
    // The misspelled "card_them" key is ignored, the unparsable elevation "high" keeps the
    // parent's 2, and the unknown "colour" key leaves color unset.
    EXPECT_EQ(theme->components->card.elevation, 2.0);
    EXPECT_FALSE(theme->components->card.color);
}

TEST(ParseTheme, TextThemeStyleReplacesItsSlot) {
    const ThemePtr theme = build(R"({"text_theme": {"body_large": {"size": 20}}})");
    const TextStyle& body = theme->textStyle(TextThemeSlot::BodyLarge);
    EXPECT_EQ(body.fontSize, 20.0);
    // The record's style replaces the slot whole, so weight is unset rather than taken from the
    // default, while other slots keep their defaults (body medium 14).
    EXPECT_FALSE(body.fontWeight);
    EXPECT_EQ(theme->textStyle(TextThemeSlot::BodyMedium).fontSize, 14.0);
}

TEST(ParseTheme, PageTransitionsFallBackToEachPlatformsDefault) {
    const ThemePtr theme =
        build(R"({"page_transitions": {"windows": "NONE", "linux": "zoomm", "android": "zoom"}})");
    const PageTransitions& t = theme->pageTransitions;
    // "NONE" matches in any case, and the misspelled "zoomm" falls back to Linux's default, as the
    // unlisted iOS and macOS entries do.
    EXPECT_EQ(t[TransitionPlatform::Windows], PageTransition::None);
    EXPECT_EQ(t[TransitionPlatform::Linux], PageTransition::Zoom);
    EXPECT_EQ(t[TransitionPlatform::Android], PageTransition::Zoom);
    EXPECT_EQ(t[TransitionPlatform::Ios], PageTransition::Cupertino);
    EXPECT_EQ(t[TransitionPlatform::Macos], PageTransition::Zoom);

    const ThemePtr replaced =
        build(R"({"page_transitions": {"ios": "fadeUpwards"}})", Brightness::Light, theme);
    // The child's page_transitions replaces the parent's whole map, so Windows returns to its
    // default instead of inheriting None.
    EXPECT_EQ(replaced->pageTransitions[TransitionPlatform::Windows], PageTransition::Zoom);
}

TEST(ParseTheme, SystemOverlayIconsContrastWithTheThemeByDefault) {
    const ThemePtr theme =
        build(R"({"system_overlay_style": {"status_bar_color": "surface"}})", Brightness::Dark);
    ASSERT_TRUE(theme->systemOverlayStyle);
    const SystemOverlayStyle& style = *theme->systemOverlayStyle;
    EXPECT_EQ(style.statusBarColor, theme->scheme(R::Surface));
    // With a dark theme and no icon brightness given, the icons are light, while
    // statusBarBrightness stays dark.
    EXPECT_EQ(style.statusBarIconBrightness, Brightness::Light);
    EXPECT_EQ(style.systemNavigationBarIconBrightness, Brightness::Light);
    EXPECT_EQ(style.statusBarBrightness, Brightness::Dark);
}

TEST(ParseTheme, CupertinoThemeFollowsTheFinalScheme) {
    const ThemePtr theme = build(R"({"color_scheme": {"surface": "red"}})");
    // The Cupertino colours are derived after the color_scheme override, so the bar takes the
    // overridden red surface.
    EXPECT_EQ(theme->cupertino.barBgcolor, Color::fromArgb(kRed));
    EXPECT_EQ(theme->cupertino.navTitleTextColor, theme->scheme(R::OnSurface));
    EXPECT_EQ(theme->cupertino.primaryColor, theme->scheme(R::Primary));
    EXPECT_TRUE(theme->cupertino.applyThemeToAll);
}

TEST(ParseTheme, ThemeAnswersColourNamesThroughTheLookup) {
    const ThemePtr theme = build(R"({"color_scheme": {"on_surface_variant": "#123456"}})");
    const ThemeLookup& lookup = *theme;
    EXPECT_EQ(lookup.schemeColor(R::OnSurfaceVariant), Color::fromArgb(0xff123456));
    ASSERT_NE(lookup.textThemeStyle(TextThemeSlot::TitleSmall), nullptr);
    // The default TitleSmall style carries weight 500, seen through the ThemeLookup interface.
    EXPECT_EQ(lookup.textThemeStyle(TextThemeSlot::TitleSmall)->fontWeight, 500);
}

TEST(ThemeForSubtree, ControlWithoutThemePropertiesKeepsTheThemeInForce) {
    // A null result means the subtree keeps the theme already in force.
    EXPECT_EQ(themeForSubtree(*control("{}"), build("{}"), Brightness::Light, {}), nullptr);
}

TEST(ThemeForSubtree, WithoutModeTheRecordAdjustsTheThemeInForce) {
    const ThemePtr inForce = build(R"({"color_scheme_seed": "green"})", Brightness::Dark);
    // With no theme_mode, the record is chosen by the brightness of the theme in force (dark), not
    // the platform's light, so dark_theme applies.
    const ThemePtr theme =
        themeForSubtree(*control(R"({"theme": {"color_scheme": {"primary": "red"}},
                                     "dark_theme": {"color_scheme": {"primary": "blue"}}})"),
                        inForce, Brightness::Light, {});
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->brightness, Brightness::Dark);
    // Primary matches the colour "blue" gave the shadow role earlier, which shows that dark_theme
    // was used, and the other roles stay those of the theme in force.
    EXPECT_EQ(theme->colorScheme[R::Primary], 0xff2196f3u);
    EXPECT_EQ(theme->colorScheme[R::Secondary], inForce->colorScheme[R::Secondary]);
}

TEST(ThemeForSubtree, ModeStartsAfreshInItsBrightness) {
    const ThemePtr inForce = build(R"({"color_scheme_seed": "green"})");
    const auto dark =
        control(R"({"theme_mode": "DARK", "dark_theme": {"color_scheme_seed": "red"}})");
    const ThemePtr theme = themeForSubtree(*dark, inForce, Brightness::Light, {});
    ASSERT_TRUE(theme);
    // The mode discards the in-force green seed, and a fresh theme is generated from dark_theme's
    // red seed in dark brightness.
    EXPECT_EQ(theme->colorScheme, colorSchemeFromSeed(kRed, Brightness::Dark));

    const auto system = control(R"({"theme_mode": "system"})");
    // "system" takes the platform's dark brightness, and with no record it falls back to
    // kDefaultSeed.
    const ThemePtr followsPlatform = themeForSubtree(*system, inForce, Brightness::Dark, {});
    EXPECT_EQ(followsPlatform->colorScheme, colorSchemeFromSeed(kDefaultSeed, Brightness::Dark));
}

TEST(ThemeMode, ReadsTheThreeModesInAnyCase) {
    EXPECT_EQ(getThemeMode(*control(R"({"theme_mode": "Light"})")), ThemeMode::Light);
    EXPECT_EQ(getThemeMode(*control(R"({"theme_mode": "system"})")), ThemeMode::System);
    // An unrecognised mode name and a missing key both give nullopt rather than a default mode.
    EXPECT_EQ(getThemeMode(*control(R"({"theme_mode": "dim"})")), std::nullopt);
    EXPECT_EQ(getThemeMode(*control("{}")), std::nullopt);
}

}  // namespace
}  // namespace zuna::theme
