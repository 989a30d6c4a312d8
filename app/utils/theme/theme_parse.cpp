/*
 * Builds a shared Theme from a theme record. Without a parent, a base theme is first seeded from
 * the record's seed colour, font family and Material 3 flag. Any "color_scheme" roles are then
 * overlaid, and every other recognised key overrides a copy of that base. Colour names in the
 * record are looked up in the base theme, not in the theme being built. themeForSubtree picks the
 * light or dark record from the control's mode and brightness, and decides whether to adjust the
 * theme in force or start afresh; the other public functions are thin wrappers over parseTheme.
 */
#include "theme_parse.h"

#include "component_theme_parse.h"
#include "models/value.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"
#include "utils/parsers/record.h"

namespace zuna::theme {
namespace {

ThemePtr seededTheme(const Value& record, Brightness brightness) {
    // No theme is in force yet, so the seed cannot name a theme colour.
    const auto seedColor = parseColor(field(record, "color_scheme_seed"));
    // A seed that is absent or does not parse falls back to kDefaultSeed.
    const Argb seed = seedColor ? seedColor->toArgb() : kDefaultSeed;
    std::optional<std::string> fontFamily;
    // Only a text value sets the font family; any other value leaves it unset.
    if (const Value& font = field(record, "font_family"); font.isText()) {
        fontFamily = std::string(font.text());
    }
    // The second argument is the fallback, so Material 3 is on unless the record says otherwise.
    const bool useMaterial3 = parseBool(field(record, "use_material3"), true);
    return themeFromScheme(colorSchemeFromSeed(seed, brightness), fontFamily, useMaterial3);
}

// The base scheme with the roles that the "color_scheme" record names.
ColorScheme overlayRoles(ColorScheme scheme, const Value& roles, const Theme& base) {
    // A roles value that is not a map leaves the scheme exactly as given.
    if (!roles.isMap()) return scheme;
    for (const auto& [key, value] : roles.map()) {
        // Keys that are not text, and names colorRoleFromName does not know, are skipped rather
        // than raising.
        if (!key.isText()) continue;
        const auto role = colorRoleFromName(key.text());
        if (!role) continue;
        // A role whose colour does not parse keeps its base value; names in the colour are
        // resolved against the base theme.
        if (auto color = parseColor(value, &base)) scheme[*role] = color->toArgb();
    }
    return scheme;
}

}  // namespace

ThemePtr parseTheme(const Value& record, const AssetLocation& assets, Brightness brightness,
                    const ThemePtr& parent) {
    // With a parent, the record's seed keys are ignored and the parent is the base.
    const ThemePtr base = parent ? parent : seededTheme(record, brightness);
    // A non-map record returns the base itself, shared with the caller, not a copy.
    if (!record.isMap()) return base;
    const Map& keys = record.map();

    std::shared_ptr<Theme> theme;
    if (const Value* roles = keys.find("color_scheme")) {
        const ColorScheme scheme = overlayRoles(base->colorScheme, *roles, *base);
        // Under a parent only the scheme is replaced; the parent's other colours and text styles
        // are kept unchanged.
        if (parent) {
            theme = std::make_shared<Theme>(*base);
            theme->colorScheme = scheme;
        } else {
            // Starting afresh, the general colours and text styles follow
            // the final scheme, as they would for a scheme given whole.
            theme = themeFromScheme(scheme, base->fontFamily, base->useMaterial3);
        }
        // In both branches the Shadow general colour is set from the final scheme, so an overlaid
        // shadow role carries through.
        theme->colors[size_t(ThemeColor::Shadow)] = theme->scheme(ColorRole::Shadow);
    } else {
        // A copy, so the overrides below never modify the parent or seeded theme that others may
        // share.
        theme = std::make_shared<Theme>(*base);
    }

    // Colour names in the values below resolve against the base, so a text style naming a role
    // gets the base's colour even if this record's color_scheme changed that role.
    const ThemeLookup* colorsFrom = base.get();
    theme->textTheme = parseTextTheme(field(record, "text_theme"), colorsFrom, theme->textTheme);
    theme->primaryTextTheme =
        parseTextTheme(field(record, "primary_text_theme"), colorsFrom, theme->primaryTextTheme);
    // The current density is passed as the fallback, so it stays when the key gives no usable
    // value.
    theme->visualDensity = parseEnum(field(record, "visual_density"), theme->visualDensity);
    // Only a map replaces the page transitions, and it replaces them whole.
    if (const Value& transitions = field(record, "page_transitions"); transitions.isMap()) {
        theme->pageTransitions = parsePageTransitions(transitions);
    }
    if (const Value& overlay = field(record, "system_overlay_style"); overlay.isMap()) {
        theme->systemOverlayStyle = parseSystemOverlayStyle(overlay, colorsFrom, theme->brightness);
    }
    // A general colour with an empty key cannot be set from a record; the others keep their value
    // unless their key parses as a colour.
    for (int i = 0; i < kThemeColorCount; ++i) {
        const std::string_view key = themeColorKey(ThemeColor(i));
        if (key.empty()) continue;
        if (auto color = parseColor(field(record, key), colorsFrom)) theme->colors[i] = *color;
    }
    // Component themes start from the current ones and resolve their values with the base and the
    // asset location.
    theme->components = parseComponentThemes(keys, RecordContext{base, assets}, theme->components);
    // Runs last, on the finished theme, so the Cupertino theme reflects every override above.
    theme->cupertino = fixCupertinoTheme(*theme);
    return theme;
}

ThemePtr getTheme(const Control& control, std::string_view key, const AssetLocation& assets,
                  Brightness brightness, const ThemePtr& parent) {
    return parseTheme(propertyValue(control, key), assets, brightness, parent);
}

std::optional<ThemeMode> getThemeMode(const Control& control) {
    return parseEnum<ThemeMode>(propertyValue(control, "theme_mode"));
}

CupertinoTheme parseCupertinoTheme(const Value& record, const AssetLocation& assets,
                                   Brightness brightness) {
    // Always parses afresh without a parent and keeps only the Cupertino part.
    return parseTheme(record, assets, brightness)->cupertino;
}

ThemePtr themeForSubtree(const Control& control, const ThemePtr& inForce,
                         Brightness platformBrightness, const AssetLocation& assets) {
    const Value light = propertyValue(control, "theme");
    const Value dark = propertyValue(control, "dark_theme");
    const std::optional<ThemeMode> mode = getThemeMode(control);
    // A null result tells the caller to leave the theme in force alone.
    if (light.isNil() && dark.isNil() && !mode) return nullptr;

    // Without a mode, the theme in force decides the brightness, or light when there is none; a
    // mode overrides it below.
    Brightness brightness = inForce ? inForce->brightness : Brightness::Light;
    if (mode == ThemeMode::Light) brightness = Brightness::Light;
    if (mode == ThemeMode::Dark) brightness = Brightness::Dark;
    if (mode == ThemeMode::System) brightness = platformBrightness;
    // Example: mode "system" with a dark platform selects the "dark_theme" record and builds it in
    // Dark.
    const Value& record = brightness == Brightness::Dark ? dark : light;
    // A mode starts afresh with no parent; without one the record adjusts inForce, and if inForce
    // is null the record is seeded too.
    return parseTheme(record, assets, brightness, mode ? nullptr : inForce);
}

}  // namespace zuna::theme
