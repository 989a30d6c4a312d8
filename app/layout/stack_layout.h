#pragma once

#include <optional>
#include <span>

#include "layout_box.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// Children on top of each other.
struct StackParams {
    // For children that are not positioned; directional, so -1 is the start.
    Alignment alignment{-1, -1};
    StackFit fit = StackFit::Loose;
    bool rtl = false;
};

// A child is positioned when any of the edges or sizes is set. Edges are
// physical: left stays left under right-to-left.
struct StackItem {
    LayoutBox* box = nullptr;  // never null
    std::optional<double> left{};
    std::optional<double> top{};
    std::optional<double> right{};
    std::optional<double> bottom{};
    std::optional<double> width{};
    std::optional<double> height{};

    bool isPositioned() const { return left || top || right || bottom || width || height; }
};

// The size is that of the biggest child that is not positioned (within the
// constraints); with none, the largest size allowed where bounded.
Size layoutStack(const StackParams& params, std::span<const StackItem> items,
                 const BoxConstraints& constraints);

// Only children that are not positioned count.
double stackIntrinsic(std::span<const StackItem> items, IntrinsicKind kind, double extent);

}  // namespace zuna
