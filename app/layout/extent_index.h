#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace zuna {

// Where the items of a list start, when item extents become known only as
// items are measured: a measured item counts with its extent, the others with
// an estimate the owner sets. Prefix sums live in Fenwick trees, so an offset
// or a search costs O(log n) whatever the list's length.
class ExtentIndex {
public:
    int count() const { return static_cast<int>(extents_.size()); }
    // Keeps what was measured for the indices that remain.
    void resize(int count);
    void clear();

    // Extents below zero count as zero, so offsets never decrease.
    void setExtent(int index, double extent);
    void forget(int index);
    std::optional<double> measured(int index) const;
    int measuredCount() const { return measuredCount_; }
    // How many of the items before `index` are measured.
    int measuredBefore(int index) const;
    // Zero before anything is measured.
    double averageMeasured() const;

    // What an unmeasured item counts as. It is the owner's to change, since
    // changing it moves every item with unmeasured items before it.
    double estimate() const { return estimate_; }
    void setEstimate(double extent) { estimate_ = extent; }

    // Where item `index` starts with `gap` between neighbours; index == count()
    // gives the total plus one gap.
    double offsetOf(int index, double gap) const;
    // The largest index in [0, count()] whose offset is at most `position`;
    // gap must not be negative.
    int lastStartingAtOrBefore(double position, double gap) const;

private:
    void add(int index, double extent, int measured);
    void rebuild();
    // Measured extents and how many were measured, over the first `index` items.
    std::pair<double, int> prefix(int index) const;

    std::vector<double> extents_;  // NaN where not measured
    // 1-based Fenwick trees over the measured extents and the number measured.
    std::vector<double> extentTree_;
    std::vector<int> countTree_;
    double measuredSum_ = 0;
    int measuredCount_ = 0;
    double estimate_ = 0;
};

}  // namespace zuna
