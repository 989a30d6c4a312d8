#pragma once

#include <cstdint>

namespace zuna::bench {

// The benchmark binary replaces the global operator new and delete. While a
// count is running, every allocation adds its usable size and every release
// subtracts it, so the result is the change in live heap bytes over the
// window (a block allocated before the window and freed inside it counts
// negative, as it should). Outside a window the hooks only test a flag.
class AllocCounter {
public:
    AllocCounter();
    ~AllocCounter();
    AllocCounter(const AllocCounter&) = delete;
    AllocCounter& operator=(const AllocCounter&) = delete;

    // Live bytes gained since construction (negative when more was freed).
    int64_t liveBytes() const;
    // Allocations made since construction.
    int64_t allocations() const;
};

}  // namespace zuna::bench
