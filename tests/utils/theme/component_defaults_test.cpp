/*
 * Tests that withDefaults returns a component theme where the fields the record sets are kept and
 * each unset field is filled from the theme's colour scheme and built-in defaults. Themes are
 * parsed from literal records in light brightness, optionally on top of a parent theme.
 */
#include "utils/theme/component_defaults.h"

#include <gtest/gtest.h>

#include "support/literal.h"
#include "utils/theme/theme_parse.h"

namespace zuna::theme {
namespace {

using R = ColorRole;

// Parses the literal record as a light theme with no asset location; with a parent, the record is
// applied on top of that theme.
ThemePtr build(std::string_view record, const ThemePtr& parent = nullptr) {
    return parseTheme(test::lit(record), AssetLocation{}, Brightness::Light, parent);
}

TEST(ComponentDefaults, GivenFieldsWinAndTheRestComeFromTheScheme) {
    const ThemePtr theme = build(R"({"card_theme": {"elevation": 0, "color": "#102030"}})");
    // Only elevation and color are given, so shadowColor and shape must come from withDefaults.
    const CardTheme card = withDefaults(*theme, theme->components->card);
    EXPECT_EQ(card.elevation, 0.0);
    EXPECT_EQ(card.color, Color::fromArgb(0xff102030));
    EXPECT_EQ(card.shadowColor, theme->scheme(R::Shadow));
    ASSERT_TRUE(card.shape);
    // The unset shape gets a default whose top-left corner is circular with radius 12.
    EXPECT_EQ(card.shape->radius.topLeft, Radius::circular(12));
}

// A record that only adjusts a role inside the surrounding theme must change
// the components that use the role, and nothing else.
TEST(ComponentDefaults, FollowARoleChangedByAnAdjustingRecord) {
    const ThemePtr outer = build(R"({"color_scheme_seed": "green"})");
    // The inner record names only primary, so inner keeps outer's green-seeded scheme except for
    // that one role.
    const ThemePtr inner = build(R"({"color_scheme": {"primary": "#aa0000"}})", outer);
    const TabBarTheme tabs = withDefaults(*inner, inner->components->tabBar);
    EXPECT_EQ(tabs.indicatorColor, Color::fromArgb(0xffaa0000));
    EXPECT_EQ(tabs.indicator->borderSide.color, Color::fromArgb(0xffaa0000));
    // The card default does not read primary, so the card colour in the adjusted theme must equal
    // the outer theme's.
    EXPECT_EQ(withDefaults(*inner, inner->components->card).color,
              withDefaults(*outer, outer->components->card).color);
}

TEST(ComponentDefaults, StateDependentDefaultsResolvePerState) {
    const ThemePtr theme = build("{}");
    const NavigationBarTheme bar = withDefaults(*theme, theme->components->navigationBar);
    ASSERT_TRUE(bar.labelTextStyle);
    EXPECT_EQ(bar.labelTextStyle->resolve({WidgetState::Selected})->color,
              theme->scheme(R::OnSurface));
    EXPECT_EQ(bar.labelTextStyle->resolve({})->color, theme->scheme(R::OnSurfaceVariant));
}

}  // namespace
}  // namespace zuna::theme
