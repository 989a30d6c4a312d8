/*
 * Builds the MarkdownStyle of a Markdown text from its style-sheet map, the theme and the default
 * text style. Reader looks up keys in the sheet, and a missing key or a non-map sheet yields nil,
 * so each entry keeps its default. Block styles are merged onto the body style. Inline styles such
 * as emphasis and links stay deltas, to be merged over a run's style later. decorationOver fills
 * in the fields a given decoration leaves out from a default decoration.
 */
#include "markdown_style.h"

#include "controls/core/build_context.h"
#include "controls/text/text_look.h"
#include "models/value.h"
#include "utils/parsers/color_palette.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/parse_enum.h"
#include "utils/theme/component_themes.h"

namespace zuna {
namespace {

struct Reader {
    const Map* sheet;
    const ThemeLookup* theme;
    const DecorationContext& decorations;
    const TextStyle& body;

    const Value& get(const char* key) const {
        // One static nil answers every missing key, so a reference can be returned.
        static const Value nil;
        return sheet ? sheet->get(key) : nil;
    }
    // The default over the body style, then the sheet's style over that.
    TextStyle text(const char* key, const TextStyle& fallback) const {
        TextStyle style = body.mergedWith(fallback);
        // A value that gives no text style leaves the default as it is.
        if (auto given = parseTextStyle(get(key), theme)) style = style.mergedWith(*given);
        return style;
    }
    // Styles that only change what they set (emphasis, links): the default
    // with the sheet's style over it, not merged onto the body.
    TextStyle delta(const char* key, const TextStyle& fallback) const {
        TextStyle style = fallback;
        if (auto given = parseTextStyle(get(key), theme)) style = style.mergedWith(*given);
        return style;
    }
    void insets(const char* key, EdgeInsets& out) const {
        // Missing or unreadable insets leave `out` as it was.
        if (auto given = parseEdgeInsets(get(key))) out = *given;
    }
    void decoration(const char* key, BoxDecoration& out) const {
        out = decorationOver(out, get(key), decorations);
    }
    void alignment(const char* key, std::optional<WrapAlignment>& out) const {
        // The parse result is always assigned, so a value that was already in `out` does not
        // survive.
        out = parseEnum<WrapAlignment>(get(key));
    }
};

TextStyle themeSlot(const theme::Theme* theme, TextThemeSlot slot) {
    // Without a theme the default is empty, which becomes the body style once merged.
    return theme ? theme->textStyle(slot) : TextStyle{};
}

}  // namespace

BoxDecoration decorationOver(const BoxDecoration& base, const Value& record,
                             const DecorationContext& context) {
    std::optional<BoxDecoration> given;
    try {
        // Any exception from parsing is swallowed here.
        given = parseBoxDecoration(record, context);
    } catch (...) {
        // An unreadable decoration keeps the default, as a missing one does.
    }
    if (!given) return base;
    BoxDecoration d = *given;
    // Fields the given decoration leaves empty come from the base. A gradient counts as a fill, so
    // it keeps the base colour out.
    if (!d.color && !d.gradient) d.color = base.color;
    if (!d.image) d.image = base.image;
    if (!d.border) d.border = base.border;
    // The radius is inherited only by rectangles; other shapes take no radius from the base.
    if (!d.borderRadius && d.shape == BoxShape::Rectangle) d.borderRadius = base.borderRadius;
    if (d.shadows.empty()) d.shadows = base.shadows;
    if (!d.backgroundBlendMode) d.backgroundBlendMode = base.backgroundBlendMode;
    return d;
}

MarkdownStyle markdownStyle(const Value& sheet, const BuildContext& context,
                            const DecorationContext& decorations, bool code) {
    const theme::Theme* theme = context.theme.get();
    const TextStyle body = defaultTextStyle(context);
    // A sheet that is not a map reads as empty, so every style keeps its default.
    const Reader r{sheet.isMap() ? &sheet.map() : nullptr, theme, decorations, body};
    const Color divider =
        theme ? theme->color(theme::ThemeColor::Divider) : Color::fromArgb(0x1f000000);

    MarkdownStyle s;
    TextStyle italic, bold, lineThrough, semiBold, blue, mono, primary;
    italic.italic = true;
    bold.fontWeight = 700;
    semiBold.fontWeight = 600;
    lineThrough.decoration = kLineThrough;
    blue.color = primarySwatchColor("blue", 500);
    mono.fontFamily = "monospace";
    if (theme) primary.color = theme->scheme(ColorRole::Primary);

    // When code is set, paragraphs default to monospace.
    s.p = r.text("p_text_style", code ? mono : TextStyle{});
    s.a = r.delta("a_text_style", blue);
    s.code = r.text("code_text_style", mono);
    s.em = r.delta("em_text_style", italic);
    s.strong = r.delta("strong_text_style", bold);
    s.del = r.delta("del_text_style", lineThrough);
    s.blockquote = r.text("blockquote_text_style", {});
    s.img = r.text("img_text_style", {});
    s.checkbox = r.text("checkbox_text_style", primary);
    s.listBullet = r.text("list_bullet_text_style", {});
    s.tableHead = r.text("table_head_text_style", semiBold);
    s.tableBody = r.text("table_body_text_style", {});
    // Heading defaults come from the theme's text slots, largest first; h4 to h6 share one slot.
    const TextThemeSlot headings[6] = {TextThemeSlot::HeadlineSmall, TextThemeSlot::TitleLarge,
                                       TextThemeSlot::TitleMedium,   TextThemeSlot::BodyLarge,
                                       TextThemeSlot::BodyLarge,     TextThemeSlot::BodyLarge};
    static const char* const hStyle[6] = {"h1_text_style", "h2_text_style", "h3_text_style",
                                          "h4_text_style", "h5_text_style", "h6_text_style"};
    static const char* const hPadding[6] = {"h1_padding", "h2_padding", "h3_padding",
                                            "h4_padding", "h5_padding", "h6_padding"};
    static const char* const hAlign[6] = {"h1_alignment", "h2_alignment", "h3_alignment",
                                          "h4_alignment", "h5_alignment", "h6_alignment"};
    for (size_t i = 0; i < 6; ++i) {
        s.h[i] = r.text(hStyle[i], themeSlot(theme, headings[i]));
        r.insets(hPadding[i], s.hPadding[i]);
        r.alignment(hAlign[i], s.hAlign[i]);
    }
    r.insets("p_padding", s.pPadding);
    // A value is taken only when it is a number; anything else keeps the default.
    if (const Value& v = r.get("block_spacing"); v.isNumber()) s.blockSpacing = v.asNumber();
    if (const Value& v = r.get("list_indent"); v.isNumber()) s.listIndent = v.asNumber();
    r.insets("list_bullet_padding", s.listBulletPadding);
    // Table heads are centred unless the sheet gives an alignment.
    s.tableHeadAlign = parseEnum<TextAlign>(r.get("table_head_text_align"), TextAlign::Center);
    r.insets("table_padding", s.tablePadding);
    r.insets("table_cells_padding", s.tableCellsPadding);
    r.decoration("table_cells_decoration", s.tableCellsDecoration);
    s.tableBorder = divider;
    r.insets("blockquote_padding", s.blockquotePadding);
    // The defaults are set first, and the sheet's decoration is then laid over them field by field
    // through decorationOver.
    s.blockquoteDecoration.color = primarySwatchColor("blue", 100);
    s.blockquoteDecoration.borderRadius = BorderRadius::all(Radius::circular(2));
    r.decoration("blockquote_decoration", s.blockquoteDecoration);
    r.insets("codeblock_padding", s.codeblockPadding);
    if (theme) {
        s.codeblockDecoration.color =
            theme->components->card.color.value_or(theme->color(theme::ThemeColor::CardBackground));
    }
    s.codeblockDecoration.borderRadius = BorderRadius::all(Radius::circular(2));
    r.decoration("codeblock_decoration", s.codeblockDecoration);
    Border rule;
    // The default rule is a top border in the divider colour with width 5, so a rule node built
    // from it is 5 tall.
    rule.top = BorderSide{divider, 5};
    s.horizontalRuleDecoration.border = rule;
    r.decoration("horizontal_rule_decoration", s.horizontalRuleDecoration);
    r.alignment("blockquote_alignment", s.blockquoteAlign);
    r.alignment("codeblock_alignment", s.codeblockAlign);
    r.alignment("text_alignment", s.textAlign);
    r.alignment("ordered_list_alignment", s.orderedListAlign);
    r.alignment("unordered_list_alignment", s.unorderedListAlign);
    return s;
}

}  // namespace zuna
