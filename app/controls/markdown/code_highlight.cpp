/*
 * Turns source text into a list of token runs using GNU Source-highlight. One RunFormatter per
 * element name receives the highlighter's pieces, and all of them append to or extend the same
 * output vector in order. The code is fed one line at a time, with a newline run pushed between
 * lines. A failed lookup or grammar gives the whole code as one normal run, and highlightCode
 * keeps results in a process-wide cache keyed by language and code.
 */
#include "code_highlight.h"

#include <srchilite/formatter.h>
#include <srchilite/formattermanager.h>
#include <srchilite/formatterparams.h>
#include <srchilite/instances.h>
#include <srchilite/langdefmanager.h>
#include <srchilite/langmap.h>
#include <srchilite/sourcehighlighter.h>

#include <QCache>

#include "utils/debug_log.h"

namespace zuna {
namespace {

// Every element name the shipped grammars use; each gets a formatter that
// records runs under its name.
const char* const kElements[] = {
    "normal",    "keyword",    "type",        "usertype",  "string",   "regexp",   "specialchar",
    "comment",   "number",     "preproc",     "symbol",    "function", "cbracket", "todo",
    "variable",  "classname",  "label",       "url",       "property", "value",    "selector",
    "attribute", "tag",        "name",        "section",   "date",     "time",     "file",
    "ip",        "predef_var", "predef_func", "argument",  "oldfile",  "newfile",  "difflines",
    "linenum",   "italics",    "bold",        "underline", "fixed",    "math",     "bibtex",
    "warning",   "error",      "type1",       "type2",     "type3",    "keyword1",
};

class RunFormatter : public srchilite::Formatter {
public:
    RunFormatter(std::vector<CodeRun>& out, QString element)
        : out_(out), element_(std::move(element)) {}
    // Adjacent pieces of the same element are joined, so consecutive pieces of one token class
    // become a single run.
    void format(const std::string& s, const srchilite::FormatterParams*) override {
        if (s.empty()) return;
        const QString text = QString::fromStdString(s);
        if (!out_.empty() && out_.back().element == element_) {
            out_.back().text += text;
        } else {
            out_.push_back(CodeRun{element_, text});
        }
    }

private:
    std::vector<CodeRun>& out_;
    QString element_;
};

std::vector<CodeRun> plain(const QString& code) {
    return {CodeRun{QStringLiteral("normal"), code}};
}

std::vector<CodeRun> highlight(const QString& code, const QString& language) {
    if (language.isEmpty()) return plain(code);
    std::vector<CodeRun> runs;
    try {
        // The language is lowered before the map lookup, and an empty mapped name means the
        // language is unknown.
        const std::string grammar =
            srchilite::Instances::getLangMap()->getMappedFileName(language.toLower().toStdString());
        if (grammar.empty()) return plain(code);
        srchilite::HighlightStatePtr state =
            srchilite::Instances::getLangDefManager()->getHighlightState(grammar);
        // The formatter given to the constructor handles every element missing from kElements, so
        // that text still ends up in a normal run.
        srchilite::FormatterManager formatters(
            srchilite::FormatterPtr(new RunFormatter(runs, QStringLiteral("normal"))));
        for (const char* element : kElements) {
            formatters.addFormatter(element, srchilite::FormatterPtr(new RunFormatter(
                                                 runs, QString::fromLatin1(element))));
        }
        srchilite::SourceHighlighter highlighter(state);
        highlighter.setFormatterManager(&formatters);
        srchilite::FormatterParams params;
        highlighter.setFormatterParams(&params);
        const QStringList lines = code.split(QLatin1Char('\n'));
        // One highlighter handles every line, so a state opened on one line, such as a block
        // comment, carries into the next.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) runs.push_back(CodeRun{QStringLiteral("normal"), QStringLiteral("\n")});
            params.start = 0;
            highlighter.highlightParagraph(lines[i].toStdString());
        }
    } catch (const std::exception& e) {
        // Runs built before the failure are discarded, and the plain result is returned instead.
        debugLog(std::string("Code highlighting failed: ") + e.what());
        return plain(code);
    }
    return runs;
}

}  // namespace

std::vector<CodeRun> highlightCode(const QString& code, const QString& language) {
    // Keyed by language and code; a document's blocks are drawn again on
    // every change of the control.
    static QCache<QString, std::vector<CodeRun>> cache(8 << 20);  // characters of code
    // The NUL separator keeps ("c", "pp x") and ("cp", "p x") apart; without it, both keys would
    // read "cpp x".
    const QString key = language + QChar(0) + code;
    if (auto* hit = cache.object(key)) return *hit;
    auto runs = std::make_unique<std::vector<CodeRun>>(highlight(code, language));
    // The result is copied first because QCache::insert deletes an object whose cost exceeds the
    // limit. Code over 8,388,608 characters would otherwise leave nothing to copy.
    std::vector<CodeRun> result = *runs;
    // The +1 gives empty code a cost too.
    cache.insert(key, runs.release(), qsizetype(code.size()) + 1);
    return result;
}

}  // namespace zuna
