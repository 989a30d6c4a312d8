#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "utils/parsers/text_spans.h"

namespace zuna {

// Rich text for a text item: the plain text followed by the spans, each in
// its own style. Spans that react to the pointer become links named
// "span:N", N indexing `reactive` in document order.
struct SpanMarkup {
    QString html;
    std::vector<const TextSpan*> reactive;
};

SpanMarkup spanMarkup(const QString& text, const std::vector<TextSpan>& spans);

// The inline CSS for a text style (only what it sets).
QString styleCss(const TextStyle& style);

}  // namespace zuna
