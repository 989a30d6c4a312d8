/*
 * Checks the text-related parsers. These cover style records (font weight and its variable axis,
 * decorations, merging), styles that depend on widget state or a theme slot, clamped text
 * selections and their map form, links, and mouse cursor names. They also cover the building of
 * TextSpan trees from controls, with their tap, enter and exit callbacks. FakeTheme supplies theme
 * styles. The TextSpans fixture appends each sent event and opened link to sent in call order, so
 * tests can check which callbacks fire and in what sequence.
 */
#include <gtest/gtest.h>

#include "fake_theme.h"
#include "support/tree_fixture.h"
#include "utils/parsers/links.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/parsers/text_selection.h"
#include "utils/parsers/text_spans.h"
#include "utils/parsers/text_style.h"

namespace zuna {
namespace {

using test::FakeTheme;
using test::lit;

// The colour the tests expect the name "red" to resolve to.
constexpr Color kRed = Color::fromArgb(0xFFF44336);

TEST(TextStyles, EveryKey) {
    // One record sets every key, with a null second argument, so named colours resolve without
    // one.
    auto s = parseTextStyle(lit(R"({"size": 14, "weight": "Bold", "italic": true,
        "font_family": "Roboto", "font_family_fallback": ["Noto", 5], "height": 1.2,
        "decoration": 5, "decoration_style": "wavy", "decoration_color": "red",
        "decoration_thickness": 2, "color": "red", "bgcolor": "#00ff00",
        "shadow": {"blur_radius": 3}, "foreground": {"style": "stroke"},
        "letter_spacing": 0.5, "word_spacing": 2, "overflow": "ellipsis",
        "text_baseline": "ideographic"})"),
                            nullptr);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fontSize, 14.0);
    // "Bold" maps to weight 700 and sets no variable axis.
    EXPECT_EQ(s->fontWeight, 700);
    EXPECT_EQ(s->fontVariations, std::nullopt);
    EXPECT_EQ(s->italic, true);
    EXPECT_EQ(s->fontFamily, "Roboto");
    // Non-string fallback entries are converted to text: 5 becomes "5".
    EXPECT_EQ(s->fontFamilyFallback, (std::vector<std::string>{"Noto", "5"}));
    EXPECT_EQ(s->height, 1.2);
    // The decoration 5 is read as bits, and the expected value is underline together with
    // line-through.
    EXPECT_EQ(s->decoration, kUnderline | kLineThrough);
    EXPECT_EQ(s->decorationStyle, TextDecorationStyle::Wavy);
    EXPECT_EQ(s->decorationColor, kRed);
    EXPECT_EQ(s->decorationThickness, 2.0);
    EXPECT_EQ(s->color, kRed);
    EXPECT_EQ(s->bgcolor, Color::fromArgb(0xFF00FF00));
    ASSERT_TRUE(s->shadows);
    EXPECT_EQ(s->shadows->at(0).blurRadius, 3.0);
    EXPECT_EQ(s->foreground->style, PaintingStyle::Stroke);
    EXPECT_EQ(s->letterSpacing, 0.5);
    EXPECT_EQ(s->wordSpacing, 2.0);
    EXPECT_EQ(s->overflow, TextOverflow::Ellipsis);
    EXPECT_EQ(s->baseline, TextBaseline::Ideographic);

    // An empty record gives a default style, while null and non-records give no style at all.
    EXPECT_EQ(parseTextStyle(lit("{}"), nullptr), TextStyle{});
    EXPECT_EQ(parseTextStyle(lit("null"), nullptr), std::nullopt);
    EXPECT_EQ(parseTextStyle(lit("12"), nullptr), std::nullopt);
}

TEST(TextStyles, WeightsAndTheirVariableFontAxis) {
    // "normal" gives 400 with no axis. A W-number is read in any case and always sets the "wght"
    // axis, but only a recognised weight also sets fontWeight, so w350 sets the axis alone. Other
    // names set neither.
    struct Case {
        const char* weight;
        std::optional<int> fontWeight;
        std::optional<double> axis;
    } cases[] = {
        {"normal", 400, std::nullopt},
        {"W300", 300, 300.0},
        {"w900", 900, 900.0},
        {"w350", std::nullopt, 350.0},
        {"heavy", std::nullopt, std::nullopt},
        {"wide", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Map record{{"weight", c.weight}};
        auto s = parseTextStyle(Value(record), nullptr);
        EXPECT_EQ(s->fontWeight, c.fontWeight) << c.weight;
        if (c.axis) {
            EXPECT_EQ(s->fontVariations, (std::vector<FontVariation>{{"wght", *c.axis}}))
                << c.weight;
        } else {
            EXPECT_EQ(s->fontVariations, std::nullopt) << c.weight;
        }
    }
}

TEST(TextStyles, MergingKeepsWhatTheOverlayLeavesUnset) {
    TextStyle base;
    base.fontSize = 14;
    base.italic = true;
    base.color = kRed;
    auto over = parseTextStyle(lit(R"({"size": 20, "decoration": 0})"), nullptr);
    // Fields the overlay sets replace the base, and unset ones keep the base value; size 20
    // replaces 14 while italic and colour survive.
    TextStyle merged = base.mergedWith(*over);
    EXPECT_EQ(merged.fontSize, 20.0);
    EXPECT_EQ(merged.italic, true);
    EXPECT_EQ(merged.color, kRed);
    EXPECT_EQ(merged.decoration, 0);  // explicitly none
}

TEST(TextStyles, StateStylesAndThemeStyles) {
    // The "" key is the default, used when no listed state is active.
    auto states =
        parseWidgetStateTextStyle(lit(R"({"hovered": {"size": 20}, "": {"size": 10}})"), nullptr);
    EXPECT_EQ(states->resolve({WidgetState::Hovered})->fontSize, 20.0);
    EXPECT_EQ(states->resolve({})->fontSize, 10.0);

    TextStyle title;
    title.fontSize = 22;
    FakeTheme theme;
    theme.set(TextThemeSlot::TitleLarge, &title);
    // Slot names match without regard to case, but snake_case does not. A slot the theme leaves
    // empty, or a null theme, yields nothing.
    EXPECT_EQ(parseTextThemeStyle(lit(R"("TITLELARGE")"), &theme), title);
    EXPECT_EQ(parseTextThemeStyle(lit(R"("bodySmall")"), &theme), std::nullopt);  // theme has none
    EXPECT_EQ(parseTextThemeStyle(lit(R"("title_large")"), &theme), std::nullopt);
    EXPECT_EQ(parseTextThemeStyle(lit(R"("titleLarge")"), nullptr), std::nullopt);
    EXPECT_EQ(textThemeSlot("bodysmall"), TextThemeSlot::BodySmall);
}

TEST(TextSelections, ClampedOffsets) {
    // Offsets are clamped to 0 through the text length passed in: -3 becomes 0 and 99 becomes 5.
    EXPECT_EQ(parseTextSelection(lit(R"({"base_offset": -3, "extent_offset": 99,
                                          "affinity": "upstream", "directional": true})"),
                                 5),
              (TextSelection{0, 5, TextAffinity::Upstream, true}));
    EXPECT_EQ(parseTextSelection(lit("{}"), 5), TextSelection{});
    EXPECT_EQ(parseTextSelection(lit("null"), 5), std::nullopt);
    // textSelectionToMap writes the same keys parseTextSelection reads, with the affinity in
    // lowercase.
    EXPECT_EQ(Value(textSelectionToMap({1, 2, TextAffinity::Downstream, false})),
              lit(R"({"base_offset": 1, "extent_offset": 2, "affinity": "downstream",
                      "directional": false})"));
}

TEST(Links, TextsAndRecords) {
    // A plain string is a URL with no target. A record must have "url", so one with only a target
    // is rejected.
    EXPECT_EQ(parseUrl(lit(R"("https://a.test")")), (Url{"https://a.test", std::nullopt}));
    EXPECT_EQ(parseUrl(lit(R"({"url": "https://a.test", "target": "_blank"})")),
              (Url{"https://a.test", "_blank"}));
    EXPECT_EQ(parseUrl(lit(R"({"target": "_blank"})")), std::nullopt);
    EXPECT_EQ(parseUrl(lit("null")), std::nullopt);
}

TEST(MouseCursors, NamesInAnyCase) {
    // Names match in any case; "pointer" is not among the known names.
    EXPECT_EQ(parseMouseCursor(lit(R"("resizeUpLeftDownRight")")),
              MouseCursor::ResizeUpLeftDownRight);
    EXPECT_EQ(parseMouseCursor(lit(R"("ZOOMOUT")")), MouseCursor::ZoomOut);
    EXPECT_EQ(parseMouseCursor(lit(R"("pointer")")), std::nullopt);
    // State keys and the "" default work as for other widget-state values.
    auto states = parseWidgetStateMouseCursor(lit(R"({"disabled": "forbidden", "": "click"})"));
    EXPECT_EQ(states->resolve({WidgetState::Disabled}), MouseCursor::Forbidden);
    EXPECT_EQ(states->resolve({}), MouseCursor::Click);
}

class TextSpans : public testing::Test, public test::TreeFixture {
protected:
    SpanContext context() {
        // Both callbacks capture this, so a returned context must not be used after the fixture is
        // gone.
        SpanContext c;
        c.sendEvent = [this](Control& span, std::string_view event) {
            sent.push_back(std::to_string(span.id()) + ":" + std::string(event));
        };
        c.openUrl = [this](const Url& url) { sent.push_back("open:" + url.url); };
        return c;
    }
    std::vector<std::string> sent;
};

TEST_F(TextSpans, ContentChildrenAndChangeNotification) {
    // Span 4 is not visible and is dropped, leaving one top-level span whose child is span 3.
    auto text = build(R"({"_c": "Text", "_i": 1, "spans": [
        {"_c": "TextSpan", "_i": 2, "text": "Hello ", "style": {"size": 20},
         "semantics_label": "greeting", "spell_out": true,
         "spans": [{"_c": "TextSpan", "_i": 3, "text": "world"}]},
        {"_c": "TextSpan", "_i": 4, "text": "hidden", "visible": false}]})");
    watch(text);
    auto spans = parseTextSpans(*text, "spans", context());
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "Hello ");
    EXPECT_EQ(spans[0].style->fontSize, 20.0);
    EXPECT_EQ(spans[0].semanticsLabel, "greeting");
    EXPECT_TRUE(spans[0].spellOut);
    ASSERT_EQ(spans[0].children.size(), 1u);
    EXPECT_EQ(spans[0].children[0].text, "world");
    // Without a click handler or a link, no click cursor is shown.
    EXPECT_FALSE(spans[0].showsClickCursor());

    // A span draws nothing of its own: its changes rebuild the owning text.
    find(3)->notify();
    // Notifying nested span 3 is expected to be counted against the Text control, id 1.
    EXPECT_EQ(notified[1], 1);
}

TEST_F(TextSpans, EventsArmOnlyWithHandlerSinkAndEnabled) {
    auto text = build(R"({"_c": "Text", "_i": 1, "spans": [
        {"_c": "TextSpan", "_i": 2, "text": "a", "on_click": true, "on_enter": true,
         "url": "https://a.test"},
        {"_c": "TextSpan", "_i": 3, "text": "b", "url": "https://b.test"},
        {"_c": "TextSpan", "_i": 4, "text": "c", "on_click": true, "disabled": true},
        {"_c": "TextSpan", "_i": 5, "text": "d", "on_exit": true}]})");
    auto spans = parseTextSpans(*text, "spans", context());
    ASSERT_EQ(spans.size(), 4u);

    // Span 2 has both on_click and a url, so its tap opens the link and then sends "click". It has
    // on_enter but no on_exit, so only onEnter is set.
    ASSERT_TRUE(spans[0].onTap);
    spans[0].onTap();  // the link first, then the click
    ASSERT_TRUE(spans[0].onEnter);
    spans[0].onEnter();
    EXPECT_FALSE(spans[0].onExit);
    // Each event is prefixed with its span's id, and the order matches the calls above.
    EXPECT_EQ(sent, (std::vector<std::string>{"open:https://a.test", "2:click", "2:enter"}));

    EXPECT_TRUE(spans[1].showsClickCursor());  // a link alone is clickable
    EXPECT_FALSE(spans[2].onTap);              // disabled
    // Span 5 has only on_exit, so it gets an exit callback and no tap.
    EXPECT_FALSE(spans[3].onTap);
    EXPECT_TRUE(spans[3].onExit);

    // Without an event sink only links react.
    auto quiet = parseTextSpans(*text, "spans", SpanContext{});
    // With an empty SpanContext the link still taps, while event callbacks stay unset.
    EXPECT_TRUE(quiet[0].onTap);
    EXPECT_FALSE(quiet[0].onEnter);
    EXPECT_FALSE(quiet[3].onExit);
}

TEST_F(TextSpans, DisabledAncestorDisablesSpans) {
    auto text = build(R"({"_c": "Text", "_i": 1, "disabled": true, "spans": [
        {"_c": "TextSpan", "_i": 2, "text": "a", "on_click": true}]})");
    auto spans = parseTextSpans(*text, "spans", context());
    // The Text's disabled flag reaches its spans, so on_click on span 2 arms nothing.
    EXPECT_FALSE(spans[0].onTap);
}

}  // namespace
}  // namespace zuna
