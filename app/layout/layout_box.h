#pragma once

#include <optional>

#include "utils/parsers/geometry.h"

namespace zuna {

// What every laid-out thing offers its parent's layout.
class LayoutBox {
public:
    virtual ~LayoutBox() = default;
    // Lays out within the constraints; the answer satisfies them.
    virtual Size layout(const BoxConstraints& constraints) = 0;
    // Where the parent put it, in the parent's coordinates.
    virtual void setOffset(Offset offset) = 0;
    virtual double minIntrinsicWidth(double height) = 0;
    virtual double maxIntrinsicWidth(double height) = 0;
    virtual double minIntrinsicHeight(double width) = 0;
    virtual double maxIntrinsicHeight(double width) = 0;
    // Distance from the top to the first text baseline after layout, if any.
    virtual std::optional<double> baseline() const { return std::nullopt; }
};

// The four intrinsic questions as a value, so that a layout answers all of
// them with one function.
enum class IntrinsicKind { MinWidth, MaxWidth, MinHeight, MaxHeight };

inline bool measuresWidth(IntrinsicKind kind) {
    return kind == IntrinsicKind::MinWidth || kind == IntrinsicKind::MaxWidth;
}

inline bool isMaxIntrinsic(IntrinsicKind kind) {
    return kind == IntrinsicKind::MaxWidth || kind == IntrinsicKind::MaxHeight;
}

// extent is the other dimension: the height for a width, the width for a height.
inline double intrinsicOf(LayoutBox& box, IntrinsicKind kind, double extent) {
    switch (kind) {
        case IntrinsicKind::MinWidth: return box.minIntrinsicWidth(extent);
        case IntrinsicKind::MaxWidth: return box.maxIntrinsicWidth(extent);
        case IntrinsicKind::MinHeight: return box.minIntrinsicHeight(extent);
        case IntrinsicKind::MaxHeight: return box.maxIntrinsicHeight(extent);
    }
    return 0;
}

}  // namespace zuna
