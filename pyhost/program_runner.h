#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pyhost {

struct ProgramRun {
    // The program's main file; its folder goes first on sys.path and it is
    // the script's __file__ and sys.argv[0].
    std::filesystem::path programPath;
    // Put into the process environment (and os.environ) before the script
    // runs; variables not named here stay as they are.
    std::map<std::string, std::string> environment;
    // Python source, run as the interpreter's __main__ script.
    std::string script;
    // Called on the program's thread once the script has ended: with the
    // traceback text when an exception escaped it (or the interpreter could
    // not start), with nothing after a normal end or a SystemExit.
    std::function<void(std::optional<std::string> error)> onFinished;
};

// Starts the run on a thread of its own, initialising the interpreter there
// first if needed, and returns at once.
void runProgram(ProgramRun run);

}  // namespace pyhost
