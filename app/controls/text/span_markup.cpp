/*
 * Builds the HTML for a text item with spans: the escaped plain text, then each span tree in
 * document order. Spans with callbacks are wrapped in a link named by their index in reactive.
 * Styled spans are wrapped in a span tag carrying the inline CSS from styleCss.
 */
#include "span_markup.h"

#include <QStringList>

#include "controls/paint/qt_types.h"

namespace zuna {
namespace {

// The program's text is data, never markup: escape it, keep its line breaks.
QString escaped(const std::string& text) {
    // "a<b" followed by a line break becomes "a&lt;b<br/>".
    return QString::fromStdString(text).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

void append(SpanMarkup& out, const TextSpan& span) {
    const bool reacts = span.onTap || span.onEnter || span.onExit;
    QString open, close;
    if (reacts) {
        open += QStringLiteral("<a href=\"span:%1\" style=\"text-decoration:none; color:inherit\">")
                    .arg(out.reactive.size());
        // Closing tags are prepended, so "<a><span>" closes as "</span></a>".
        close = QStringLiteral("</a>") + close;
        out.reactive.push_back(&span);
    }
    const QString css = span.style ? styleCss(*span.style) : QString();
    if (!css.isEmpty()) {
        open += QStringLiteral("<span style=\"") + css + QStringLiteral("\">");
        close = QStringLiteral("</span>") + close;
    }
    out.html += open + escaped(span.text);
    for (const TextSpan& child : span.children) append(out, child);
    out.html += close;
}

QString cssColor(const Color& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(int(c.r * 255 + 0.5))
        .arg(int(c.g * 255 + 0.5))
        .arg(int(c.b * 255 + 0.5))
        .arg(c.a);
}

}  // namespace

QString styleCss(const TextStyle& s) {
    QString css;
    if (s.color) css += QStringLiteral("color:%1;").arg(cssColor(*s.color));
    if (s.bgcolor) css += QStringLiteral("background-color:%1;").arg(cssColor(*s.bgcolor));
    if (s.fontSize) css += QStringLiteral("font-size:%1px;").arg(*s.fontSize);
    if (s.fontWeight) css += QStringLiteral("font-weight:%1;").arg(*s.fontWeight);
    if (s.italic) css += *s.italic ? QStringLiteral("font-style:italic;") : QStringLiteral("font-style:normal;");
    if (s.fontFamily && isFontFamilyName(*s.fontFamily)) css += QStringLiteral("font-family:'%1';").arg(QString::fromStdString(*s.fontFamily).toHtmlEscaped());
    if (s.letterSpacing) css += QStringLiteral("letter-spacing:%1px;").arg(*s.letterSpacing);
    if (s.decoration) {
        QStringList lines;
        if (*s.decoration & kUnderline) lines << QStringLiteral("underline");
        if (*s.decoration & kOverline) lines << QStringLiteral("overline");
        if (*s.decoration & kLineThrough) lines << QStringLiteral("line-through");
        // Underline with line-through gives "underline line-through"; a decoration with no bits
        // set gives "none".
        css += QStringLiteral("text-decoration:%1;").arg(lines.isEmpty() ? QStringLiteral("none") : lines.join(' '));
    }
    return css;
}

SpanMarkup spanMarkup(const QString& text, const std::vector<TextSpan>& spans) {
    SpanMarkup out;
    out.html = text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    for (const TextSpan& span : spans) append(out, span);
    return out;
}

}  // namespace zuna
