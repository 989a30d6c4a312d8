/*
 * Looks up colours by lower-case name in four constant tables: plain whites and blacks, primary
 * swatches, accent swatches and system colours. Two templates do every look-up: byName scans a
 * table of name and ARGB pairs for an exact match, and byShade finds a swatch by name and then the
 * shade's position in a parallel list of shade numbers, falling back to the swatch's primary
 * entry. A stored 32-bit value becomes a Color through Color::fromArgb only when it is found.
 */
#include "color_palette.h"

namespace zuna {

namespace {

// Plain constant tables: nothing to build at start-up, and a linear scan of a
// few dozen short names costs less than hashing.

struct NamedColor {
    // Compared whole with ==, so the match is case-sensitive and the caller has to lower-case the
    // text first.
    std::string_view name;
    uint32_t argb;
};

// Since byName compares whole names, "white" listed after "white70" never catches the longer
// names; order matters only if a name were listed twice.
constexpr NamedColor kPlainColors[] = {
    {"white10", 0x1AFFFFFF}, {"white12", 0x1FFFFFFF},     {"white24", 0x3DFFFFFF},
    {"white30", 0x4DFFFFFF}, {"white38", 0x62FFFFFF},     {"white54", 0x8AFFFFFF},
    {"white60", 0x99FFFFFF}, {"white70", 0xB3FFFFFF},     {"white", 0xFFFFFFFF},
    {"black12", 0x1F000000}, {"black26", 0x42000000},     {"black38", 0x61000000},
    {"black45", 0x73000000}, {"black54", 0x8A000000},     {"black87", 0xDD000000},
    {"black", 0xFF000000},   {"transparent", 0x00000000},
};

// These numbers give each swatch's shades array its meaning: index i holds shade kSwatchShades[i],
// so this list must keep the length of Swatch::shades.
constexpr int kSwatchShades[] = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
// Used when the shade matches no listed number, e.g. shade 550 on "red" gives the sixth entry of
// red's row.
constexpr int kPrimaryShadeIndex = 5;  // 500

struct Swatch {
    std::string_view name;
    uint32_t shades[10];  // in the order of kSwatchShades
};

// Each row's ten values follow the order of kSwatchShades; byShade stops at the first row whose
// name matches, so a repeated name would be unreachable.
constexpr Swatch kPrimarySwatches[] = {
    {"red",
     {0xFFFFEBEE, 0xFFFFCDD2, 0xFFEF9A9A, 0xFFE57373, 0xFFEF5350, 0xFFF44336, 0xFFE53935,
      0xFFD32F2F, 0xFFC62828, 0xFFB71C1C}},
    {"pink",
     {0xFFFCE4EC, 0xFFF8BBD0, 0xFFF48FB1, 0xFFF06292, 0xFFEC407A, 0xFFE91E63, 0xFFD81B60,
      0xFFC2185B, 0xFFAD1457, 0xFF880E4F}},
    {"purple",
     {0xFFF3E5F5, 0xFFE1BEE7, 0xFFCE93D8, 0xFFBA68C8, 0xFFAB47BC, 0xFF9C27B0, 0xFF8E24AA,
      0xFF7B1FA2, 0xFF6A1B9A, 0xFF4A148C}},
    {"deeppurple",
     {0xFFEDE7F6, 0xFFD1C4E9, 0xFFB39DDB, 0xFF9575CD, 0xFF7E57C2, 0xFF673AB7, 0xFF5E35B1,
      0xFF512DA8, 0xFF4527A0, 0xFF311B92}},
    {"indigo",
     {0xFFE8EAF6, 0xFFC5CAE9, 0xFF9FA8DA, 0xFF7986CB, 0xFF5C6BC0, 0xFF3F51B5, 0xFF3949AB,
      0xFF303F9F, 0xFF283593, 0xFF1A237E}},
    {"blue",
     {0xFFE3F2FD, 0xFFBBDEFB, 0xFF90CAF9, 0xFF64B5F6, 0xFF42A5F5, 0xFF2196F3, 0xFF1E88E5,
      0xFF1976D2, 0xFF1565C0, 0xFF0D47A1}},
    {"lightblue",
     {0xFFE1F5FE, 0xFFB3E5FC, 0xFF81D4FA, 0xFF4FC3F7, 0xFF29B6F6, 0xFF03A9F4, 0xFF039BE5,
      0xFF0288D1, 0xFF0277BD, 0xFF01579B}},
    {"cyan",
     {0xFFE0F7FA, 0xFFB2EBF2, 0xFF80DEEA, 0xFF4DD0E1, 0xFF26C6DA, 0xFF00BCD4, 0xFF00ACC1,
      0xFF0097A7, 0xFF00838F, 0xFF006064}},
    {"teal",
     {0xFFE0F2F1, 0xFFB2DFDB, 0xFF80CBC4, 0xFF4DB6AC, 0xFF26A69A, 0xFF009688, 0xFF00897B,
      0xFF00796B, 0xFF00695C, 0xFF004D40}},
    {"green",
     {0xFFE8F5E9, 0xFFC8E6C9, 0xFFA5D6A7, 0xFF81C784, 0xFF66BB6A, 0xFF4CAF50, 0xFF43A047,
      0xFF388E3C, 0xFF2E7D32, 0xFF1B5E20}},
    {"lightgreen",
     {0xFFF1F8E9, 0xFFDCEDC8, 0xFFC5E1A5, 0xFFAED581, 0xFF9CCC65, 0xFF8BC34A, 0xFF7CB342,
      0xFF689F38, 0xFF558B2F, 0xFF33691E}},
    {"lime",
     {0xFFF9FBE7, 0xFFF0F4C3, 0xFFE6EE9C, 0xFFDCE775, 0xFFD4E157, 0xFFCDDC39, 0xFFC0CA33,
      0xFFAFB42B, 0xFF9E9D24, 0xFF827717}},
    {"yellow",
     {0xFFFFFDE7, 0xFFFFF9C4, 0xFFFFF59D, 0xFFFFF176, 0xFFFFEE58, 0xFFFFEB3B, 0xFFFDD835,
      0xFFFBC02D, 0xFFF9A825, 0xFFF57F17}},
    {"amber",
     {0xFFFFF8E1, 0xFFFFECB3, 0xFFFFE082, 0xFFFFD54F, 0xFFFFCA28, 0xFFFFC107, 0xFFFFB300,
      0xFFFFA000, 0xFFFF8F00, 0xFFFF6F00}},
    {"orange",
     {0xFFFFF3E0, 0xFFFFE0B2, 0xFFFFCC80, 0xFFFFB74D, 0xFFFFA726, 0xFFFF9800, 0xFFFB8C00,
      0xFFF57C00, 0xFFEF6C00, 0xFFE65100}},
    {"deeporange",
     {0xFFFBE9E7, 0xFFFFCCBC, 0xFFFFAB91, 0xFFFF8A65, 0xFFFF7043, 0xFFFF5722, 0xFFF4511E,
      0xFFE64A19, 0xFFD84315, 0xFFBF360C}},
    {"brown",
     {0xFFEFEBE9, 0xFFD7CCC8, 0xFFBCAAA4, 0xFFA1887F, 0xFF8D6E63, 0xFF795548, 0xFF6D4C41,
      0xFF5D4037, 0xFF4E342E, 0xFF3E2723}},
    {"bluegrey",
     {0xFFECEFF1, 0xFFCFD8DC, 0xFFB0BEC5, 0xFF90A4AE, 0xFF78909C, 0xFF607D8B, 0xFF546E7A,
      0xFF455A64, 0xFF37474F, 0xFF263238}},
    {"grey",
     {0xFFFAFAFA, 0xFFF5F5F5, 0xFFEEEEEE, 0xFFE0E0E0, 0xFFBDBDBD, 0xFF9E9E9E, 0xFF757575,
      0xFF616161, 0xFF424242, 0xFF212121}},
};

// Index i of an accent swatch holds shade kAccentShades[i]; this list must keep the length of
// AccentSwatch::shades.
constexpr int kAccentShades[] = {100, 200, 400, 700};
// Shades 50, 300, 500 and so on are not listed for accents, so they give this second entry, shade
// 200.
constexpr int kAccentPrimaryShadeIndex = 1;  // 200

struct AccentSwatch {
    std::string_view name;
    uint32_t shades[4];  // in the order of kAccentShades
};

constexpr AccentSwatch kAccentSwatches[] = {
    {"redaccent", {0xFFFF8A80, 0xFFFF5252, 0xFFFF1744, 0xFFD50000}},
    {"pinkaccent", {0xFFFF80AB, 0xFFFF4081, 0xFFF50057, 0xFFC51162}},
    {"purpleaccent", {0xFFEA80FC, 0xFFE040FB, 0xFFD500F9, 0xFFAA00FF}},
    {"deeppurpleaccent", {0xFFB388FF, 0xFF7C4DFF, 0xFF651FFF, 0xFF6200EA}},
    {"indigoaccent", {0xFF8C9EFF, 0xFF536DFE, 0xFF3D5AFE, 0xFF304FFE}},
    {"blueaccent", {0xFF82B1FF, 0xFF448AFF, 0xFF2979FF, 0xFF2962FF}},
    {"lightblueaccent", {0xFF80D8FF, 0xFF40C4FF, 0xFF00B0FF, 0xFF0091EA}},
    {"cyanaccent", {0xFF84FFFF, 0xFF18FFFF, 0xFF00E5FF, 0xFF00B8D4}},
    {"tealaccent", {0xFFA7FFEB, 0xFF64FFDA, 0xFF1DE9B6, 0xFF00BFA5}},
    {"greenaccent", {0xFFB9F6CA, 0xFF69F0AE, 0xFF00E676, 0xFF00C853}},
    {"lightgreenaccent", {0xFFCCFF90, 0xFFB2FF59, 0xFF76FF03, 0xFF64DD17}},
    {"limeaccent", {0xFFF4FF81, 0xFFEEFF41, 0xFFC6FF00, 0xFFAEEA00}},
    {"yellowaccent", {0xFFFFFF8D, 0xFFFFFF00, 0xFFFFEA00, 0xFFFFD600}},
    {"amberaccent", {0xFFFFE57F, 0xFFFFD740, 0xFFFFC400, 0xFFFFAB00}},
    {"orangeaccent", {0xFFFFD180, 0xFFFFAB40, 0xFFFF9100, 0xFFFF6D00}},
    {"deeporangeaccent", {0xFFFF9E80, 0xFFFF6E40, 0xFFFF3D00, 0xFFDD2C00}},
};

// Light-mode values. The "active" and "destructive" names are the older
// aliases of system blue, green, orange and red.
constexpr NamedColor kSystemColors[] = {
    {"activeblue", 0xFF007AFF},
    {"activegreen", 0xFF34C759},
    {"activeorange", 0xFFFF9500},
    {"cupertinowhite", 0xFFFFFFFF},
    {"cupertinoblack", 0xFF000000},
    {"lightbackgroundgray", 0xFFE5E5EA},
    {"extralightbackgroundgray", 0xFFEFEFF4},
    {"darkbackgroundgray", 0xFF171717},
    {"inactivegray", 0xFF999999},
    {"destructivered", 0xFFFF3B30},
    {"systemblue", 0xFF007AFF},
    {"systemgreen", 0xFF34C759},
    {"systemmint", 0xFF00C7BE},
    {"systemindigo", 0xFF5856D6},
    {"systemorange", 0xFFFF9500},
    {"systempink", 0xFFFF2D55},
    {"systembrown", 0xFFA2845E},
    {"systempurple", 0xFFAF52DE},
    {"systemred", 0xFFFF3B30},
    {"systemteal", 0xFF5AC8FA},
    {"systemcyan", 0xFF32ADE6},
    {"systemyellow", 0xFFFFCC00},
    {"systemgrey", 0xFF8E8E93},
    {"systemgrey2", 0xFFAEAEB2},
    {"systemgrey3", 0xFFC7C7CC},
    {"systemgrey4", 0xFFD1D1D6},
    {"systemgrey5", 0xFFE5E5EA},
    {"systemgrey6", 0xFFF2F2F7},
    {"label", 0xFF000000},
    {"secondarylabel", 0x993C3C43},
    {"tertiarylabel", 0x4C3C3C43},
    {"quaternarylabel", 0x2D3C3C43},
    {"systemfill", 0x33787880},
    {"secondarysystemfill", 0x28787880},
    {"tertiarysystemfill", 0x1E767680},
    {"quaternarysystemfill", 0x14747480},
    {"placeholdertext", 0x4C3C3C43},
    {"systembackground", 0xFFFFFFFF},
    {"secondarysystembackground", 0xFFF2F2F7},
    {"tertiarysystembackground", 0xFFFFFFFF},
    {"systemgroupedbackground", 0xFFF2F2F7},
    {"secondarysystemgroupedbackground", 0xFFFFFFFF},
    {"tertiarysystemgroupedbackground", 0xFFF2F2F7},
    {"separator", 0x493C3C43},
    {"opaqueseparator", 0xFFC6C6C8},
    {"link", 0xFF007AFF},
};

// A linear scan that returns the first entry whose name equals the text, or nothing when none
// does.
template <typename Table>
std::optional<Color> byName(const Table& table, std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) return Color::fromArgb(entry.argb);
    }
    return std::nullopt;
}

// N is taken from the shade list, and Table only needs name and shades members, so the one
// template serves both Swatch and AccentSwatch tables.
template <typename Table, size_t N>
std::optional<Color> byShade(const Table& table, const int (&shades)[N], int primaryIndex,
                             std::string_view name, int64_t shade) {
    for (const auto& swatch : table) {
        // A matching name ends the search even when the shade is unknown: it then falls through to
        // the primary entry instead of trying other rows.
        if (swatch.name != name) continue;
        // The int64_t shade is compared with the int list entries, so a value outside int range
        // simply matches nothing and gives the primary entry.
        for (size_t i = 0; i < N; ++i) {
            if (shades[i] == shade) return Color::fromArgb(swatch.shades[i]);
        }
        return Color::fromArgb(swatch.shades[primaryIndex]);
    }
    // An unknown swatch name gives nothing whatever the shade.
    return std::nullopt;
}

}  // namespace

// The text must match a plain name whole; "white54" is its own entry, not "white" with a shade.
std::optional<Color> plainColor(std::string_view text) {
    return byName(kPlainColors, text);
}

// primarySwatchColor("blue", 700) finds 700 at index 7 of kSwatchShades and returns blue's eighth
// entry.
std::optional<Color> primarySwatchColor(std::string_view name, int64_t shade) {
    return byShade(kPrimarySwatches, kSwatchShades, kPrimaryShadeIndex, name, shade);
}

// Several names here share one value, such as "activeblue" and "systemblue"; each is looked up as
// a separate entry.
std::optional<Color> systemColor(std::string_view text) {
    return byName(kSystemColors, text);
}

// accentSwatchColor("redaccent", 400) finds 400 at index 2 and returns the third entry; shade 500
// finds no match and gives the index-1 entry.
std::optional<Color> accentSwatchColor(std::string_view name, int64_t shade) {
    return byShade(kAccentSwatches, kAccentShades, kAccentPrimaryShadeIndex, name, shade);
}

}  // namespace zuna
