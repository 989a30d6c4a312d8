/*
 * Checks, capitalises and length-limits the text field's edits, and fills in its counter.
 * parseInputFilter turns a record into a compiled pattern, capitalize rewrites the text while
 * carrying the caret along through a private Rewrite builder, and EditRules::apply runs the
 * filter, then capitalize, then the length limit, returning nothing when the edit is refused.
 * counterText is separate and only substitutes placeholders.
 */
#include "edit_rules.h"

#include <algorithm>

#include "models/value.h"
#include "utils/debug_log.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/record.h"

namespace zuna {

bool InputFilter::accepts(const QString& text) const {
    return pattern.match(text).hasMatch();
}

std::optional<InputFilter> parseInputFilter(const Value& record) {
    const Value& source = field(record, "regex_string");
    if (!source.isText()) return std::nullopt;
    QRegularExpression::PatternOptions options;
    // Only "case_sensitive" defaults to true; the other three flags are off unless the record sets
    // them, so a bare {"regex_string": ...} gives a case-sensitive, single-line pattern.
    if (parseBool(field(record, "multiline"), false)) options |= QRegularExpression::MultilineOption;
    if (parseBool(field(record, "unicode"), false)) options |= QRegularExpression::UseUnicodePropertiesOption;
    if (!parseBool(field(record, "case_sensitive"), true)) options |= QRegularExpression::CaseInsensitiveOption;
    if (parseBool(field(record, "dot_all"), false)) options |= QRegularExpression::DotMatchesEverythingOption;
    const std::string_view text = source.text();
    InputFilter filter{QRegularExpression(QString::fromUtf8(text.data(), qsizetype(text.size())), options)};
    // A pattern that fails to compile is logged and dropped, so the field then takes every edit
    // rather than none.
    if (!filter.pattern.isValid()) {
        debugLog("Input filter ignored: " + filter.pattern.errorString().toStdString());
        return std::nullopt;
    }
    return filter;
}

namespace {

// Builds the capitalised text while following where the caret goes.
class Rewrite {
public:
    // Holds a reference to the edit, so a Rewrite must not outlive the EditedText it was built
    // from.
    explicit Rewrite(const EditedText& edit) : edit_(edit) {}
    // Copies (or drops) the source character at i.
    void keep(qsizetype i, bool upper) {
        // The caret is placed before the character is appended, so it lands just before the first
        // kept character at or after the old cursor.
        moveCaret(i);
        const QChar c = edit_.text[i];
        out_ += upper ? QString(c).toUpper() : QString(c);
    }
    void drop(qsizetype i) { moveCaret(i); }
    EditedText done() {
        // A cursor at or past the end never triggers moveCaret, so the caret goes to the end of
        // the output.
        if (!caretPlaced_) caret_ = int(out_.size());
        return {out_, caret_};
    }

private:
    void moveCaret(qsizetype i) {
        // The caret is counted in output characters. Words mode on "a  b" with cursor 3: index 2
        // is dropped without reaching 3, index 3 places the caret at 2 (after "A "), giving "A B"
        // with caret 2.
        if (!caretPlaced_ && i >= edit_.cursor) {
            caret_ = int(out_.size());
            caretPlaced_ = true;
        }
    }
    const EditedText& edit_;
    QString out_;
    int caret_ = 0;
    bool caretPlaced_ = false;
};

}  // namespace

EditedText capitalize(const EditedText& edit, TextCapitalization mode) {
    const QString& text = edit.text;
    switch (mode) {
    case TextCapitalization::None:
        return edit;
    case TextCapitalization::Characters: {
        Rewrite out(edit);
        for (qsizetype i = 0; i < text.size(); ++i) out.keep(i, true);
        return out.done();
    }
    case TextCapitalization::Sentences: {
        Rewrite out(edit);
        bool start = true;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            const bool upper = start && !c.isSpace();
            if (upper) start = false;
            // The flag is set after the current character is handled, so the next non-space after
            // a "." is upper-cased, and a "." met while start is already true keeps it true.
            if (c == u'.') start = true;
            out.keep(i, upper);
        }
        return out.done();
    }
    case TextCapitalization::Words: {
        Rewrite out(edit);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A space is dropped only when the source character before it is also a space; a lone
            // leading space stays.
            if (c == u' ' && i > 0 && text[i - 1] == u' ') {
                out.drop(i);
                continue;
            }
            out.keep(i, c != u' ' && (i == 0 || text[i - 1] == u' '));
        }
        return out.done();
    }
    }
    return edit;
}

std::optional<EditedText> EditRules::apply(const EditedText& edit, qsizetype previousLength) const {
    // The filter sees the edit as typed, before capitalisation.
    if (filter && !filter->accepts(edit.text)) return std::nullopt;
    EditedText out = capitalize(edit, capitalization);
    // A negative limit counts as no limit. Lengths are QString sizes, in UTF-16 units.
    if (maxLength && *maxLength >= 0 && out.text.size() > *maxLength) {
        // A full field takes nothing more; a paste that overflows is cut.
        if (previousLength >= *maxLength) return std::nullopt;
        // Limit 5, previous length 3, a paste giving 8 characters: cut to 5 and the caret clamped
        // to at most 5; with previous length 5 the same paste is refused.
        out.text.truncate(qsizetype(*maxLength));
        out.cursor = std::min(out.cursor, int(out.text.size()));
    }
    return out;
}

QString counterText(QString pattern, qsizetype length, std::optional<int64_t> maxLength) {
    const QString none = QStringLiteral("None");
    pattern.replace(QStringLiteral("{value_length}"), QString::number(length));
    pattern.replace(QStringLiteral("{max_length}"), maxLength ? QString::number(*maxLength) : none);
    // The remaining count is not clamped: length 12 with limit 10 gives "-2".
    pattern.replace(QStringLiteral("{symbols_left}"), maxLength ? QString::number(*maxLength - length) : none);
    return pattern;
}

}  // namespace zuna
