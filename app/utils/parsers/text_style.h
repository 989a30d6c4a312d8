#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "color.h"
#include "enums.h"
#include "paint.h"
#include "shadows.h"
#include "theme_lookup.h"
#include "widget_state.h"

namespace zuna {

class Control;
class Value;

struct FontVariation {
    std::string axis;  // four-letter axis tag, such as "wght"
    double value = 0;
    friend bool operator==(const FontVariation&, const FontVariation&) = default;
};

// Bits of TextStyle::decoration; several may combine.
enum TextDecorationLine : uint8_t {
    kUnderline = 1,
    kOverline = 2,
    kLineThrough = 4,
};

// A text style. Every field is optional: an unset field inherits from the
// style it is merged onto (the surrounding text's, the theme's).
struct TextStyle {
    std::optional<Color> color{};
    std::optional<Color> bgcolor{};
    std::optional<double> fontSize{};
    std::optional<int> fontWeight{};  // 100 ... 900
    std::optional<bool> italic{};
    std::optional<double> letterSpacing{};
    std::optional<double> wordSpacing{};
    std::optional<TextBaseline> baseline{};
    std::optional<double> height{};  // line height as a multiple of the font size
    std::optional<Paint> foreground{};
    std::optional<std::vector<BoxShadow>> shadows{};
    std::optional<std::vector<FontVariation>> fontVariations{};
    std::optional<uint8_t> decoration;  // TextDecorationLine bits; 0 is explicitly none
    std::optional<TextDecorationStyle> decorationStyle{};
    std::optional<Color> decorationColor{};
    std::optional<double> decorationThickness{};
    std::optional<TextOverflow> overflow{};
    std::optional<std::string> fontFamily{};
    std::optional<std::vector<std::string>> fontFamilyFallback{};

    // This style with every field that `over` sets taken from `over`.
    TextStyle mergedWith(const TextStyle& over) const;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A font weight name: "normal" (400), "bold" (700), "w100" ... "w900", any case.
std::optional<int> parseFontWeight(std::string_view name);

// A text style record ("size", "weight", "italic", "font_family",
// "font_family_fallback", "height", "decoration", "decoration_style",
// "decoration_color", "decoration_thickness", "color", "bgcolor", "shadow",
// "foreground", "letter_spacing", "word_spacing", "overflow",
// "text_baseline"). Nothing for nil and other kinds.
std::optional<TextStyle> parseTextStyle(const Value& value, const ThemeLookup* theme);
std::optional<TextStyle> getTextStyle(const Control& control, std::string_view name,
                                      const ThemeLookup* theme);

// A style or a state map of styles. A button uses the resolved style as it
// is, without merging it onto the surrounding style.
std::optional<WidgetStateValue<TextStyle>> parseWidgetStateTextStyle(
    const Value& value, const ThemeLookup* theme, std::optional<TextStyle> fallback = std::nullopt);
std::optional<WidgetStateValue<TextStyle>> getWidgetStateTextStyle(
    const Control& control, std::string_view name, const ThemeLookup* theme,
    std::optional<TextStyle> fallback = std::nullopt);

// One of the theme's fifteen named styles ("displayLarge" ... "bodySmall",
// any case); nothing for other names or without a theme.
std::optional<TextThemeSlot> textThemeSlot(std::string_view name);
std::optional<TextStyle> parseTextThemeStyle(const Value& value, const ThemeLookup* theme);

}  // namespace zuna
