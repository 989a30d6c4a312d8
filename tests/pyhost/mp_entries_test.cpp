// Which command lines the host hands to the interpreter as multiprocessing
// children: the ones multiprocessing builds for spawn, its resource tracker
// and its fork server.
#include "pyhost/mp_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<std::string> args;  // after the executable
    bool child;

    friend void PrintTo(const Case& c, std::ostream* os) {
        if (c.args.empty()) *os << "(none)";
        for (const auto& arg : c.args)
            *os << "[" << arg.substr(0, 40) << "]";
    }
};

class MpInvocationTest : public testing::TestWithParam<Case> {};

TEST_P(MpInvocationTest, Recognised) {
    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), "/opt/kovira/kovira");
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(pyhost_is_mp_invocation(static_cast<int>(args.size()), argv.data()) != 0,
              GetParam().child);
}

const std::string spawn =
    "from multiprocessing.spawn import spawn_main; spawn_main(tracker_fd=5, pipe_handle=7)";

INSTANTIATE_TEST_SUITE_P(
    CommandLines, MpInvocationTest,
    testing::Values(
        Case{{"-c", spawn, "--multiprocessing-fork"}, true},
        Case{{"-I", "-B", "-Wignore", "-X", "utf8", "-c", spawn, "--multiprocessing-fork"}, true},
        Case{{"-I", "-c", "from multiprocessing.resource_tracker import main;main(9)"}, true},
        Case{{"--multiprocessing-fork", "pipe_handle=7"}, true}, Case{{}, false},
        Case{{"--debug"}, false}, Case{{"tcp://127.0.0.1:8550"}, false},
        Case{{"-c", "print('hello')"}, false}, Case{{"-c"}, false},
        // After a script, "-c" is the script's own argument.
        Case{{"script.py", "-c", spawn}, false}, Case{{"-X", "-c", spawn}, false}));

TEST(MpInvocationTest, NoVectorIsNoChild) {
    EXPECT_EQ(pyhost_is_mp_invocation(0, nullptr), 0);
}

}  // namespace
