#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zuna {

// The client's one diagnostic log. It is off unless the host was started with
// "--debug"; tests switch it on and capture the lines through a sink.
class DebugLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    static bool enabled() { return enabled_; }
    static void setEnabled(bool on) { enabled_ = on; }

    // Replaces where lines go (standard error by default); an empty sink restores it.
    static void setSink(Sink sink);

    static void write(std::string_view line);

private:
    static inline bool enabled_ = false;
};

// Writes a line when the log is on. Callers that build costly texts check
// DebugLog::enabled() first.
inline void debugLog(std::string_view line) {
    if (DebugLog::enabled()) DebugLog::write(line);
}

}  // namespace zuna
