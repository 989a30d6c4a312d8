/*
 * Helpers that read or build sizes, offsets, constraints and intrinsic kinds by main and cross
 * axis, so layout code can be written once and run in either direction by swapping width and
 * height. Axis::Horizontal maps main to width; any other axis value maps main to height and cross
 * to width.
 */
#pragma once

#include "layout_box.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// Sizes, offsets and constraints seen along a main axis and across it, so that
// one algorithm serves both directions.

inline double mainOf(Axis axis, Size size) {
    return axis == Axis::Horizontal ? size.width : size.height;
}

inline double crossOf(Axis axis, Size size) {
    return axis == Axis::Horizontal ? size.height : size.width;
}

// Example: Vertical with main 100 and cross 40 gives Size{40, 100}.
inline Size sizeAlong(Axis axis, double main, double cross) {
    return axis == Axis::Horizontal ? Size{main, cross} : Size{cross, main};
}

inline Offset offsetAlong(Axis axis, double main, double cross) {
    return axis == Axis::Horizontal ? Offset{main, cross} : Offset{cross, main};
}

inline double minMainOf(Axis axis, const BoxConstraints& c) {
    return axis == Axis::Horizontal ? c.minWidth : c.minHeight;
}

inline double maxMainOf(Axis axis, const BoxConstraints& c) {
    return axis == Axis::Horizontal ? c.maxWidth : c.maxHeight;
}

inline double minCrossOf(Axis axis, const BoxConstraints& c) {
    return axis == Axis::Horizontal ? c.minHeight : c.minWidth;
}

inline double maxCrossOf(Axis axis, const BoxConstraints& c) {
    return axis == Axis::Horizontal ? c.maxHeight : c.maxWidth;
}

inline BoxConstraints constraintsAlong(Axis axis, double minMain, double maxMain, double minCross,
                                       double maxCross) {
    // BoxConstraints brace order is minWidth, maxWidth, minHeight, maxHeight, as
    // box_constraints.cpp also builds them.
    return axis == Axis::Horizontal ? BoxConstraints{minMain, maxMain, minCross, maxCross}
                                    : BoxConstraints{minCross, maxCross, minMain, maxMain};
}

// The intrinsic question about this axis's extent.
inline IntrinsicKind intrinsicAlong(Axis axis, bool max) {
    // `max` picks the maximum intrinsic kind, otherwise the minimum, for the axis's own dimension.
    if (axis == Axis::Horizontal) return max ? IntrinsicKind::MaxWidth : IntrinsicKind::MinWidth;
    return max ? IntrinsicKind::MaxHeight : IntrinsicKind::MinHeight;
}

}  // namespace zuna
