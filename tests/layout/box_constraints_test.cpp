/*
 * Tests the free functions that build, clamp, shrink and check BoxConstraints, whose fields run
 * minWidth, maxWidth, minHeight, maxHeight. Each test checks that infinite bounds stay infinite
 * and never turn into NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "layout/box_constraints.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;

TEST(BoxConstraintsMaking, TightLooseAndPartlyTight) {
    EXPECT_EQ(tight({30, 40}), (BoxConstraints{30, 30, 40, 40}));
    EXPECT_EQ(loose({30, 40}), (BoxConstraints{0, 30, 0, 40}));
    // A nullopt dimension stays loose, from 0 to inf.
    EXPECT_EQ(tightFor(30, std::nullopt), (BoxConstraints{30, 30, 0, inf}));
    EXPECT_EQ(tightFor(std::nullopt, 40), (BoxConstraints{0, inf, 40, 40}));
    EXPECT_EQ(loosen({10, 30, 20, inf}), (BoxConstraints{0, 30, 0, inf}));
}

TEST(BoxConstraintsConstrain, ClampsEachDimension) {
    const BoxConstraints c{10, 100, 20, inf};
    struct Case {
        Size in;
        Size out;
    } cases[] = {
        {{50, 50}, {50, 50}},
        {{0, 0}, {10, 20}},
        {{500, 1e9}, {100, 1e9}},
        {{inf, inf}, {100, inf}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(constrain(c, k.in), k.out) << k.in.width << "x" << k.in.height;
    }
    // A minimum above the maximum (not normalized) still gives one answer.
    EXPECT_EQ(constrainWidth({50, 40, 0, 0}, 45), 50);
}

TEST(BoxConstraintsDeflate, NeverNegativeAndUnboundedStaysUnbounded) {
    // The horizontal insets total 10 and the vertical 2, so the widths become 10 to 90, while the
    // height minimum clamps at 0 and the height maximum stays inf.
    EXPECT_EQ(deflate({20, 100, 0, inf}, {5, 1, 5, 1}), (BoxConstraints{10, 90, 0, inf}));
    EXPECT_EQ(deflate({20, 30, 4, 4}, EdgeInsets::all(50)), (BoxConstraints{0, 0, 0, 0}));
    // In plain arithmetic inf minus an inf inset gives NaN; here the result must remain inf.
    const BoxConstraints infinite = deflate({}, {inf, 0, 0, 0});
    EXPECT_FALSE(std::isnan(infinite.maxWidth));
    EXPECT_EQ(infinite.maxWidth, inf);
}

TEST(BoxConstraintsEnforce, InnerClampedIntoOuter) {
    // Width 500 clamps down to 200; height 10 rises to 20.
    EXPECT_EQ(enforce(tightFor(500, 10), {0, 200, 20, 50}), (BoxConstraints{200, 200, 20, 20}));
    EXPECT_EQ(enforce({}, {5, 200, 20, 50}), (BoxConstraints{5, 200, 20, 50}));
    EXPECT_EQ(enforce(tightFor(80, std::nullopt), {0, inf, 0, inf}),
              (BoxConstraints{80, 80, 0, inf}));
}

TEST(BoxConstraintsPredicates, BoundedTightNormalized) {
    EXPECT_TRUE(hasBoundedWidth({0, 10, 0, inf}));
    EXPECT_FALSE(hasBoundedHeight({0, 10, 0, inf}));
    EXPECT_TRUE(isTight(tight({3, 4})));
    EXPECT_FALSE(isTight(tightFor(3, std::nullopt)));
    EXPECT_TRUE(isNormalized({0, inf, 5, 5}));
    // The four cases break normalization by a negative minimum, a minimum above the maximum, an
    // infinite minimum and a NaN maximum.
    for (const BoxConstraints& c : {BoxConstraints{-1, 10, 0, 10}, BoxConstraints{20, 10, 0, 10},
                                    BoxConstraints{inf, inf, 0, 10},
                                    BoxConstraints{0, std::nan(""), 0, 10}}) {
        EXPECT_FALSE(isNormalized(c)) << c.minWidth << ".." << c.maxWidth;
    }
}

}  // namespace
}  // namespace zuna
