// Code block colours: the highlighter's tokens, the built-in themes and
// theme records with their key rewriting.
#include "controls/markdown/code_theme.h"

#include <gtest/gtest.h>

#include "controls/markdown/code_highlight.h"
#include "support/literal.h"

namespace zuna {
namespace {

using test::lit;

// codeThemeClass turns a record key into a highlighter class. class_name becomes class, built_in
// stays as it is, and the underscores of other keys become hyphens.
TEST(CodeThemeTest, RecordKeysAreRewritten) {
    struct Case {
        const char* key;
        const char* cls;
    };
    const Case cases[] = {
        {"class_name", "class"},
        {"built_in", "built_in"},
        {"template_variable", "template-variable"},
        {"selector_attr_x", "selector-attr-x"},
        {"keyword", "keyword"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeThemeClass(c.key), c.cls) << c.key;
}

TEST(CodeThemeTest, ARecordStylesTheRewrittenClassesAndDropsBadStyles) {
    // Of five entries, three are style records and two are a null and a number. Only the records
    // survive, under their rewritten names.
    const CodeTheme theme = parseCodeTheme(
        lit(R"({"class_name": {"color": "red"}, "built_in": {"color": "blue"}, "meta_string": {"italic": true},
                "keyword": null, "number": 5})"),
        nullptr);
    ASSERT_NE(theme.find("class"), nullptr);
    // The colour name red is stored as this ARGB value.
    EXPECT_EQ(theme.find("class")->color, Color::fromArgb(0xfff44336));
    EXPECT_NE(theme.find("built_in"), nullptr);
    EXPECT_NE(theme.find("meta-string"), nullptr);
    // The raw key is not kept alongside the rewritten class.
    EXPECT_EQ(theme.find("class_name"), nullptr);
    EXPECT_EQ(theme.find("keyword"), nullptr);
    EXPECT_EQ(theme.find("number"), nullptr);
}

TEST(CodeThemeTest, BuiltInThemesByNameInAnyCase) {
    for (const char* name : {"a11y-dark", "a11y-light", "atom-one-dark", "atom-one-light",
                             "dracula", "github", "monokai-sublime", "vs2015", "vs"}) {
        // Each built-in theme must at least style the root class and keywords.
        const CodeTheme theme = builtinCodeTheme(name);
        EXPECT_NE(theme.find("root"), nullptr) << name;
        EXPECT_NE(theme.find("keyword"), nullptr) << name;
    }
    // A string value names a built-in theme, matched without regard to case.
    EXPECT_EQ(parseCodeTheme(lit(R"("Atom-One-Dark")"), nullptr),
              builtinCodeTheme("atom-one-dark"));
    // An unknown name or a null gives an empty theme rather than an error.
    EXPECT_TRUE(parseCodeTheme(lit(R"("no-such-theme")"), nullptr).empty());
    EXPECT_TRUE(parseCodeTheme(lit("null"), nullptr).empty());
}

TEST(CodeHighlightTest, TokensOfAKnownLanguage) {
    const auto runs = highlightCode("def f(x):\n    return \"s\"  # note", "python");
    // Returns the class of the first run whose text contains the given text, or an empty string
    // when none does.
    auto classOf = [&](const QString& text) {
        for (const CodeRun& run : runs) {
            if (run.text.contains(text)) return run.element;
        }
        return QString();
    };
    EXPECT_EQ(classOf("def"), "keyword");
    EXPECT_EQ(classOf("return"), "keyword");
    EXPECT_EQ(classOf("\"s\""), "string");
    EXPECT_EQ(classOf("# note"), "comment");
    QString joined;
    for (const CodeRun& run : runs)
        joined += run.text;
    // The runs cover the source exactly, so joining them gives it back unchanged.
    EXPECT_EQ(joined, "def f(x):\n    return \"s\"  # note") << "nothing lost or added";
}

TEST(CodeHighlightTest, UnknownOrNoLanguageIsPlain) {
    // An empty or unknown language leaves the whole source as a single run of class normal.
    for (const char* language : {"", "no-such-language"}) {
        const auto runs = highlightCode("a = 1", language);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].element, "normal");
    }
}

TEST(CodeHighlightTest, TokensMapToTheThemeClasses) {
    const CodeTheme theme = builtinCodeTheme("github");
    EXPECT_EQ(codeTokenStyle(theme, "keyword"), theme.find("keyword"));
    // A token class without an entry of its own falls back: preproc is styled by the theme's meta
    // entry, and normal gets no style at all.
    EXPECT_EQ(codeTokenStyle(theme, "preproc"), theme.find("meta"));
    EXPECT_EQ(codeTokenStyle(theme, "normal"), nullptr);
}

}  // namespace
}  // namespace zuna
