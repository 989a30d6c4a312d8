#pragma once

#include <limits>
#include <optional>

#include "layout/box_constraints.h"
#include "layout/layout_box.h"

namespace zuna::test {

inline constexpr double inf = std::numeric_limits<double>::infinity();

// A leaf of a natural size: it takes the nearest size the constraints allow,
// answers its natural size to every intrinsic question, and records what its
// parent told it.
class TestBox : public LayoutBox {
public:
    explicit TestBox(Size natural, std::optional<double> baseline = std::nullopt)
        : natural(natural), baselineValue(baseline) {}

    Size layout(const BoxConstraints& c) override {
        constraints = c;
        ++layouts;
        size = constrain(c, natural);
        return size;
    }
    void setOffset(Offset o) override { offset = o; }
    double minIntrinsicWidth(double) override { return natural.width; }
    double maxIntrinsicWidth(double) override { return natural.width; }
    double minIntrinsicHeight(double) override { return natural.height; }
    double maxIntrinsicHeight(double) override { return natural.height; }
    std::optional<double> baseline() const override { return baselineValue; }

    Size natural;
    std::optional<double> baselineValue;
    BoxConstraints constraints;
    Size size;
    Offset offset{-1, -1};  // not placed yet
    int layouts = 0;
};

}  // namespace zuna::test
