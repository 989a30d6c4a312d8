// Reading Markdown into blocks: the syntaxes, the GitHub extensions only
// when asked for, formulas always, and input that must not hurt.
#include "controls/markdown/markdown_document.h"

#include <gtest/gtest.h>

namespace zuna {
namespace {

// The kinds of the document's top-level blocks, in order, as letters.
std::string shape(const MdBlock& block) {
    // Each child's kind indexes this table, so the letters follow the declaration order of the
    // kinds. Only direct children are listed, not deeper blocks.
    static const char* const letters = "DPHQLICXRTWc";
    std::string out;
    for (const MdBlock& child : block.children)
        out += letters[child.kind];
    return out;
}

// A name the parser does not recognise, including an empty one, falls back to the base syntax.
TEST(MarkdownSyntaxTest, NamesInAnyCase) {
    EXPECT_EQ(markdownSyntax("GitHubWeb"), MarkdownSyntax::GitHub);
    EXPECT_EQ(markdownSyntax("githubflavored"), MarkdownSyntax::GitHub);
    EXPECT_EQ(markdownSyntax("commonmark"), MarkdownSyntax::Base);
    EXPECT_EQ(markdownSyntax("nonsense"), MarkdownSyntax::Base);
    EXPECT_EQ(markdownSyntax(""), MarkdownSyntax::Base);
}

TEST(MarkdownDocumentTest, BlocksOfEachKind) {
    struct Case {
        const char* source;
        MarkdownSyntax syntax;
        std::string blocks;
    };
    // Each source maps to the letters of its top-level blocks. An indented line gives a code block
    // just as a fenced one does.
    const Case cases[] = {
        {"# Title\n\nBody", MarkdownSyntax::Base, "HP"},
        {"> quoted", MarkdownSyntax::Base, "Q"},
        {"- a\n- b", MarkdownSyntax::Base, "L"},
        {"```py\nx = 1\n```", MarkdownSyntax::Base, "C"},
        {"    indented", MarkdownSyntax::Base, "C"},
        {"---", MarkdownSyntax::Base, "R"},
        {"<div>x</div>", MarkdownSyntax::Base, "X"},
        // A table is a table only with the GitHub extensions.
        {"| a | b |\n|---|---|\n| 1 | 2 |", MarkdownSyntax::GitHub, "T"},
        {"| a | b |\n|---|---|\n| 1 | 2 |", MarkdownSyntax::Base, "P"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shape(parseMarkdown(c.source, c.syntax).root), c.blocks) << c.source;
    }
}

TEST(MarkdownDocumentTest, StrikethroughAndTasksOnlyWithGitHub) {
    // The first block holds the struck-through text, and the second is a list whose first item is
    // a checked task.
    const MdDocument github = parseMarkdown("~~gone~~\n\n- [x] done", MarkdownSyntax::GitHub);
    // Del is one bit of flags, so it is masked out rather than compared against the whole value.
    EXPECT_EQ(github.root.children[0].inlines[0].flags & MdInline::Del, MdInline::Del);
    const MdBlock& item = github.root.children[1].children[0];
    EXPECT_TRUE(item.task);
    EXPECT_TRUE(item.checked);

    // Without the extensions, the tildes stay as literal text and the item is not a task.
    const MdDocument base = parseMarkdown("~~gone~~\n\n- [x] done", MarkdownSyntax::Base);
    EXPECT_EQ(base.root.children[0].inlines[0].flags, 0);
    EXPECT_EQ(base.root.children[0].inlines[0].text, "~~gone~~");
    EXPECT_FALSE(base.root.children[1].children[0].task);
}

TEST(MarkdownDocumentTest, InlineStylesLinksAndFormulas) {
    // Runs 0, 2, 4 and 6 are checked as the emphasised, strong, code and linked text in that
    // order, and the formula is the last run.
    const MdDocument doc =
        parseMarkdown("*a* **b** `c` [d](https://x.org \"T\") $e^2$", MarkdownSyntax::Base);
    const auto& runs = doc.root.children[0].inlines;
    ASSERT_GE(runs.size(), 8u);
    EXPECT_EQ(runs[0].flags, MdInline::Em);
    EXPECT_EQ(runs[2].flags, MdInline::Strong);
    EXPECT_EQ(runs[4].kind, MdInline::Code);
    // A linked run holds an index into doc.links, here 0 for the only link.
    EXPECT_EQ(runs[6].link, 0);
    ASSERT_EQ(doc.links.size(), 1u);
    EXPECT_EQ(doc.links[0].href, "https://x.org");
    EXPECT_EQ(doc.links[0].title, "T");
    // A single-dollar formula is an inline run whose text has the dollars removed.
    EXPECT_EQ(runs.back().kind, MdInline::Math);
    EXPECT_EQ(runs.back().text, "e^2");
}

TEST(MarkdownDocumentTest, ADisplayFormulaAloneIsAFormulaBlock) {
    const MdDocument doc =
        parseMarkdown("$$\\int_0^1 x\\,dx$$\n\nText $$y$$ more", MarkdownSyntax::Base);
    // Only a paragraph holding nothing but a display formula counts. The second paragraph has text
    // around its $$y$$, so it does not.
    EXPECT_TRUE(isDisplayMathParagraph(doc.root.children[0]));
    EXPECT_FALSE(isDisplayMathParagraph(doc.root.children[1]));
}

TEST(MarkdownDocumentTest, CodeBlocksKeepLanguageAndLoseTheLastLineBreak) {
    const MdDocument doc =
        parseMarkdown("```python\ndef f():\n    return 1\n```", MarkdownSyntax::Base);
    const MdBlock& code = doc.root.children[0];
    EXPECT_EQ(code.language, "python");
    // The text between the fences keeps its indentation but loses the newline before the closing
    // fence.
    EXPECT_EQ(code.code, "def f():\n    return 1");
}

TEST(MarkdownDocumentTest, TightListItemsHoldParagraphs) {
    // The nested list stays inside the second item, after that item's paragraph.
    const MdDocument doc = parseMarkdown("1. one\n2. two\n   - nested", MarkdownSyntax::Base);
    const MdBlock& list = doc.root.children[0];
    EXPECT_TRUE(list.ordered);
    EXPECT_TRUE(list.tight);
    ASSERT_EQ(list.children.size(), 2u);
    EXPECT_EQ(shape(list.children[0]), "P");
    EXPECT_EQ(shape(list.children[1]), "PL");
}

TEST(MarkdownDocumentTest, PicturesKeepTheirAlternativeText) {
    const MdDocument doc =
        parseMarkdown("See ![a *cat*](cat.png \"Cat\") here", MarkdownSyntax::Base);
    ASSERT_EQ(doc.images.size(), 1u);
    EXPECT_EQ(doc.images[0].src, "cat.png");
    // The alternative text keeps the words of the emphasised part but drops the asterisks.
    EXPECT_EQ(doc.images[0].alt, "a cat");
}

TEST(MarkdownDocumentTest, DeepNestingIsCutNotFollowed) {
    // Ten thousand quote levels: read into a bounded depth, text kept.
    const QString source = QString(10000, QLatin1Char('>')) + QStringLiteral(" deep");
    const MdDocument doc = parseMarkdown(source, MarkdownSyntax::Base);
    int depth = 0;
    const MdBlock* block = &doc.root;
    // Follows the last child down to a leaf, counting one level per step.
    while (!block->children.empty()) {
        block = &block->children.back();
        ++depth;
    }
    // At most 30 levels are allowed, however many markers the source has.
    EXPECT_LE(depth, 30);
    ASSERT_FALSE(block->inlines.empty());
    // The innermost block still holds the text that follows the markers.
    EXPECT_EQ(block->inlines.back().text, "deep");
}

TEST(MarkdownDocumentTest, BinaryGarbageGivesSomethingReadable) {
    QString garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += QChar(ushort((i * 7919) % 0xd000 + 1));
    garbage += QChar(0);
    const MdDocument doc = parseMarkdown(garbage, MarkdownSyntax::GitHub);
    // Only ok is required of such input, not any particular structure.
    EXPECT_TRUE(doc.ok);
}

}  // namespace
}  // namespace zuna
