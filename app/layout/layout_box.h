#pragma once

#include <limits>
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

// The constraints that ask a layout for an intrinsic size: unbounded along
// the dimension measured, the extent across it.
inline BoxConstraints intrinsicConstraints(IntrinsicKind kind, double extent) {
    return measuresWidth(kind) ? BoxConstraints{0, std::numeric_limits<double>::infinity(), 0, extent}
                               : BoxConstraints{0, extent, 0, std::numeric_limits<double>::infinity()};
}
// The measured dimension of a size.
inline double measuredOf(IntrinsicKind kind, Size size) {
    return measuresWidth(kind) ? size.width : size.height;
}

// A box that answers the four intrinsic questions with one function.
class IntrinsicsByKind : public LayoutBox {
public:
    double minIntrinsicWidth(double height) final { return intrinsic(IntrinsicKind::MinWidth, height); }
    double maxIntrinsicWidth(double height) final { return intrinsic(IntrinsicKind::MaxWidth, height); }
    double minIntrinsicHeight(double width) final { return intrinsic(IntrinsicKind::MinHeight, width); }
    double maxIntrinsicHeight(double width) final { return intrinsic(IntrinsicKind::MaxHeight, width); }

protected:
    // extent is the other dimension: the height for a width, the width for a height.
    virtual double intrinsic(IntrinsicKind kind, double extent) = 0;
};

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
