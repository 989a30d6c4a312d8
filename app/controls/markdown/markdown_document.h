#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace zuna {

// Which syntax a Markdown text is read with. TeX formulas ($…$ and $$…$$)
// are always on.
enum class MarkdownSyntax {
    Base,    // CommonMark without extensions
    GitHub,  // tables, strikethrough, task lists, bare links
};

// "commonmark", "githubweb", "githubflavored" (any case); anything else is
// the base syntax.
MarkdownSyntax markdownSyntax(const QString& extensionSet);

// A run of inline content in one style.
struct MdInline {
    enum Kind : uint8_t { Text, Entity, Code, Math, DisplayMath, Break, SoftBreak, Html };
    enum Flag : uint8_t { Em = 1, Strong = 2, Del = 4, Underline = 8 };
    Kind kind = Text;
    uint8_t flags = 0;
    int link = -1;   // index into MdDocument::links
    int image = -1;  // index into MdDocument::images: the run is the picture's alternative text
    QString text;
};

struct MdLink {
    QString href;
    QString title;
};

struct MdImage {
    QString src;
    QString title;
    QString alt;  // the alternative text, for semantics
};

// A block of the document with its inline content or its child blocks.
struct MdBlock {
    enum Kind : uint8_t {
        Document,
        Paragraph,
        Heading,
        Quote,
        List,
        Item,
        Code,
        Html,
        Rule,
        Table,
        Row,
        Cell,
    };
    enum Align : uint8_t { AlignDefault, AlignLeft, AlignCenter, AlignRight };
    Kind kind = Document;
    uint8_t level = 0;           // headings 1…6
    bool ordered = false;        // lists
    bool tight = false;          // lists whose items hold no paragraphs of their own
    char mark = '-';             // unordered lists: the bullet character; ordered: the delimiter
    unsigned start = 1;          // ordered lists
    bool task = false;           // items
    bool checked = false;        // task items
    bool head = false;           // rows and cells of a table's head
    Align align = AlignDefault;  // cells
    QString language;            // code blocks
    QString code;                // code and HTML blocks, without the final line break
    std::vector<MdInline> inlines;
    std::vector<MdBlock> children;
};

struct MdDocument {
    MdBlock root;
    std::vector<MdLink> links;
    std::vector<MdImage> images;
    bool ok = true;  // false when the parser gave up (the root holds what it read)
};

// Reads Markdown into blocks. Never throws; bad input gives what could be read.
MdDocument parseMarkdown(const QString& source, MarkdownSyntax syntax);

// True when a paragraph holds only a $$…$$ formula (and blanks): it is
// drawn as a centred formula block.
bool isDisplayMathParagraph(const MdBlock& block);

}  // namespace zuna
