#pragma once

#include <stdexcept>
#include <string>

namespace zuna {

// An error raised by bad input from the Python program (a malformed packet,
// body or patch). It carries the exact text that is logged or sent back.
class ZunaError : public std::runtime_error {
public:
    explicit ZunaError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zuna
