/*
 * Provides token colours for code blocks. builtinCodeTheme expands one row of the kThemes table
 * into a map from class to style. parseCodeTheme builds the same kind of map from a user record,
 * or defers to a built-in theme when given a name. codeTokenStyle later turns a highlighter token
 * name into a list of theme classes and returns the first one the theme has. Class keys from
 * records go through codeThemeClass, so both kinds of theme are keyed the same way.
 */
#include "code_theme.h"

#include <QHash>
#include <QStringList>
#include <initializer_list>

#include "models/value.h"

namespace zuna {
namespace {

// One row of a built-in theme: every class listed shares one colour and the bold and italic flags.
struct Entry {
    std::initializer_list<const char*> classes;
    uint32_t rgb;
    bool bold = false;
    bool italic = false;
};

// A built-in theme: its root foreground, its root background and its token entries.
struct Builtin {
    const char* name;
    uint32_t foreground;
    uint32_t background;
    std::initializer_list<Entry> entries;
};

// Our own renderings of the common web code themes: root colours and the
// colour of each token class.
const Builtin kThemes[] = {
    {"github",
     0x333333,
     0xf8f8f8,
     {{{"comment", "quote"}, 0x999988, false, true},
      {{"keyword", "selector-tag", "subst"}, 0x333333, true},
      {{"number", "literal", "variable", "template-variable", "attr"}, 0x008080},
      {{"string", "doctag"}, 0xdd1144},
      {{"title", "section", "selector-id"}, 0x990000, true},
      {{"type", "class"}, 0x445588, true},
      {{"tag", "name", "attribute"}, 0x000080},
      {{"regexp", "link"}, 0x009926},
      {{"symbol", "bullet"}, 0x990073},
      {{"built_in", "builtin-name"}, 0x0086b3},
      {{"meta"}, 0x999999, true}}},
    {"atom-one-dark",
     0xabb2bf,
     0x282c34,
     {{{"comment", "quote"}, 0x5c6370, false, true},
      {{"doctag", "keyword", "formula"}, 0xc678dd},
      {{"section", "name", "selector-tag", "deletion", "subst"}, 0xe06c75},
      {{"literal"}, 0x56b6c2},
      {{"string", "regexp", "addition", "attribute", "meta-string"}, 0x98c379},
      {{"built_in", "class"}, 0xe6c07b},
      {{"attr", "variable", "template-variable", "type", "selector-class", "number"}, 0xd19a66},
      {{"symbol", "bullet", "link", "meta", "selector-id", "title"}, 0x61aeee}}},
    {"atom-one-light",
     0x383a42,
     0xfafafa,
     {{{"comment", "quote"}, 0xa0a1a7, false, true},
      {{"doctag", "keyword", "formula"}, 0xa626a4},
      {{"section", "name", "selector-tag", "deletion", "subst"}, 0xe45649},
      {{"literal"}, 0x0184bb},
      {{"string", "regexp", "addition", "attribute", "meta-string"}, 0x50a14f},
      {{"built_in", "class"}, 0xc18401},
      {{"attr", "variable", "template-variable", "type", "selector-class", "number"}, 0x986801},
      {{"symbol", "bullet", "link", "meta", "selector-id", "title"}, 0x4078f2}}},
    {"dracula",
     0xf8f8f2,
     0x282a36,
     {{{"keyword", "selector-tag", "literal", "section", "link", "built_in"}, 0x8be9fd, true},
      {{"function"}, 0xff79c6},
      {{"string", "title", "name", "type", "attribute", "symbol", "bullet", "addition", "variable",
        "template-tag", "template-variable"},
       0xf1fa8c},
      {{"number"}, 0xbd93f9},
      {{"comment", "quote", "deletion", "meta"}, 0x6272a4}}},
    {"monokai-sublime",
     0xf8f8f2,
     0x23241f,
     {{{"tag", "keyword", "selector-tag", "literal", "name"}, 0xf92672},
      {{"code"}, 0x66d9ef},
      {{"attribute", "symbol", "regexp", "link", "number"}, 0xae81ff},
      {{"string", "bullet", "subst", "title", "section", "type", "built_in", "variable",
        "template-variable", "addition", "class"},
       0xa6e22e},
      {{"comment", "quote", "deletion", "meta"}, 0x75715e}}},
    {"vs2015",
     0xdcdcdc,
     0x1e1e1e,
     {{{"keyword", "literal", "symbol", "name", "link"}, 0x569cd6},
      {{"built_in", "type"}, 0x4ec9b0},
      {{"number", "class"}, 0xb8d7a3},
      {{"string", "meta-string"}, 0xd69d85},
      {{"regexp", "template-tag"}, 0x9a5334},
      {{"comment", "quote"}, 0x57a64a, false, true},
      {{"doctag"}, 0x608b4e},
      {{"meta", "tag"}, 0x9b9b9b},
      {{"variable", "template-variable"}, 0xbd63c5},
      {{"attr", "attribute"}, 0x9cdcfe},
      {{"section"}, 0xffd700}}},
    {"vs",
     0x000000,
     0xffffff,
     {{{"comment", "quote", "variable"}, 0x008000},
      {{"keyword", "selector-tag", "built_in", "name", "tag"}, 0x0000ff},
      {{"string", "title", "section", "attribute", "literal", "template-tag", "template-variable",
        "type"},
       0xa31515},
      {{"meta", "number", "class"}, 0x2b91af}}},
    {"a11y-dark",
     0xf8f8f2,
     0x2b2b2b,
     {{{"comment", "quote"}, 0xd4d0ab},
      {{"variable", "template-variable", "tag", "name", "selector-id", "selector-class", "regexp",
        "deletion"},
       0xffa07a},
      {{"number", "built_in", "literal", "type", "params", "meta", "link"}, 0xf5ab35},
      {{"attribute"}, 0xffd700},
      {{"string", "symbol", "bullet", "addition"}, 0xabe338},
      {{"title", "section", "class"}, 0x00e0e0},
      {{"keyword", "selector-tag"}, 0xdcc6e0}}},
    {"a11y-light",
     0x545454,
     0xfefefe,
     {{{"comment", "quote"}, 0x696969},
      {{"variable", "template-variable", "tag", "name", "selector-id", "selector-class", "regexp",
        "deletion"},
       0xd91e18},
      {{"number", "built_in", "literal", "type", "params", "meta", "link", "attribute"}, 0xaa5d00},
      {{"string", "symbol", "bullet", "addition"}, 0x008000},
      {{"title", "section", "class"}, 0x007faa},
      {{"keyword", "selector-tag"}, 0x7928a1}}},
};

// The 24-bit colour is made opaque by setting the alpha byte, so 0x333333 becomes 0xff333333. Bold
// means weight 700; unset flags leave those fields as a default TextStyle has them.
TextStyle colored(uint32_t rgb, bool bold = false, bool italic = false) {
    TextStyle s;
    s.color = Color::fromArgb(0xff000000u | rgb);
    if (bold) s.fontWeight = 700;
    if (italic) s.italic = true;
    return s;
}

}  // namespace

const TextStyle* CodeTheme::find(std::string_view name) const {
    // The map is keyed by std::string, so each lookup builds a string from the view.
    auto it = classes.find(std::string(name));
    return it == classes.end() ? nullptr : &it->second;
}

CodeTheme builtinCodeTheme(std::string_view name) {
    // Only the wanted name is lowered, and every name in the table is lower case, so the match
    // ignores case.
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size())).toLower();
    for (const Builtin& b : kThemes) {
        if (wanted != QLatin1String(b.name)) continue;
        CodeTheme theme;
        // root carries both the foreground and the background; addCode reads both.
        TextStyle root = colored(b.foreground);
        root.bgcolor = Color::fromArgb(0xff000000u | b.background);
        theme.classes["root"] = root;
        for (const Entry& e : b.entries) {
            // A class named in two entries keeps the later entry's style, because operator[]
            // overwrites it.
            for (const char* c : e.classes)
                theme.classes[c] = colored(e.rgb, e.bold, e.italic);
        }
        return theme;
    }
    // An unknown name gives an empty theme, which callers can test with empty().
    return {};
}

std::string codeThemeClass(std::string_view key) {
    // These two cases are checked before the general rule. "class_name" becomes "class", and
    // "built_in" keeps its underscore because the themes use that class name. Any other key, such
    // as "selector_tag", becomes "selector-tag".
    if (key == "class_name") return "class";
    if (key == "built_in") return std::string(key);
    std::string out(key);
    for (char& c : out) {
        if (c == '_') c = '-';
    }
    return out;
}

CodeTheme parseCodeTheme(const Value& value, const ThemeLookup* theme) {
    // A text value is always treated as a theme name, so text that matches no built-in theme gives
    // an empty theme.
    if (value.isText()) return builtinCodeTheme(value.text());
    CodeTheme out;
    if (!value.isMap()) return out;
    for (const auto& [key, style] : value.map()) {
        // Non-text keys, and styles that parseTextStyle rejects, are skipped without failing the
        // rest of the theme.
        if (!key.isText()) continue;
        if (auto parsed = parseTextStyle(style, theme))
            out.classes[codeThemeClass(key.text())] = *parsed;
    }
    return out;
}

const TextStyle* codeTokenStyle(const CodeTheme& theme, const QString& element) {
    // The highlighter's token names and the web themes' classes that stand
    // for them, most specific first.
    static const QHash<QString, QStringList> kClasses = {
        {"keyword", {"keyword"}},
        {"type", {"type", "built_in", "keyword"}},
        {"usertype", {"type", "class", "title"}},
        {"classname", {"class", "title", "type"}},
        {"string", {"string"}},
        {"regexp", {"regexp", "string"}},
        {"specialchar", {"subst", "string"}},
        {"comment", {"comment"}},
        {"todo", {"doctag", "comment"}},
        {"number", {"number", "literal"}},
        {"preproc", {"meta", "keyword"}},
        {"symbol", {"operator", "punctuation"}},
        {"cbracket", {"punctuation"}},
        {"function", {"function", "title"}},
        {"variable", {"variable", "template-variable"}},
        {"predef_var", {"built_in", "variable"}},
        {"predef_func", {"built_in", "function", "title"}},
        {"label", {"symbol"}},
        {"url", {"link"}},
        {"tag", {"tag", "name"}},
        {"attribute", {"attr", "attribute"}},
        {"property", {"attr", "attribute"}},
        {"value", {"string"}},
        {"selector", {"selector-tag"}},
        {"name", {"name"}},
        {"section", {"section", "title"}},
    };
    // A token with no row here, such as "normal", gets nullptr.
    const auto it = kClasses.constFind(element);
    if (it == kClasses.constEnd()) return nullptr;
    // The candidates are tried in order. For example, "type" under a theme without a "type" class
    // falls back to "built_in", then "keyword". "symbol" and "cbracket" name only "operator" and
    // "punctuation", which no built-in theme defines, so under built-in themes they always get
    // nullptr.
    for (const QString& c : *it) {
        if (const TextStyle* style = theme.find(c.toStdString())) return style;
    }
    return nullptr;
}

}  // namespace zuna
