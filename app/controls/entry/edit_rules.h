#pragma once

#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <optional>

#include "utils/parsers/enums.h"

namespace zuna {

class Value;

// An edit is taken only when the whole new text holds a match of the
// pattern somewhere.
struct InputFilter {
    QRegularExpression pattern;
    bool accepts(const QString& text) const;
};

// {"regex_string", "multiline", "unicode", "case_sensitive", "dot_all"}:
// nothing without a pattern or with one that does not compile (logged).
std::optional<InputFilter> parseInputFilter(const Value& record);

// A text and where its caret is, as an edit leaves them.
struct EditedText {
    QString text;
    int cursor = 0;
    friend bool operator==(const EditedText&, const EditedText&) = default;
};

// "characters" upper-cases everything; "sentences" the first non-space
// character after each "."; "words" first makes every run of spaces one
// space, then upper-cases each word's first character. The caret keeps its
// place among the characters that stay.
EditedText capitalize(const EditedText& edit, TextCapitalization mode);

// What the field makes of an edit: rejected (nothing) by the filter, or by
// the length limit when the text was already full (a longer paste is cut),
// else capitalised.
struct EditRules {
    std::optional<InputFilter> filter;
    TextCapitalization capitalization = TextCapitalization::None;
    std::optional<int64_t> maxLength;
    bool empty() const { return !filter && capitalization == TextCapitalization::None && !maxLength; }
    std::optional<EditedText> apply(const EditedText& edit, qsizetype previousLength) const;
};

// The counter's text with "{value_length}", "{max_length}" and
// "{symbols_left}" filled in ("None" without a limit).
QString counterText(QString pattern, qsizetype length, std::optional<int64_t> maxLength);

}  // namespace zuna
