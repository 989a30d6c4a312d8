/*
 * Keeps per-item extents, some measured and some not, in a Fenwick tree of sums plus a parallel
 * tree counting measured items, so offsets and position lookups take logarithmic time. Each
 * unmeasured item counts as estimate_, and one gap is added per item before the position asked
 * for. setExtent and forget update both trees and the running sum and count behind
 * averageMeasured(); resize and clear rebuild everything from extents_.
 */
#include "extent_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace zuna {

namespace {

// NaN marks an item as unmeasured; the code tests for it with isnan, never with ==.
constexpr double kUnmeasured = std::numeric_limits<double>::quiet_NaN();

// Relies on two's complement: lowestBit(12) is 4.
int lowestBit(int i) { return i & -i; }

}  // namespace

void ExtentIndex::resize(int count) {
    // A negative count becomes zero. New items start unmeasured, and items already there keep
    // their extents.
    extents_.resize(static_cast<std::size_t>(std::max(0, count)), kUnmeasured);
    rebuild();
}

void ExtentIndex::clear() {
    extents_.assign(extents_.size(), kUnmeasured);
    rebuild();
}

void ExtentIndex::rebuild() {
    const int n = count();
    // The trees are 1-based, so slot 0 is unused.
    extentTree_.assign(static_cast<std::size_t>(n) + 1, 0);
    countTree_.assign(static_cast<std::size_t>(n) + 1, 0);
    measuredSum_ = 0;
    measuredCount_ = 0;
    // Linear build: each node passes its total on to its parent.
    for (int i = 1; i <= n; ++i) {
        const double extent = extents_[i - 1];
        if (!std::isnan(extent)) {
            extentTree_[i] += extent;
            countTree_[i] += 1;
            measuredSum_ += extent;
            ++measuredCount_;
        }
        // Example: node 4 adds its total into node 8, and node 6 adds its total into node 8 too.
        const int parent = i + lowestBit(i);
        if (parent <= n) {
            extentTree_[parent] += extentTree_[i];
            countTree_[parent] += countTree_[i];
        }
    }
}

void ExtentIndex::add(int index, double extent, int measured) {
    measuredSum_ += extent;
    measuredCount_ += measured;
    // Visits every node that covers this item, using the 1-based position index + 1.
    for (int i = index + 1; i <= count(); i += lowestBit(i)) {
        extentTree_[i] += extent;
        countTree_[i] += measured;
    }
}

void ExtentIndex::setExtent(int index, double extent) {
    if (index < 0 || index >= count()) return;
    // A negative extent is stored as 0. A NaN argument also becomes 0, because std::max returns
    // its first argument when neither compares less.
    extent = std::max(0.0, extent);
    const double old = extents_[index];
    // An unchanged measured value leaves the trees untouched; an unmeasured slot never matches,
    // since NaN equals nothing.
    if (old == extent) return;
    if (std::isnan(old)) {
        // A first measurement adds its extent and one to the count; a re-measurement adds only the
        // difference.
        add(index, extent, 1);
    } else {
        add(index, extent - old, 0);
    }
    extents_[index] = extent;
}

void ExtentIndex::forget(int index) {
    if (index < 0 || index >= count() || std::isnan(extents_[index])) return;
    add(index, -extents_[index], -1);
    extents_[index] = kUnmeasured;
}

std::optional<double> ExtentIndex::measured(int index) const {
    if (index < 0 || index >= count() || std::isnan(extents_[index])) return std::nullopt;
    return extents_[index];
}

double ExtentIndex::averageMeasured() const {
    return measuredCount_ > 0 ? measuredSum_ / measuredCount_ : 0;
}

std::pair<double, int> ExtentIndex::prefix(int index) const {
    double sum = 0;
    int measured = 0;
    // Sums items [0, index) by stripping the lowest bit each step: prefix(6) reads nodes 6 and 4.
    for (int i = std::clamp(index, 0, count()); i > 0; i -= lowestBit(i)) {
        sum += extentTree_[i];
        measured += countTree_[i];
    }
    return {sum, measured};
}

int ExtentIndex::measuredBefore(int index) const { return prefix(index).second; }

double ExtentIndex::offsetOf(int index, double gap) const {
    index = std::clamp(index, 0, count());
    const auto [sum, measured] = prefix(index);
    // Example: index 3 with 2 items measured summing 50, an estimate of 20 and a gap of 4 gives 50
    // + 20 + 12 = 82.
    return sum + (index - measured) * estimate_ + index * gap;
}

int ExtentIndex::lastStartingAtOrBefore(double position, double gap) const {
    // Walks down the tree: every node taken covers `step` items right after `index`.
    int index = 0;
    double offset = 0;
    // Starts at the largest power of two not above count(); bit_floor(0) is 0, so an empty index
    // returns 0.
    for (int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(count()))); step > 0;
         step /= 2) {
        const int next = index + step;
        if (next > count()) continue;
        const double span =
            extentTree_[next] + (step - countTree_[next]) * estimate_ + step * gap;
        // A block is taken when its end is at or before `position`, so the result is the last item
        // starting at or before it. A position past the end gives count(), and one before the
        // start gives 0.
        if (offset + span <= position) {
            index = next;
            offset += span;
        }
    }
    return index;
}

}  // namespace zuna
