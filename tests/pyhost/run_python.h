#pragma once

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "pyhost/program_runner.h"

namespace pyhost::test {

// What runProgram reported when the source ended: an escaped exception's
// traceback, or nothing.
struct Finished {
    bool ended = false;
    std::optional<std::string> error;
};

// Runs Python source through the runner and waits (blocking this thread, so
// only for sources that need nothing from it) until it ends.
inline Finished runPython(const std::string& source,
                          std::map<std::string, std::string> environment = {},
                          std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto finished = std::make_shared<std::promise<std::optional<std::string>>>();
    auto result = finished->get_future();
    runProgram(
        {"/nonexistent/program.py", std::move(environment), source,
         [finished](std::optional<std::string> error) { finished->set_value(std::move(error)); }});
    if (result.wait_for(limit) != std::future_status::ready) return {};
    return {true, result.get()};
}

// `source` with every "PORT" replaced by the number.
inline std::string withPort(std::string source, int64_t port, const std::string& token = "PORT") {
    for (size_t at = source.find(token); at != std::string::npos; at = source.find(token, at)) {
        source.replace(at, token.size(), std::to_string(port));
    }
    return source;
}

}  // namespace pyhost::test
