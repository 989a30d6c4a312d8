// Global operator new/delete replacements that count live heap bytes.
#include "alloc_counter.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Gates every counter update in the hooks. Only the AllocCounter constructor and destructor change
// it, so outside a window each hook pays for one relaxed load.
std::atomic<bool> g_counting{false};
// Signed, because a block allocated before the window and released inside it is subtracted with no
// matching add, which can drive the total below zero.
std::atomic<int64_t> g_liveBytes{0};
std::atomic<int64_t> g_allocations{0};

// Follows the usual operator new loop. A zero-byte request becomes one byte so each call returns a
// distinct non-null block. When malloc fails, the installed new-handler runs and the allocation is
// retried; bad_alloc is thrown only when no handler is installed.
void* allocate(std::size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = std::malloc(size)) {
            if (g_counting.load(std::memory_order_relaxed)) {
                // Adds the usable size rather than the requested size, because release has no size
                // and subtracts malloc_usable_size of the same block. That keeps each add and its
                // subtraction equal; a 10-byte request may add a larger figure.
                g_liveBytes.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
                g_allocations.fetch_add(1, std::memory_order_relaxed);
            }
            return p;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    // posix_memalign needs an alignment that is a power of two and a multiple of sizeof(void*), so
    // smaller requests are raised. For example, 4 becomes 8 on a 64-bit build.
    const std::size_t align = std::max<std::size_t>(static_cast<std::size_t>(alignment),
                                                    sizeof(void*));
    if (size == 0) size = 1;
    for (;;) {
        void* p = nullptr;
        // posix_memalign returns 0 on success and an error number otherwise, so any non-zero
        // result falls through to the new-handler path.
        if (posix_memalign(&p, align, size) == 0) {
            if (g_counting.load(std::memory_order_relaxed)) {
                g_liveBytes.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
                g_allocations.fetch_add(1, std::memory_order_relaxed);
            }
            return p;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

// Null is a no-op, as delete requires. Only live bytes go down here; the allocation count is never
// decremented, so it counts allocations made in the window, not blocks still held.
void release(void* p) noexcept {
    if (!p) return;
    if (g_counting.load(std::memory_order_relaxed)) {
        g_liveBytes.fetch_sub(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// The nothrow forms reuse the throwing path and turn bad_alloc, or anything a new-handler throws,
// into a null return.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, a);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, a);
    } catch (...) {
        return nullptr;
    }
}

// Every delete form ignores its size and alignment arguments and calls release, because blocks
// from both malloc and posix_memalign are freed with std::free.
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }

namespace zuna::bench {

// One window at a time (the benchmarks run on one thread).
AllocCounter::AllocCounter() {
    // Both counters are zeroed before the flag is set, so hooks that start counting never add to
    // figures from an earlier window.
    g_liveBytes.store(0, std::memory_order_relaxed);
    g_allocations.store(0, std::memory_order_relaxed);
    g_counting.store(true, std::memory_order_seq_cst);
}

// From here on, allocations and releases leave the counters unchanged.
AllocCounter::~AllocCounter() { g_counting.store(false, std::memory_order_seq_cst); }

// The loads are relaxed; on the single benchmark thread they still see every earlier update made
// by that thread.
int64_t AllocCounter::liveBytes() const { return g_liveBytes.load(std::memory_order_relaxed); }
int64_t AllocCounter::allocations() const {
    return g_allocations.load(std::memory_order_relaxed);
}

}  // namespace zuna::bench
