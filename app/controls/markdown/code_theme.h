#pragma once

#include <QString>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "utils/parsers/text_style.h"

namespace zuna {

class Value;

// Token colours for code blocks: a style per token class, by the class
// names the usual web code themes use ("keyword", "string", "built_in",
// "title", "meta", ...), and "root" for the code as a whole (its colour and
// background).
struct CodeTheme {
    std::map<std::string, TextStyle> classes;
    bool empty() const { return classes.empty(); }
    const TextStyle* find(std::string_view name) const;
    friend bool operator==(const CodeTheme&, const CodeTheme&) = default;
};

// A built-in theme by name (any case: "github", "atom-one-dark",
// "dracula", ...); an empty theme for unknown names.
CodeTheme builtinCodeTheme(std::string_view name);

// A token class as a record key names it: "class_name" is "class",
// "built_in" stays, every other "_" is "-".
std::string codeThemeClass(std::string_view key);

// A theme name or a record from token class to text style (styles that do
// not parse are left out); nil and other kinds give no token colours.
CodeTheme parseCodeTheme(const Value& value, const ThemeLookup* theme);

// The style of a highlighter token (code_highlight.h) under the theme:
// the first of the classes the token stands for that the theme has.
const TextStyle* codeTokenStyle(const CodeTheme& theme, const QString& element);

}  // namespace zuna
