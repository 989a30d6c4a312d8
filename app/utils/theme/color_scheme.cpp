/*
 * Names the colour roles and builds a full colour scheme from a single seed colour. kNames pairs
 * each ColorRole with a snake_case name and is checked at compile time to hold kColorRoleCount
 * entries in enum order, which lets colorRoleName index it directly. colorRoleFromName searches
 * the same table by name. colorSchemeFromSeed chains hctFromArgb, tonalSpotPalettes and
 * resolveColorRoles, so the seed picks the palettes and the brightness picks how the roles are
 * resolved.
 */
#include "color_scheme.h"

#include "hct.h"
#include "scheme_palettes.h"
#include "scheme_roles.h"

namespace zuna::theme {
namespace {

struct RoleName {
    ColorRole role;
    std::string_view name;
};

constexpr RoleName kNames[] = {
    {ColorRole::Primary, "primary"},
    {ColorRole::OnPrimary, "on_primary"},
    {ColorRole::PrimaryContainer, "primary_container"},
    {ColorRole::OnPrimaryContainer, "on_primary_container"},
    {ColorRole::PrimaryFixed, "primary_fixed"},
    {ColorRole::PrimaryFixedDim, "primary_fixed_dim"},
    {ColorRole::OnPrimaryFixed, "on_primary_fixed"},
    {ColorRole::OnPrimaryFixedVariant, "on_primary_fixed_variant"},
    {ColorRole::InversePrimary, "inverse_primary"},
    {ColorRole::SurfaceTint, "surface_tint"},
    {ColorRole::Secondary, "secondary"},
    {ColorRole::OnSecondary, "on_secondary"},
    {ColorRole::SecondaryContainer, "secondary_container"},
    {ColorRole::OnSecondaryContainer, "on_secondary_container"},
    {ColorRole::SecondaryFixed, "secondary_fixed"},
    {ColorRole::SecondaryFixedDim, "secondary_fixed_dim"},
    {ColorRole::OnSecondaryFixed, "on_secondary_fixed"},
    {ColorRole::OnSecondaryFixedVariant, "on_secondary_fixed_variant"},
    {ColorRole::Tertiary, "tertiary"},
    {ColorRole::OnTertiary, "on_tertiary"},
    {ColorRole::TertiaryContainer, "tertiary_container"},
    {ColorRole::OnTertiaryContainer, "on_tertiary_container"},
    {ColorRole::TertiaryFixed, "tertiary_fixed"},
    {ColorRole::TertiaryFixedDim, "tertiary_fixed_dim"},
    {ColorRole::OnTertiaryFixed, "on_tertiary_fixed"},
    {ColorRole::OnTertiaryFixedVariant, "on_tertiary_fixed_variant"},
    {ColorRole::Error, "error"},
    {ColorRole::OnError, "on_error"},
    {ColorRole::ErrorContainer, "error_container"},
    {ColorRole::OnErrorContainer, "on_error_container"},
    {ColorRole::Surface, "surface"},
    {ColorRole::OnSurface, "on_surface"},
    {ColorRole::SurfaceBright, "surface_bright"},
    {ColorRole::SurfaceDim, "surface_dim"},
    {ColorRole::SurfaceContainer, "surface_container"},
    {ColorRole::SurfaceContainerHigh, "surface_container_high"},
    {ColorRole::SurfaceContainerHighest, "surface_container_highest"},
    {ColorRole::SurfaceContainerLow, "surface_container_low"},
    {ColorRole::SurfaceContainerLowest, "surface_container_lowest"},
    {ColorRole::OnSurfaceVariant, "on_surface_variant"},
    {ColorRole::InverseSurface, "inverse_surface"},
    {ColorRole::OnInverseSurface, "on_inverse_surface"},
    {ColorRole::OnBackground, "on_background"},
    {ColorRole::Outline, "outline"},
    {ColorRole::OutlineVariant, "outline_variant"},
    {ColorRole::Shadow, "shadow"},
    {ColorRole::Scrim, "scrim"},
};
// Stops the build when a role is added or removed without a matching change to the table.
static_assert(std::size(kNames) == kColorRoleCount);

// Listed in role order, so that a role's name is found at its position.
constexpr bool inRoleOrder() {
    // Run by the compiler inside the static_assert below; swapping two entries fails at the first
    // index whose role does not match its position.
    for (int i = 0; i < kColorRoleCount; ++i) {
        if (int(kNames[i].role) != i) return false;
    }
    return true;
}
static_assert(inRoleOrder());

}  // namespace

std::string_view colorRoleName(ColorRole role) {
    // Indexes directly by the role's value, which the compile-time order check makes valid for
    // every declared role.
    return kNames[size_t(role)].name;
}

std::optional<ColorRole> colorRoleFromName(std::string_view name) {
    // The match is exact and case-sensitive: "on_primary" is found, but "onPrimary" and
    // "ON_PRIMARY" give nothing.
    for (int i = 0; i < kColorRoleCount; ++i) {
        if (kNames[i].name == name) return kNames[i].role;
    }
    return std::nullopt;
}

ColorScheme colorSchemeFromSeed(Argb seed, Brightness brightness) {
    // The palettes are built from the seed alone, before brightness is used, so both brightnesses
    // share them and differ only in how resolveColorRoles maps roles onto them.
    return resolveColorRoles(tonalSpotPalettes(hctFromArgb(seed)), brightness);
}

}  // namespace zuna::theme
