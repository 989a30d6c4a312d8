#pragma once

namespace zuna {

struct IndexRange {
    int first = 0;
    int last = 0;  // one past the end
    int size() const { return last - first; }
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

// Of `count` items where item i covers [i × stride, i × stride + extent), the
// ones that overlap [start, end). Arithmetic, so any count costs the same.
IndexRange stridedRange(double start, double end, double extent, double stride, int count);

}  // namespace zuna
