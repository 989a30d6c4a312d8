/*
 * Maps colour role names to ColorRole values and resolves a role against a theme's colour scheme.
 * One table gives each role its lower-case name and what the role reads when it is unset.
 * Resolution follows that chain of fallback roles until the scheme has a colour. If none does, the
 * result is opaque black for shadow and scrim, and nothing for the other roles.
 */
#include "theme_colors.h"

#include <array>

#include "record.h"

namespace zuna {

namespace {

using R = ColorRole;

struct RoleEntry {
    std::string_view name;  // lower case; empty for roles without a colour name
    ColorRole role;
    // What an unset role reads instead: another role, opaque black, or nothing.
    std::optional<ColorRole> fallback;
    // Checked only after the scheme lookup fails, so a scheme that sets the role still wins; set
    // only for shadow and scrim.
    bool fallsBackToBlack = false;
};

// An empty fallback ends a chain. A lookup that reaches such a role and finds no colour gives
// nothing, unless the role falls back to black.
constexpr std::optional<ColorRole> kAlwaysSet;

// themeColorRole and entryFor both take the first match, so each name and each role should appear
// once. For example, an unset outline reads on-background, which is unset in turn and reads
// on-surface; if that is unset too, the result is nothing.
constexpr RoleEntry kRoles[] = {
    {"primary", R::Primary, kAlwaysSet},
    {"onprimary", R::OnPrimary, kAlwaysSet},
    {"secondary", R::Secondary, kAlwaysSet},
    {"onsecondary", R::OnSecondary, kAlwaysSet},
    {"error", R::Error, kAlwaysSet},
    {"onerror", R::OnError, kAlwaysSet},
    {"surface", R::Surface, kAlwaysSet},
    {"onsurface", R::OnSurface, kAlwaysSet},
    {"primarycontainer", R::PrimaryContainer, R::Primary},
    {"primaryfixed", R::PrimaryFixed, R::Primary},
    {"primaryfixeddim", R::PrimaryFixedDim, R::Primary},
    {"surfacetint", R::SurfaceTint, R::Primary},
    {"onprimarycontainer", R::OnPrimaryContainer, R::OnPrimary},
    {"onprimaryfixed", R::OnPrimaryFixed, R::OnPrimary},
    {"onprimaryfixedvariant", R::OnPrimaryFixedVariant, R::OnPrimary},
    {"inverseprimary", R::InversePrimary, R::OnPrimary},
    {"secondarycontainer", R::SecondaryContainer, R::Secondary},
    {"secondaryfixed", R::SecondaryFixed, R::Secondary},
    {"secondaryfixeddim", R::SecondaryFixedDim, R::Secondary},
    {"tertiary", R::Tertiary, R::Secondary},
    {"onsecondarycontainer", R::OnSecondaryContainer, R::OnSecondary},
    {"onsecondaryfixed", R::OnSecondaryFixed, R::OnSecondary},
    {"onsecondaryfixedvariant", R::OnSecondaryFixedVariant, R::OnSecondary},
    {"ontertiary", R::OnTertiary, R::OnSecondary},
    {"tertiarycontainer", R::TertiaryContainer, R::Tertiary},
    {"tertiaryfixed", R::TertiaryFixed, R::Tertiary},
    {"tertiaryfixeddim", R::TertiaryFixedDim, R::Tertiary},
    {"ontertiarycontainer", R::OnTertiaryContainer, R::OnTertiary},
    {"ontertiaryfixed", R::OnTertiaryFixed, R::OnTertiary},
    {"ontertiaryfixedvariant", R::OnTertiaryFixedVariant, R::OnTertiary},
    {"errorcontainer", R::ErrorContainer, R::Error},
    {"onerrorcontainer", R::OnErrorContainer, R::OnError},
    {"surfacebright", R::SurfaceBright, R::Surface},
    {"surfacedim", R::SurfaceDim, R::Surface},
    {"surfacecontainer", R::SurfaceContainer, R::Surface},
    {"surfacecontainerhigh", R::SurfaceContainerHigh, R::Surface},
    {"surfacecontainerlow", R::SurfaceContainerLow, R::Surface},
    {"surfacecontainerlowest", R::SurfaceContainerLowest, R::Surface},
    {"surfacecontainerhighest", R::SurfaceContainerHighest, R::Surface},
    {"outline", R::Outline, R::OnBackground},
    {"outlinevariant", R::OutlineVariant, R::OnBackground},
    {"shadow", R::Shadow, kAlwaysSet, true},
    {"scrim", R::Scrim, kAlwaysSet, true},
    {"onsurfacevariant", R::OnSurfaceVariant, R::OnSurface},
    {"inversesurface", R::InverseSurface, R::OnSurface},
    {"oninversesurface", R::OnInverseSurface, R::Surface},
    // Reached only as a fallback. A scheme without it reads on-surface, the
    // colour that on-background stood for before the roles were split.
    {"", R::OnBackground, R::OnSurface},
};

// A linear scan; a role that is not in the table gives nothing.
const RoleEntry* entryFor(ColorRole role) {
    for (const RoleEntry& e : kRoles) {
        if (e.role == role) return &e;
    }
    return nullptr;
}

}  // namespace

std::optional<ColorRole> themeColorRole(std::string_view name) {
    // Without this check, an empty name would match the nameless on-background entry, which is
    // meant to be reached only as a fallback.
    if (name.empty()) return std::nullopt;
    // Lowering the input lets "surfaceContainerHigh" and "SURFACECONTAINERHIGH" both match the
    // table's lower-case names.
    const std::string lower = toLowerAscii(name);
    for (const RoleEntry& e : kRoles) {
        if (e.name == lower) return e.role;
    }
    return std::nullopt;
}

std::optional<Color> resolveThemeColor(const ThemeLookup& theme, ColorRole role) {
    // Every chain ends at a role that is always set, so this is at most three steps.
    for (const RoleEntry* e = entryFor(role); e;
         e = e->fallback ? entryFor(*e->fallback) : nullptr) {
        // The scheme's own colour for the current role comes before any fallback, so a set
        // tertiary is used as it is.
        if (auto color = theme.schemeColor(e->role)) return color;
        if (e->fallsBackToBlack) return Color::fromArgb(0xff000000);
    }
    // Reached when the chain ends on an unset role without the black flag, or when the role is not
    // in the table.
    return std::nullopt;
}

}  // namespace zuna
