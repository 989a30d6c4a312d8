/*
 * Parses text-style records into TextStyle values and merges styles field by field. Each record
 * key fills one optional field, which stays unset when the key is absent or unparseable so that
 * mergedWith can inherit it. A text weight may also add a "wght" font variation. The theme's named
 * styles are resolved by slot through the ThemeLookup.
 */
#include "text_style.h"

#include "colors.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

namespace {

// Overwrites only when the override is set, so an explicit false, 0 or empty list still replaces
// the base value.
template <typename T>
void take(std::optional<T>& field, const std::optional<T>& over) {
    if (over) field = over;
}

// "w" followed by a number also sets the variable-font weight axis, so that
// variable fonts take weights between the named ones too.
std::optional<FontVariation> weightVariation(std::string_view name) {
    // The rest after the prefix goes through parseDouble as a text Value; when it gives no number,
    // there is no variation.
    if (name.size() < 2 || (name[0] != 'w' && name[0] != 'W')) return std::nullopt;
    auto weight = parseDouble(Value(name.substr(1)));
    if (!weight) return std::nullopt;
    return FontVariation{"wght", *weight};
}

std::vector<std::string> familyNames(const Value& list) {
    std::vector<std::string> names;
    // Called only with a list; every element is kept, and non-text ones are kept as their text
    // form.
    for (const Value& element : list.list())
        names.push_back(textOf(element));
    return names;
}

}  // namespace

// Fields are merged one by one, so a field added to TextStyle is not merged unless it is also
// listed here.
TextStyle TextStyle::mergedWith(const TextStyle& over) const {
    TextStyle s = *this;
    take(s.color, over.color);
    take(s.bgcolor, over.bgcolor);
    take(s.fontSize, over.fontSize);
    take(s.fontWeight, over.fontWeight);
    take(s.italic, over.italic);
    take(s.letterSpacing, over.letterSpacing);
    take(s.wordSpacing, over.wordSpacing);
    take(s.baseline, over.baseline);
    take(s.height, over.height);
    take(s.foreground, over.foreground);
    take(s.shadows, over.shadows);
    // An override's variations replace this style's whole list instead of being combined with it.
    take(s.fontVariations, over.fontVariations);
    take(s.decoration, over.decoration);
    take(s.decorationStyle, over.decorationStyle);
    take(s.decorationColor, over.decorationColor);
    take(s.decorationThickness, over.decorationThickness);
    take(s.overflow, over.overflow);
    take(s.fontFamily, over.fontFamily);
    take(s.fontFamilyFallback, over.fontFamilyFallback);
    return s;
}

std::optional<int> parseFontWeight(std::string_view name) {
    // Matching runs on the lowered name: "W500" gives 500, while "w450" and "heavy" give nothing.
    const std::string lower = toLowerAscii(name);
    if (lower == "normal") return 400;
    if (lower == "bold") return 700;
    for (int weight = 100; weight <= 900; weight += 100) {
        if (lower == "w" + std::to_string(weight)) return weight;
    }
    return std::nullopt;
}

std::optional<TextStyle> parseTextStyle(const Value& value, const ThemeLookup* theme) {
    if (!value.isMap()) return std::nullopt;
    auto get = [&](std::string_view key) -> const Value& { return field(value, key); };
    TextStyle s;
    s.fontSize = parseDouble(get("size"));
    // A weight that is not text leaves both fontWeight and fontVariations unset.
    if (const Value& weight = get("weight"); weight.isText()) {
        s.fontWeight = parseFontWeight(weight.text());
        // The whole fontVariations list becomes this single wght entry.
        if (auto variation = weightVariation(weight.text())) s.fontVariations = {{*variation}};
    }
    s.italic = parseBool(get("italic"));  // absent: inherit, which ends at not italic
    // Any value that is not nil is taken as a family name in its text form.
    if (const Value& family = get("font_family"); !family.isNil()) s.fontFamily = textOf(family);
    if (const Value& fallback = get("font_family_fallback"); fallback.isList()) {
        s.fontFamilyFallback = familyNames(fallback);
    }
    s.height = parseDouble(get("height"));
    // Only the three decoration bits are kept. For example, 13 (binary 1101) becomes 5, which is
    // underline plus line-through, and 0 stays as an explicit none.
    if (auto bits = parseInt(get("decoration"))) s.decoration = uint8_t(*bits & 7);
    s.decorationStyle = parseEnum<TextDecorationStyle>(get("decoration_style"));
    s.decorationColor = parseColor(get("decoration_color"), theme);
    s.decorationThickness = parseDouble(get("decoration_thickness"));
    s.color = parseColor(get("color"), theme);
    s.bgcolor = parseColor(get("bgcolor"), theme);
    // Accepts a single shadow record or a list; other kinds leave shadows unset.
    s.shadows = parseBoxShadows(get("shadow"), theme);
    s.foreground = parsePaint(get("foreground"), theme);
    s.letterSpacing = parseDouble(get("letter_spacing"));
    s.wordSpacing = parseDouble(get("word_spacing"));
    s.overflow = parseEnum<TextOverflow>(get("overflow"));
    s.baseline = parseEnum<TextBaseline>(get("text_baseline"));
    return s;
}

std::optional<TextStyle> getTextStyle(const Control& control, std::string_view name,
                                      const ThemeLookup* theme) {
    return parseTextStyle(propertyValue(control, name), theme);
}

std::optional<WidgetStateValue<TextStyle>> parseWidgetStateTextStyle(
    const Value& value, const ThemeLookup* theme, std::optional<TextStyle> fallback) {
    // Each state's value is parsed as a full style record against the same theme.
    return parseWidgetState<TextStyle>(
        value, [&](const Value& v) { return parseTextStyle(v, theme); }, std::move(fallback));
}

std::optional<WidgetStateValue<TextStyle>> getWidgetStateTextStyle(
    const Control& control, std::string_view name, const ThemeLookup* theme,
    std::optional<TextStyle> fallback) {
    return parseWidgetStateTextStyle(propertyValue(control, name), theme, std::move(fallback));
}

std::optional<TextThemeSlot> textThemeSlot(std::string_view name) {
    // The order must match TextThemeSlot, because a name's index is cast to the enum; the
    // static_assert checks only the count.
    static constexpr std::string_view kSlots[] = {
        "displayLarge",  "displayMedium", "displaySmall", "headlineLarge", "headlineMedium",
        "headlineSmall", "titleLarge",    "titleMedium",  "titleSmall",    "labelLarge",
        "labelMedium",   "labelSmall",    "bodyLarge",    "bodyMedium",    "bodySmall",
    };
    static_assert(std::size(kSlots) == static_cast<size_t>(TextThemeSlot::BodySmall) + 1);
    auto i = enumIndex(kSlots, name);
    if (!i) return std::nullopt;
    return static_cast<TextThemeSlot>(*i);
}

std::optional<TextStyle> parseTextThemeStyle(const Value& value, const ThemeLookup* theme) {
    if (!theme || !value.isText()) return std::nullopt;
    auto slot = textThemeSlot(value.text());
    if (!slot) return std::nullopt;
    const TextStyle* style = theme->textThemeStyle(*slot);
    if (!style) return std::nullopt;
    // The theme's style is returned by value, so the caller gets its own copy.
    return *style;
}

}  // namespace zuna
