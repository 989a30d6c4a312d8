/*
 * Checks colorSchemeFromSeed in light and dark brightness. Each foreground role must reach its
 * minimum contrast against the role it is drawn on. The surface container roles must change
 * lightness step by step, and every role name of the theme record must map to a role and back.
 * Contrast is computed by converting each colour to L* and then to luminance Y.
 */
#include "utils/theme/color_scheme.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "utils/theme/color_math.h"

namespace zuna::theme {
namespace {

using R = ColorRole;

double contrastRatio(Argb a, Argb b) {
    const double ya = yFromLstar(lstarFromArgb(a));
    const double yb = yFromLstar(lstarFromArgb(b));
    // The offset of 5 suits Y on a 0 to 100 scale. For example, Y 100 against Y 0 gives 105 / 5 =
    // 21.
    return (std::max(ya, yb) + 5.0) / (std::min(ya, yb) + 5.0);
}

// What the scheme promises readers: text roles reach 4.5:1 (WCAG AA) on the
// roles they are drawn on, and outlines and accents 3:1 on surfaces.
struct Legibility {
    R foreground;
    R background;
    double minRatio;
};
// Each entry pairs a role with the role it is drawn on and the ratio it must reach.
constexpr Legibility kLegibility[] = {
    {R::OnPrimary, R::Primary, 4.5},
    {R::OnPrimaryContainer, R::PrimaryContainer, 4.5},
    {R::OnSecondary, R::Secondary, 4.5},
    {R::OnSecondaryContainer, R::SecondaryContainer, 4.5},
    {R::OnTertiary, R::Tertiary, 4.5},
    {R::OnTertiaryContainer, R::TertiaryContainer, 4.5},
    {R::OnError, R::Error, 4.5},
    {R::OnErrorContainer, R::ErrorContainer, 4.5},
    {R::OnPrimaryFixed, R::PrimaryFixed, 4.5},
    {R::OnPrimaryFixed, R::PrimaryFixedDim, 4.5},
    {R::OnPrimaryFixedVariant, R::PrimaryFixed, 4.5},
    {R::OnSecondaryFixedVariant, R::SecondaryFixedDim, 4.5},
    {R::OnTertiaryFixedVariant, R::TertiaryFixedDim, 4.5},
    {R::OnSurface, R::Surface, 4.5},
    {R::OnSurface, R::SurfaceDim, 4.5},
    {R::OnSurface, R::SurfaceBright, 4.5},
    {R::OnSurface, R::SurfaceContainerHighest, 4.5},
    {R::OnSurfaceVariant, R::SurfaceContainerHighest, 4.5},
    {R::OnBackground, R::Surface, 4.5},
    {R::OnInverseSurface, R::InverseSurface, 4.5},
    {R::InversePrimary, R::InverseSurface, 4.5},
    {R::Primary, R::SurfaceContainerHighest, 3.0},
    {R::Outline, R::SurfaceDim, 3.0},
    {R::Outline, R::SurfaceBright, 3.0},
};

TEST(ColorScheme, TextAndOutlinesAreLegibleOnTheirBackgrounds) {
    const Argb seeds[] = {0xff2196f3, 0xffffff00, 0xff000000, 0xffffffff, 0xff00ff00, 0xff0a1f44};
    // Every seed is checked in both brightnesses against every pair in kLegibility.
    for (const Argb seed : seeds) {
        for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
            const ColorScheme scheme = colorSchemeFromSeed(seed, brightness);
            for (const auto& [fg, bg, minRatio] : kLegibility) {
                // The failure message prints the seed in hex, the brightness and both role names.
                EXPECT_GE(contrastRatio(scheme[fg], scheme[bg]), minRatio)
                    << std::hex << seed << (brightness == Brightness::Dark ? " dark " : " light ")
                    << colorRoleName(fg) << " on " << colorRoleName(bg);
            }
        }
    }
}

TEST(ColorScheme, SurfacesStepAwayFromTheBackgroundInOrder) {
    const R ladder[] = {R::SurfaceContainerLowest, R::SurfaceContainerLow, R::SurfaceContainer,
                        R::SurfaceContainerHigh, R::SurfaceContainerHighest};
    for (const Brightness brightness : {Brightness::Light, Brightness::Dark}) {
        const ColorScheme scheme = colorSchemeFromSeed(0xff6750a4, brightness);
        // Light schemes darken up the ladder and dark schemes lighten. Multiplying by direction
        // turns both into one check: each step must move more than 1 L* unit.
        const double direction = brightness == Brightness::Light ? -1.0 : 1.0;
        for (size_t i = 1; i < std::size(ladder); ++i) {
            EXPECT_GT((lstarFromArgb(scheme[ladder[i]]) - lstarFromArgb(scheme[ladder[i - 1]])) *
                          direction,
                      1.0)
                << colorRoleName(ladder[i]);
        }
    }
}

TEST(ColorScheme, SchemeKnowsEveryRoleNameOfTheThemeRecord) {
    const char* names[] = {"primary",
                           "on_primary",
                           "primary_container",
                           "on_primary_container",
                           "secondary",
                           "on_secondary",
                           "secondary_container",
                           "on_secondary_container",
                           "tertiary",
                           "on_tertiary",
                           "tertiary_container",
                           "on_tertiary_container",
                           "error",
                           "on_error",
                           "error_container",
                           "on_error_container",
                           "surface",
                           "on_surface",
                           "on_surface_variant",
                           "outline",
                           "outline_variant",
                           "shadow",
                           "scrim",
                           "inverse_surface",
                           "on_inverse_surface",
                           "inverse_primary",
                           "surface_tint",
                           "on_primary_fixed",
                           "on_secondary_fixed",
                           "on_tertiary_fixed",
                           "on_primary_fixed_variant",
                           "on_secondary_fixed_variant",
                           "on_tertiary_fixed_variant",
                           "primary_fixed",
                           "secondary_fixed",
                           "tertiary_fixed",
                           "primary_fixed_dim",
                           "secondary_fixed_dim",
                           "tertiary_fixed_dim",
                           "surface_bright",
                           "surface_container",
                           "surface_container_high",
                           "surface_container_highest",
                           "surface_container_low",
                           "surface_container_lowest",
                           "surface_dim"};
    // Each name must round-trip, parsing to a role whose name is the same text.
    for (const char* name : names) {
        const auto role = colorRoleFromName(name);
        ASSERT_TRUE(role) << name;
        EXPECT_EQ(colorRoleName(*role), name);
    }
    // Lookup is case-sensitive, and unknown names yield nothing.
    EXPECT_FALSE(colorRoleFromName("Primary"));
    EXPECT_FALSE(colorRoleFromName("primary_variant"));
}

}  // namespace
}  // namespace zuna::theme
