/*
 * Resolves icon numbers into glyphs by asking a caller-supplied sequence of lookups in order, for
 * a single property value or, through parseWidgetState, for a state map of icons.
 */
#include "icons.h"

#include "record.h"

namespace zuna {

std::optional<IconGlyph> parseIconData(const Value& value,
                                       std::span<const IconGlyphLookup* const> lookups) {
    // Only integers are read; each lookup receives the whole number and picks out the set and
    // index itself.
    if (!value.isInt()) return std::nullopt;
    for (const IconGlyphLookup* lookup : lookups) {
        // The first lookup that answers wins; an empty span gives nothing.
        if (auto glyph = lookup->iconGlyph(value.asInt())) return glyph;
    }
    return std::nullopt;
}

std::optional<IconGlyph> getIconData(const Control& control, std::string_view name,
                                     std::span<const IconGlyphLookup* const> lookups) {
    return parseIconData(propertyValue(control, name), lookups);
}

std::optional<WidgetStateValue<IconGlyph>> parseWidgetStateIcon(
    const Value& value, std::span<const IconGlyphLookup* const> lookups,
    std::optional<IconGlyph> fallback) {
    // The lambda captures lookups by reference, so the span must outlive the parseWidgetState
    // call.
    return parseWidgetState<IconGlyph>(
        value, [&](const Value& v) { return parseIconData(v, lookups); }, std::move(fallback));
}

std::optional<WidgetStateValue<IconGlyph>> getWidgetStateIcon(
    const Control& control, std::string_view name, std::span<const IconGlyphLookup* const> lookups,
    std::optional<IconGlyph> fallback) {
    return parseWidgetStateIcon(propertyValue(control, name), lookups, std::move(fallback));
}

}  // namespace zuna
