/*
 * Builds the Material Design 3 type scale and overlays a text-theme record on it. One table,
 * kSlots, serves all three functions: its rows give the default metrics, its keys the record
 * names, and its positions the TextThemeSlot values.
 */
#include "text_theme.h"

#include "models/value.h"
#include "utils/parsers/record.h"

namespace zuna::theme {
namespace {

// Sizes, line heights and letter spacing are in logical pixels; weight is a number such as 400 or
// 500.
struct Slot {
    std::string_view key;
    double size;
    double lineHeight;
    int weight;
    double letterSpacing;
};

// In TextThemeSlot order: the published Material Design 3 type scale
// (sizes, line heights and tracking in logical pixels).
constexpr Slot kSlots[] = {
    {"display_large", 57, 64, 400, -0.25}, {"display_medium", 45, 52, 400, 0},
    {"display_small", 36, 44, 400, 0},     {"headline_large", 32, 40, 400, 0},
    {"headline_medium", 28, 36, 400, 0},   {"headline_small", 24, 32, 400, 0},
    {"title_large", 22, 28, 400, 0},       {"title_medium", 16, 24, 500, 0.15},
    {"title_small", 14, 20, 500, 0.1},     {"label_large", 14, 20, 500, 0.1},
    {"label_medium", 12, 16, 500, 0.5},    {"label_small", 11, 16, 500, 0.5},
    {"body_large", 16, 24, 400, 0.5},      {"body_medium", 14, 20, 400, 0.25},
    {"body_small", 12, 16, 400, 0.4},
};
static_assert(std::size(kSlots) == kTextThemeSlotCount);

}  // namespace

TextTheme materialTextTheme(Color color, const std::optional<std::string>& fontFamily) {
    TextTheme theme;
    for (int i = 0; i < kTextThemeSlotCount; ++i) {
        const Slot& s = kSlots[i];
        TextStyle& style = theme[i];
        style.color = color;
        style.fontSize = s.size;
        // TextStyle height is a multiple of the font size. For display_large it is 64 / 57, about
        // 1.12.
        style.height = s.lineHeight / s.size;
        style.fontWeight = s.weight;
        style.letterSpacing = s.letterSpacing;
        style.fontFamily = fontFamily;
    }
    return theme;
}

// Searches linearly and matches keys exactly, so letter case matters. The matching row's index
// becomes the slot.
std::optional<TextThemeSlot> textThemeSlotFromKey(std::string_view key) {
    for (int i = 0; i < kTextThemeSlotCount; ++i) {
        if (kSlots[i].key == key) return TextThemeSlot(i);
    }
    return std::nullopt;
}

// A record that is not a map returns base unchanged. Non-text and unknown keys are skipped, and a
// style that fails to parse leaves the base style in its slot.
TextTheme parseTextTheme(const Value& record, const ThemeLookup* colorsFrom, TextTheme base) {
    if (!record.isMap()) return base;
    for (const auto& [key, value] : record.map()) {
        if (!key.isText()) continue;
        const auto slot = textThemeSlotFromKey(key.text());
        if (!slot) continue;
        if (auto style = parseTextStyle(value, colorsFrom)) base[size_t(*slot)] = std::move(*style);
    }
    return base;
}

}  // namespace zuna::theme
