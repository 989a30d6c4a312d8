#include "debug_log.h"

#include <cstdio>
#include <mutex>

namespace zuna {
namespace {

// The sink may be replaced while another thread (the Python runner's) logs.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

DebugLog::Sink& sink() {
    static DebugLog::Sink s;
    return s;
}

}  // namespace

void DebugLog::setSink(Sink s) {
    std::lock_guard lock(sinkMutex());
    sink() = std::move(s);
}

void DebugLog::write(std::string_view line) {
    std::lock_guard lock(sinkMutex());
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace zuna
