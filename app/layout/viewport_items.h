#pragma once

#include <functional>
#include <vector>

#include "utils/parsers/geometry.h"

namespace zuna {

// What a lazy list or grid decided to show.

// Lays out item `index` under the constraints (creating its element if need
// be) and answers its size. Called only for the items that are materialised.
using MeasureItem = std::function<Size(int index, const BoxConstraints& constraints)>;

// Offsets are in content coordinates: the element places each item at its
// offset minus the scroll offset along the axis.
struct ItemPlacement {
    int index = 0;
    Offset offset;
    Size size;
    friend bool operator==(const ItemPlacement&, const ItemPlacement&) = default;
};

struct ViewportItems {
    std::vector<ItemPlacement> items;  // in index order
    double totalExtent = 0;            // along the axis; estimated for unmeasured items
    // How far this layout moved the items shown before by measuring items
    // above them that were estimated; adding it to the scroll offset before
    // painting keeps the screen still.
    double scrollCorrection = 0;
};

// The stretch along the axis whose items are materialised: the visible part
// plus the cache on either side.
struct MaterialisedSpan {
    double start = 0;
    double end = 0;
};

inline MaterialisedSpan materialisedSpan(double scrollOffset, double viewportExtent,
                                         double cacheExtent) {
    return {scrollOffset - cacheExtent, scrollOffset + viewportExtent + cacheExtent};
}

}  // namespace zuna
