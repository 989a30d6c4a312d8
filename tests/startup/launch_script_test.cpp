// Filling the launch script's placeholders, and reading the exit code text.
#include "startup/launch_script.h"

#include <gtest/gtest.h>

#include "startup/python_launch.h"

namespace zuna {
namespace {

// Each placeholder becomes a double-quoted literal: backslashes and quotes get a backslash, a
// newline becomes \n, "é" stays as it is, and the argument list becomes a bracketed,
// comma-separated list of such literals. A placeholder that appears twice, as {argv} does here, is
// filled both times.
TEST(LaunchScriptTest, PlaceholdersBecomePythonLiteralsEverywhere) {
    const QString filled = fillLaunchScript(
        "log={outLogFilename}\nmod={module_name}\nargv={argv}\nexe={host_executable}\nagain={argv}",
        {"C:\\Users\\Kim \"K\"\\console.log",
         "main",
         {"--debug", "caf\u00e9\n"},
         "/opt/kovira/kovira"});
    EXPECT_EQ(filled,
              "log=\"C:\\\\Users\\\\Kim \\\"K\\\"\\\\console.log\"\nmod=\"main\"\n"
              "argv=[\"--debug\",\"caf\u00e9\\n\"]\nexe=\"/opt/kovira/kovira\"\n"
              "again=[\"--debug\",\"caf\u00e9\\n\"]");
}

// An empty argument list still gives the program one argument, the empty text, which is what the
// report program sees as argv in the production start test.
TEST(LaunchScriptTest, NoArgumentsGiveOneEmptyArgument) {
    EXPECT_EQ(fillLaunchScript("{argv}", {}), "[\"\"]");
}

// Besides leaving no placeholder, the filled script must name the module in the call that runs it
// as the main module.
TEST(LaunchScriptTest, TheBuiltInScriptHasNoPlaceholderLeft) {
    const QString script = launchScript({"/tmp/console.log", "main", {}, "/opt/kovira/kovira"});
    for (const char* placeholder :
         {"{outLogFilename}", "{module_name}", "{argv}", "{host_executable}"}) {
        EXPECT_FALSE(script.contains(placeholder)) << placeholder;
    }
    EXPECT_TRUE(script.contains("_run_module_as_main(\"main\")"));
}

struct ExitText {
    QByteArray text;
    int code;

    // Failing parameters print their text with newlines shown as \n, so the case stays on one
    // line.
    friend void PrintTo(const ExitText& e, std::ostream* os) {
        *os << '"' << QByteArray(e.text).replace("\n", "\\n").toStdString() << '"';
    }
};

class ExitCodeTest : public testing::TestWithParam<ExitText> {};

TEST_P(ExitCodeTest, ReadFromTheExitText) {
    EXPECT_EQ(exitCodeFromText(GetParam().text), GetParam().code);
}

// Only a plain decimal number with an optional sign and surrounding whitespace is read. Empty
// text, letters, a space inside the digits, a value too large for int and hexadecimal all give 0.
INSTANTIATE_TEST_SUITE_P(Texts, ExitCodeTest,
                         testing::Values(ExitText{"0", 0}, ExitText{"3", 3},
                                         ExitText{" 100 \n", 100}, ExitText{"-2", -2},
                                         ExitText{"+7", 7}, ExitText{"", 0}, ExitText{"abc", 0},
                                         ExitText{"1 00", 0}, ExitText{"99999999999", 0},
                                         ExitText{"0x10", 0}));

}  // namespace
}  // namespace zuna
