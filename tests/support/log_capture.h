#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "utils/debug_log.h"

namespace zuna::test {

// Switches the debug log on and collects its lines while it lives. Declare it
// before whatever still logs while it is destroyed.
class LogCapture {
public:
    LogCapture() {
        DebugLog::setEnabled(true);
        DebugLog::setSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogCapture() {
        DebugLog::setSink({});
        DebugLog::setEnabled(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool has(std::string_view text) const {
        return std::any_of(lines_.begin(), lines_.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    bool hasLine(std::string_view line) const {
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace zuna::test
