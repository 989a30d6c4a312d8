#include "strided_range.h"

#include <algorithm>
#include <cmath>

namespace zuna {

namespace {

// Clamps before converting, so an unbounded end cannot overflow the integer.
int clampedIndex(double value, int count) {
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(count)));
}

}  // namespace

IndexRange stridedRange(double start, double end, double extent, double stride, int count) {
    if (count <= 0 || stride <= 0 || !(end > start)) return {};
    // First: the first item ending after start; last: the first starting at or after end.
    const int first = clampedIndex(std::floor((start - extent) / stride) + 1, count);
    const int last = clampedIndex(std::ceil(end / stride), count);
    return {first, std::max(first, last)};
}

}  // namespace zuna
