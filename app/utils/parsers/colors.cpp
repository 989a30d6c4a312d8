/*
 * Turns colour text into a Color. After a "#" or "0x", the rest is read as 3, 4, 6 or 8 hex
 * digits; anything else is read as a name of letters with an optional numeric shade. A name is
 * tried against the theme's roles (when a ThemeLookup is given), then plain colours, primary
 * swatches, system colours and accent swatches, and the first match wins. An optional ",opacity"
 * after the colour then replaces its alpha. parseColor and getColor feed Values and control
 * properties into colorFromString, and the widget-state variants hand parseColor to
 * parseWidgetState for each entry.
 */
#include "colors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "color_palette.h"
#include "models/value.h"
#include "numbers.h"
#include "record.h"
#include "theme_colors.h"

namespace zuna {

namespace {

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::optional<Color> fromHex(std::string_view digits) {
    std::string text;
    // Shorthand forms double each digit, so a four-digit "8f0a" becomes eight digits with alpha
    // 0x88. Any other length is taken unchanged.
    if (digits.size() == 3 || digits.size() == 4) {
        for (char c : digits)
            text.append(2, c);  // "f0a" is "ff00aa"
    } else {
        text = digits;
    }
    // Six digits carry no alpha, so "ff" is put in front to make the colour opaque: "336699" reads
    // as 0xff336699. Lengths other than 3, 4, 6 and 8, including empty text, fail on the next
    // line.
    if (text.size() == 6) text.insert(0, "ff");
    if (text.size() != 8) return std::nullopt;
    // std::from_chars stops at the first non-hex character and would parse only a prefix, so every
    // character is checked first.
    for (char c : text) {
        if (!isHexDigit(c)) return std::nullopt;
    }
    uint32_t argb = 0;
    // Eight checked hex digits always fit in uint32_t, so the result code is not inspected.
    std::from_chars(text.data(), text.data() + text.size(), argb, 16);
    return Color::fromArgb(argb);
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<Color> fromName(std::string_view text, const ThemeLookup* theme) {
    // Letters, then optional digits (the shade): "blue", "blue200", "white54".
    size_t letters = 0;
    while (letters < text.size() && isAsciiLetter(text[letters]))
        ++letters;
    // Text that starts with a digit, or is empty, names no colour.
    if (letters == 0) return std::nullopt;
    // Anything but digits after the letters fails, so "blue2x" or "blue 200" gives nothing.
    for (size_t i = letters; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i])) return std::nullopt;
    }
    // Lowercasing lets names match in any case. name is the letters alone, while whole keeps the
    // shade digits.
    const std::string whole = toLowerAscii(text);
    const std::string_view name = std::string_view(whole).substr(0, letters);
    int64_t shade = 0;
    if (letters < whole.size()) {
        const char* digits = whole.data() + letters;
        // A shade too long to be a number is no known shade, like 123.
        if (std::from_chars(digits, whole.data() + whole.size(), shade).ec != std::errc())
            shade = 0;
    }

    // A theme role wins only when a theme is given and resolves the role. Otherwise the lookup
    // falls through to the fixed colours.
    if (theme) {
        if (auto role = themeColorRole(name)) {
            if (auto color = resolveThemeColor(*theme, *role)) return color;
        }
    }
    // plainColor and systemColor get the whole lowercased text, digits included. The swatch
    // lookups get the letters and the shade apart, with shade 0 when no digits follow.
    if (auto c = plainColor(whole)) return c;
    if (auto c = primarySwatchColor(name, shade)) return c;
    if (auto c = systemColor(whole)) return c;
    return accentSwatchColor(name, shade);
}

}  // namespace

std::optional<Color> colorFromString(std::string_view text, const ThemeLookup* theme) {
    // With no comma, find gives npos and substr keeps the whole text as the colour part.
    const size_t comma = text.find(',');
    const std::string_view colorPart = trimAscii(text.substr(0, comma));

    std::optional<Color> color;
    if (colorPart.starts_with('#')) {
        color = fromHex(colorPart.substr(1));
    } else if (colorPart.starts_with("0x")) {
        color = fromHex(colorPart.substr(2));
    } else {
        color = fromName(colorPart, theme);
    }
    // A colour that fails to parse is returned as nothing even when an opacity follows.
    if (!color || comma == std::string_view::npos) return color;

    // The opacity replaces the alpha rather than scaling it.
    const std::string_view opacityPart = text.substr(comma + 1);
    // Only the text up to a further comma is read, so "red,0.5,x" uses 0.5.
    std::optional<double> opacity =
        parseDouble(Value(opacityPart.substr(0, opacityPart.find(','))));
    // A missing, unparsable or NaN opacity leaves the colour fully opaque.
    if (!opacity || std::isnan(*opacity)) opacity = 1.0;
    // Out-of-range opacities are clamped: "red,2" gives alpha 1 and "red,-1" gives 0.
    return color->withAlpha(std::clamp(*opacity, 0.0, 1.0));
}

std::optional<Color> parseColor(const Value& value, const ThemeLookup* theme) {
    if (value.isNil()) return std::nullopt;
    const std::string text = textOf(value);
    // Nil and empty text are turned away before any parsing.
    if (text.empty()) return std::nullopt;
    return colorFromString(text, theme);
}

std::optional<Color> getColor(const Control& control, std::string_view name,
                              const ThemeLookup* theme) {
    return parseColor(propertyValue(control, name), theme);
}

Color getColor(const Control& control, std::string_view name, const ThemeLookup* theme,
               Color defaultValue) {
    return getColor(control, name, theme).value_or(defaultValue);
}

std::optional<WidgetStateValue<Color>> parseWidgetStateColor(const Value& value,
                                                             const ThemeLookup* theme,
                                                             std::optional<Color> fallback) {
    return parseWidgetState<Color>(
        value, [theme](const Value& v) { return parseColor(v, theme); }, fallback);
}

std::optional<WidgetStateValue<Color>> getWidgetStateColor(const Control& control,
                                                           std::string_view name,
                                                           const ThemeLookup* theme,
                                                           std::optional<Color> fallback) {
    return parseWidgetStateColor(propertyValue(control, name), theme, fallback);
}

}  // namespace zuna
