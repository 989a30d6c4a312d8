/*
 * Parses the JSON-like test literals into Value with a recursive descent parser that walks a
 * single index over the text. value() looks at the next character and hands off to list(), map(),
 * string() or number(), and those call value() back for nested items. Any error throws
 * std::invalid_argument with the offset and the whole text. parse() requires that only whitespace
 * follows the first value.
 */
#include "literal.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace zuna::test {
namespace {

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    Value parse() {
        Value v = value();
        skipSpace();
        if (i_ != s_.size()) fail("trailing characters");
        return v;
    }

private:
    // The first character picks the kind of value, and anything that is not a bracket, brace,
    // quote or keyword is read as a number.
    Value value() {
        skipSpace();
        if (i_ >= s_.size()) fail("unexpected end");
        const char c = s_[i_];
        if (c == '[') return list();
        if (c == '{') return map();
        if (c == '"') return Value(string());
        if (word("null")) return Value();
        if (word("true")) return Value(true);
        if (word("false")) return Value(false);
        return number();
    }

    Value list() {
        ++i_;
        List items;
        skipSpace();
        if (peek() == ']') {
            ++i_;
            return Value(std::move(items));
        }
        while (true) {
            items.push_back(value());
            skipSpace();
            if (peek() == ',') {
                ++i_;
                continue;
            }
            expect(']');
            return Value(std::move(items));
        }
    }

    Value map() {
        ++i_;
        Map m;
        skipSpace();
        if (peek() == '}') {
            ++i_;
            return Value(std::move(m));
        }
        while (true) {
            Value key = value();
            skipSpace();
            expect(':');
            // Keys go through value() as well, so a key may be a number, as in {0: [1]}, or any
            // other literal.
            m.set(std::move(key), value());
            skipSpace();
            if (peek() == ',') {
                ++i_;
                continue;
            }
            expect('}');
            return Value(std::move(m));
        }
    }

    std::string string() {
        ++i_;
        std::string out;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) {
                const char escaped = s_[++i_];
                out += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
                ++i_;
                continue;
            }
            out += s_[i_++];
        }
        // Text that ends before the closing quote fails here.
        expect('"');
        return out;
    }

    Value number() {
        size_t end = i_;
        bool isDouble = false;
        while (end < s_.size() && std::string_view("+-0123456789.eE").find(s_[end]) !=
                                      std::string_view::npos) {
            // A point or an exponent makes the value a double: "1e3" gives 1000.0, while "12"
            // gives the int64 12.
            if (s_[end] == '.' || s_[end] == 'e' || s_[end] == 'E') isDouble = true;
            ++end;
        }
        const std::string text(s_.substr(i_, end - i_));
        if (text.empty()) fail("unexpected character");
        i_ = end;
        if (isDouble) return Value(std::stod(text));
        return Value(static_cast<int64_t>(std::stoll(text)));
    }

    bool word(std::string_view w) {
        if (s_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected ") + c);
        ++i_;
    }
    void skipSpace() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t')) ++i_;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument("bad literal (" + what + ") at " + std::to_string(i_) +
                                    ": " + std::string(s_));
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

Value lit(std::string_view text) { return Parser(text).parse(); }

}  // namespace zuna::test
