#pragma once

#include <optional>

#include "color.h"

namespace zuna {

struct TextStyle;

// The colour-scheme roles that colour names can reach. OnBackground has no
// colour name of its own; the outline roles fall back to it. Scrim stays last:
// the theme sizes its role tables by it.
enum class ColorRole {
    Primary,
    OnPrimary,
    PrimaryContainer,
    OnPrimaryContainer,
    PrimaryFixed,
    PrimaryFixedDim,
    OnPrimaryFixed,
    OnPrimaryFixedVariant,
    InversePrimary,
    SurfaceTint,
    Secondary,
    OnSecondary,
    SecondaryContainer,
    OnSecondaryContainer,
    SecondaryFixed,
    SecondaryFixedDim,
    OnSecondaryFixed,
    OnSecondaryFixedVariant,
    Tertiary,
    OnTertiary,
    TertiaryContainer,
    OnTertiaryContainer,
    TertiaryFixed,
    TertiaryFixedDim,
    OnTertiaryFixed,
    OnTertiaryFixedVariant,
    Error,
    OnError,
    ErrorContainer,
    OnErrorContainer,
    Surface,
    OnSurface,
    SurfaceBright,
    SurfaceDim,
    SurfaceContainer,
    SurfaceContainerHigh,
    SurfaceContainerHighest,
    SurfaceContainerLow,
    SurfaceContainerLowest,
    OnSurfaceVariant,
    InverseSurface,
    OnInverseSurface,
    OnBackground,
    Outline,
    OutlineVariant,
    Shadow,
    Scrim,
};

// The fifteen named text styles of a theme.
enum class TextThemeSlot {
    DisplayLarge,
    DisplayMedium,
    DisplaySmall,
    HeadlineLarge,
    HeadlineMedium,
    HeadlineSmall,
    TitleLarge,
    TitleMedium,
    TitleSmall,
    LabelLarge,
    LabelMedium,
    LabelSmall,
    BodyLarge,
    BodyMedium,
    BodySmall,
};

// What the parsers need from the theme in force. The theme record implements
// it; parsers take a `const ThemeLookup*` that is null where no theme is in
// force (colour names then reach only the fixed palettes).
//
// The theme answers with what its colour scheme actually holds: a role the
// scheme leaves unset is nothing, and the parsers apply the role fallbacks
// themselves (resolveThemeColor in theme_colors.h), so that every reader of a
// colour name sees the same fallback rules.
class ThemeLookup {
public:
    virtual ~ThemeLookup() = default;

    // The scheme's colour for the role, or nothing when the scheme leaves it unset.
    virtual std::optional<Color> schemeColor(ColorRole role) const = 0;

    // The theme's text style for the slot, or null when it has none. The
    // pointer stays valid as long as the theme.
    virtual const TextStyle* textThemeStyle(TextThemeSlot slot) const = 0;
};

}  // namespace zuna
