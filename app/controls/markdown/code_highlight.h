#pragma once

#include <QString>
#include <vector>

namespace zuna {

// A piece of code in one token class of the highlighter ("keyword",
// "string", "comment", "number", "function", "preproc", ...; "normal" for
// the rest). Line breaks are runs of their own, of class "normal".
struct CodeRun {
    QString element;
    QString text;
    friend bool operator==(const CodeRun&, const CodeRun&) = default;
};

// Cuts code into token runs with GNU Source-highlight's grammar for the
// language ("python", "cpp", "js", ... as its language map names them). An
// unknown or empty language, or a grammar that fails, gives the code as one
// "normal" run. Results are cached, so drawing the same block again is free.
std::vector<CodeRun> highlightCode(const QString& code, const QString& language);

}  // namespace zuna
