#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zuna {

// A failure of the client's own code, or bad input from the Python program (a
// malformed packet, body or patch). It carries the exact text that is logged
// or sent back.
class ZunaError : public std::runtime_error {
public:
    explicit ZunaError(const std::string& message) : std::runtime_error(message) {}
};

// A wait that ran out of time. Its reply text names the time allowed.
class ZunaTimeoutError : public std::runtime_error {
public:
    ZunaTimeoutError(const std::string& message, int64_t timeoutMicroseconds)
        : std::runtime_error(message), timeoutMicroseconds_(timeoutMicroseconds) {}
    int64_t timeoutMicroseconds() const { return timeoutMicroseconds_; }

private:
    int64_t timeoutMicroseconds_;
};

}  // namespace zuna
