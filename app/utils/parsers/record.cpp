/*
 * Shared helpers for the parsers. Map entries and control properties are read with nil as the
 * result on any mismatch, and any value can be turned into text. Case folding, comparison and
 * trimming act on ASCII only and leave every other byte as it is.
 */
#include "record.h"

#include <optional>

#include "models/control.h"
#include "models/value.h"

namespace zuna {

const Value& field(const Value& record, std::string_view key) {
    // A function-local static supplies a nil that outlives the call, so the returned reference
    // stays valid even when record is not a map.
    static const Value nil;
    if (!record.isMap()) return nil;
    return record.map().get(key);
}

Value propertyValue(const Control& control, std::string_view name) {
    return control.get<Value>(name).value_or(Value());
}

std::string textOf(const Value& value) {
    return value.isText() ? std::string(value.text()) : value.toString();
}

namespace {
char lowerAscii(char c) {
    // Only A to Z are folded; bytes at or above 0x80, such as those of UTF-8 sequences, pass
    // through unchanged.
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
bool isSpaceAscii(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::string toLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = lowerAscii(c);
    return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding maps one byte to one byte, so strings of different lengths can never be equal.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

std::string_view trimAscii(std::string_view text) {
    while (!text.empty() && isSpaceAscii(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpaceAscii(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace zuna
