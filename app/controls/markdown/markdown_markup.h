#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "code_highlight.h"
#include "markdown_document.h"
#include "markdown_style.h"

namespace zuna {

struct CodeTheme;

// How inline content becomes rich text for a text item.
struct InlineLook {
    const MarkdownStyle* sheet = nullptr;
    bool softLineBreak = false;  // a line break in the source stays one
    // The rich text of a formula: its picture, a placeholder or its error.
    std::function<QString(const QString& tex, bool display)> math;
};

// A block's inline runs as rich text: emphasis, strong, struck-out and
// inline code in their sheet styles, links as "md:N" (N indexing the
// document's links), formulas by `look.math`. Pictures are not text: their
// alternative text is left out (they are drawn as pictures of their own).
QString inlineMarkup(const std::vector<MdInline>& runs, const InlineLook& look);

// The runs of a code block in the code theme's colours, kept as written
// (spaces and line breaks).
QString codeMarkup(const std::vector<CodeRun>& runs, const CodeTheme& theme);

}  // namespace zuna
