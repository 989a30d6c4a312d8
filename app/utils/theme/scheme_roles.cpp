/*
 * Maps every colour role to one of the six key palettes and a tone, then builds a ColorScheme by
 * reading each role's colour from its palette at the light or dark tone. The table kTones drives
 * everything, and resolveColorRoles walks it once per scheme. Adding a role therefore means adding
 * a row here, and the static_assert enforces that count.
 */
#include "scheme_roles.h"

namespace zuna::theme {
namespace {

using R = ColorRole;

// Names a member of SchemePalettes; paletteOf turns the name into the palette itself.
enum class Palette : uint8_t { Primary, Secondary, Tertiary, Neutral, NeutralVariant, Error };

// One row of the role table: the palette a role reads from, and its tone (0 to 100) in light and
// in dark schemes.
struct RoleTone {
    ColorRole role;
    Palette palette;
    double light;
    double dark;
};

// The tones of the Material Design 3 roles at standard contrast. The
// method's contrast rules (minimum ratios against the background, accents
// kept 10 tones from their containers, backgrounds kept out of the murky
// 50-60 band) never move these tones, whatever the palettes, because they
// depend on tones alone; the theme tests check the ratios on real colours.
// On-container tones are 30 in light schemes, not 10, as the current
// guidelines have it.
constexpr RoleTone kTones[] = {
    {R::Primary, Palette::Primary, 40, 80},
    {R::OnPrimary, Palette::Primary, 100, 20},
    {R::PrimaryContainer, Palette::Primary, 90, 30},
    {R::OnPrimaryContainer, Palette::Primary, 30, 90},
    {R::PrimaryFixed, Palette::Primary, 90, 90},
    {R::PrimaryFixedDim, Palette::Primary, 80, 80},
    {R::OnPrimaryFixed, Palette::Primary, 10, 10},
    {R::OnPrimaryFixedVariant, Palette::Primary, 30, 30},
    {R::Secondary, Palette::Secondary, 40, 80},
    {R::OnSecondary, Palette::Secondary, 100, 20},
    {R::SecondaryContainer, Palette::Secondary, 90, 30},
    {R::OnSecondaryContainer, Palette::Secondary, 30, 90},
    {R::SecondaryFixed, Palette::Secondary, 90, 90},
    {R::SecondaryFixedDim, Palette::Secondary, 80, 80},
    {R::OnSecondaryFixed, Palette::Secondary, 10, 10},
    {R::OnSecondaryFixedVariant, Palette::Secondary, 30, 30},
    {R::Tertiary, Palette::Tertiary, 40, 80},
    {R::OnTertiary, Palette::Tertiary, 100, 20},
    {R::TertiaryContainer, Palette::Tertiary, 90, 30},
    {R::OnTertiaryContainer, Palette::Tertiary, 30, 90},
    {R::TertiaryFixed, Palette::Tertiary, 90, 90},
    {R::TertiaryFixedDim, Palette::Tertiary, 80, 80},
    {R::OnTertiaryFixed, Palette::Tertiary, 10, 10},
    {R::OnTertiaryFixedVariant, Palette::Tertiary, 30, 30},
    {R::Error, Palette::Error, 40, 80},
    {R::OnError, Palette::Error, 100, 20},
    {R::ErrorContainer, Palette::Error, 90, 30},
    {R::OnErrorContainer, Palette::Error, 30, 90},
    {R::OnBackground, Palette::Neutral, 10, 90},
    {R::Surface, Palette::Neutral, 98, 6},
    {R::OnSurface, Palette::Neutral, 10, 90},
    {R::OnSurfaceVariant, Palette::NeutralVariant, 30, 80},
    {R::SurfaceDim, Palette::Neutral, 87, 6},
    {R::SurfaceBright, Palette::Neutral, 98, 24},
    {R::SurfaceContainerLowest, Palette::Neutral, 100, 4},
    {R::SurfaceContainerLow, Palette::Neutral, 96, 10},
    {R::SurfaceContainer, Palette::Neutral, 94, 12},
    {R::SurfaceContainerHigh, Palette::Neutral, 92, 17},
    {R::SurfaceContainerHighest, Palette::Neutral, 90, 22},
    {R::Outline, Palette::NeutralVariant, 50, 60},
    {R::OutlineVariant, Palette::NeutralVariant, 80, 30},
    {R::Shadow, Palette::Neutral, 0, 0},
    {R::Scrim, Palette::Neutral, 0, 0},
    {R::InverseSurface, Palette::Neutral, 20, 90},
    {R::OnInverseSurface, Palette::Neutral, 95, 20},
    {R::InversePrimary, Palette::Primary, 80, 40},
    {R::SurfaceTint, Palette::Primary, 40, 80},
};
// Checks only the row count. With one row per role, every role gets set; a repeated role would
// still compile and leave another role at its default.
static_assert(std::size(kTones) == kColorRoleCount);

// The Error case breaks out to the return after the switch, so every path returns a palette. A
// value outside the enum also lands on the error palette.
const TonalPalette& paletteOf(const SchemePalettes& p, Palette which) {
    switch (which) {
        case Palette::Primary:
            return p.primary;
        case Palette::Secondary:
            return p.secondary;
        case Palette::Tertiary:
            return p.tertiary;
        case Palette::Neutral:
            return p.neutral;
        case Palette::NeutralVariant:
            return p.neutralVariant;
        case Palette::Error:
            break;
    }
    return p.error;
}

}  // namespace

// Only Brightness::Dark selects the dark tones; any other value gets the light ones.
ColorScheme resolveColorRoles(const SchemePalettes& palettes, Brightness brightness) {
    const bool dark = brightness == Brightness::Dark;
    ColorScheme scheme;
    scheme.brightness = brightness;
    for (const RoleTone& t : kTones) {
        // For example, Primary reads the primary palette at tone 40 in a light scheme and 80 in a
        // dark one, and Surface reads the neutral palette at 98 or 6.
        scheme[t.role] = paletteOf(palettes, t.palette).tone(dark ? t.dark : t.light);
    }
    return scheme;
}

}  // namespace zuna::theme
