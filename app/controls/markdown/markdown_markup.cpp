/*
 * Turns a block's inline runs, and a code block's highlighted runs, into the rich text a Qt text
 * item reads. inlineMarkup walks the runs once. It keeps at most one anchor open and closes it
 * whenever the link index changes. It wraps each piece in a span whose CSS merges the sheet styles
 * named by the run's flags. codeMarkup puts every run inside one pre-wrap div so spaces survive.
 * Both go through styled, which adds a span only when the style yields some CSS.
 */
#include "markdown_markup.h"

#include "code_theme.h"
#include "controls/text/span_markup.h"

namespace zuna {
namespace {

// An empty CSS string leaves the HTML bare, so an unstyled run adds no span.
QString styled(const QString& html, const TextStyle& style) {
    const QString css = styleCss(style);
    return css.isEmpty() ? html : QStringLiteral("<span style=\"%1\">%2</span>").arg(css, html);
}

}  // namespace

QString inlineMarkup(const std::vector<MdInline>& runs, const InlineLook& look) {
    const MarkdownStyle& s = *look.sheet;
    QString html;
    // The link index whose anchor is open, or -1 for none, so that neighbouring runs of one link
    // share a single anchor.
    int openLink = -1;
    auto closeLink = [&] {
        if (openLink >= 0) html += QStringLiteral("</a>");
        openLink = -1;
    };
    for (const MdInline& run : runs) {
        // A picture run does not close an anchor that is open, so text on both sides of it stays
        // in the same link.
        if (run.image >= 0) continue;
        if (run.link != openLink) {
            closeLink();
            if (run.link >= 0) {
                // Qt draws links underlined in its own colour: the sheet's link
                // style decides instead.
                TextStyle a;
                // Decoration starts at none, so only a decoration the sheet's link style sets
                // shows; s.a is merged over it.
                a.decoration = 0;
                a = a.mergedWith(s.a);
                // The href holds the link's index rather than its address; run.link 3 gives
                // "md:3".
                html += QStringLiteral("<a href=\"md:%1\" style=\"%2\">")
                            .arg(run.link)
                            .arg(styleCss(a));
                openLink = run.link;
            }
        }
        QString piece;
        switch (run.kind) {
            case MdInline::Text:
                piece = run.text.toHtmlEscaped();
                break;
            // md4c hands over only well-formed entities, which rich text reads as such.
            case MdInline::Entity:
                piece = run.text;
                break;
            // Raw inline HTML is escaped, so it shows as its source and is not read as markup.
            case MdInline::Html:
                piece = run.text.toHtmlEscaped();
                break;
            case MdInline::Code:
                piece = styled(run.text.toHtmlEscaped(), s.code);
                break;
            case MdInline::Math:
            case MdInline::DisplayMath:
                // Without a math callback, the TeX source shows as escaped text.
                piece = look.math ? look.math(run.text, run.kind == MdInline::DisplayMath)
                                  : run.text.toHtmlEscaped();
                break;
            case MdInline::Break:
                piece = QStringLiteral("<br/>");
                break;
            case MdInline::SoftBreak:
                piece = look.softLineBreak ? QStringLiteral("<br/>") : QStringLiteral(" ");
                break;
        }
        // Breaks take no style. Every other piece gets the flag styles merged in order, so for
        // Em|Strong the style s.strong wins where both it and s.em set a field.
        if (run.kind != MdInline::Break && run.kind != MdInline::SoftBreak) {
            TextStyle flags;
            if (run.flags & MdInline::Em) flags = flags.mergedWith(s.em);
            if (run.flags & MdInline::Strong) flags = flags.mergedWith(s.strong);
            if (run.flags & MdInline::Del) flags = flags.mergedWith(s.del);
            if (run.flags & MdInline::Underline) {
                TextStyle u;
                // Underline is ORed into any decoration the flag styles already hold, so text that
                // is both struck out and underlined keeps both lines.
                u.decoration = uint8_t(flags.decoration.value_or(0) | kUnderline);
                flags = flags.mergedWith(u);
            }
            piece = styled(piece, flags);
        }
        html += piece;
    }
    // Closes the anchor left open by the last linked run.
    closeLink();
    return html;
}

QString codeMarkup(const std::vector<CodeRun>& runs, const CodeTheme& theme) {
    QString html = QStringLiteral("<div style=\"white-space:pre-wrap\">");
    for (const CodeRun& run : runs) {
        // Only a run that is exactly one newline becomes <br/>; a newline inside a longer run
        // stays as text under pre-wrap.
        if (run.text == QLatin1String("\n")) {
            html += QStringLiteral("<br/>");
            continue;
        }
        // A token with no theme style is written escaped, without a span.
        const TextStyle* style = codeTokenStyle(theme, run.element);
        html += style ? styled(run.text.toHtmlEscaped(), *style) : run.text.toHtmlEscaped();
    }
    return html + QStringLiteral("</div>");
}

}  // namespace zuna
