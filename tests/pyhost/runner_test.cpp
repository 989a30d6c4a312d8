// Running a script on the program's own thread and hearing how it ended.
#include <gtest/gtest.h>

#include <cstdlib>

#include "run_python.h"

namespace pyhost {
namespace {

using test::runPython;

// The error text is the full traceback, including the failing function's frame and the exception
// line.
TEST(RunnerTest, AnEscapedExceptionIsReportedWithItsTraceback) {
    const auto finished = runPython("def fail():\n    1 / 0\nfail()\n");
    ASSERT_TRUE(finished.ended);
    ASSERT_TRUE(finished.error);
    EXPECT_NE(finished.error->find("Traceback (most recent call last)"), std::string::npos);
    EXPECT_NE(finished.error->find("in fail"), std::string::npos);
    EXPECT_NE(finished.error->find("ZeroDivisionError: division by zero"), std::string::npos);
}

// sys.exit(3) counts as a normal end: no error is reported, and the test process keeps running.
TEST(RunnerTest, SystemExitEndsTheScriptButNotTheProcess) {
    const auto finished = runPython("import sys\nsys.exit(3)\n");
    ASSERT_TRUE(finished.ended);
    EXPECT_EQ(finished.error, std::nullopt);
}

// A script that does not compile is reported through the same error callback as a runtime
// exception.
TEST(RunnerTest, ASyntaxErrorIsReported) {
    const auto finished = runPython("def (:\n");
    ASSERT_TRUE(finished.error);
    EXPECT_NE(finished.error->find("SyntaxError"), std::string::npos);
}

// Runs twice with different values, so the second run checks that the environment is updated in an
// interpreter that is already running. It also checks __main__, argv, that sys.path[0] is the
// script's directory, and the prefix and executable.
TEST(RunnerTest, TheScriptIsMainWithDebiansLibrariesAndTheEnvironment) {
    // Every run's environment reaches os.environ and the process, also in an
    // interpreter that already started.
    for (const char* value : {"first", "second"}) {
        const auto finished = runPython(std::string(R"(
import os, sys
import msgpack  # from Debian's dist-packages
assert __name__ == "__main__" and sys.modules["__main__"].__file__ == "/nonexistent/program.py"
assert sys.argv == ["/nonexistent/program.py"] and sys.path[0] == "/nonexistent", sys.path
assert sys.prefix == "/usr" and os.path.realpath(sys.executable) == os.path.realpath("/proc/self/exe")
assert os.environ["PYHOST_TEST_VALUE"] == ")") +
                                            value + R"(", os.environ["PYHOST_TEST_VALUE"]
)",
                                        {{"PYHOST_TEST_VALUE", value}});
        ASSERT_TRUE(finished.ended);
        // The streamed text is evaluated only on failure, when an error is present to dereference.
        EXPECT_EQ(finished.error, std::nullopt) << *finished.error;
        // The value also reaches the C-level process environment, not just os.environ.
        EXPECT_STREQ(std::getenv("PYHOST_TEST_VALUE"), value);
    }
}

}  // namespace
}  // namespace pyhost
