/*
 * Tests the animation parsers: curve names and the fallback they give way to, the curve functions
 * at their ends and at known points, the forms an implicit animation can take, and which keys of
 * an animation style stay unset. Durations here count microseconds, so a number the program sends
 * as 300 comes back as Duration{300'000}.
 */
#include "utils/parsers/animation.h"

#include <gtest/gtest.h>

#include "support/literal.h"

namespace zuna {
namespace {

using test::lit;

TEST(Curves, NamesInAnyCaseAndUnknownFallsBack) {
    EXPECT_EQ(parseCurve(lit(R"("fastOutSlowIn")"), Curve::Linear), Curve::FastOutSlowIn);
    EXPECT_EQ(parseCurve(lit(R"("EASEINOUTCUBICEMPHASIZED")"), Curve::Linear),
              Curve::EaseInOutCubicEmphasized);
    EXPECT_EQ(parseCurve(lit(R"("slowMiddle")"), Curve::Linear), Curve::SlowMiddle);
    // With Ease as the fallback, "linear" and "ease_in" both come back as Ease, not as curves of
    // their own.
    EXPECT_EQ(parseCurve(lit(R"("linear")"), Curve::Ease), Curve::Ease);
    EXPECT_EQ(parseCurve(lit(R"("ease_in")"), Curve::Ease), Curve::Ease);
    // With no fallback given, a value that is not a name gives no curve at all.
    EXPECT_EQ(parseCurve(lit("null")), std::nullopt);
}

TEST(Curves, EveryCurveRunsFromZeroToOne) {
    // The loop walks the enumerators by number up to Linear, so it covers every curve only while
    // Linear stays the last one.
    for (int i = 0; i <= static_cast<int>(Curve::Linear); ++i) {
        const Curve c = static_cast<Curve>(i);
        EXPECT_NEAR(transformCurve(c, 0.0), 0.0, 1e-6) << i;
        EXPECT_NEAR(transformCurve(c, 1.0), 1.0, 1e-6) << i;
        // Inputs a hair inside the ends must already be close to the ends, so no curve jumps at 0
        // or 1.
        EXPECT_NEAR(transformCurve(c, 1e-7), 0.0, 1e-3) << i;
        EXPECT_NEAR(transformCurve(c, 1 - 1e-7), 1.0, 1e-3) << i;
    }
}

TEST(Curves, Shapes) {
    EXPECT_DOUBLE_EQ(transformCurve(Curve::Linear, 0.3), 0.3);
    // Worked value: 0.5 in gives 0.75 out, the same as 1 - (1 - 0.5)^2.
    EXPECT_DOUBLE_EQ(transformCurve(Curve::Decelerate, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(transformCurve(Curve::BounceOut, 0.5), 0.765625);
    // The two values summing to 1 shows the curve is symmetric about its midpoint.
    EXPECT_NEAR(transformCurve(Curve::EaseInOut, 0.3) + transformCurve(Curve::EaseInOut, 0.7), 1.0,
                1e-6);
    EXPECT_NEAR(transformCurve(Curve::EaseInOut, 0.5), 0.5, 1e-6);
    EXPECT_LT(transformCurve(Curve::EaseInBack, 0.2), 0.0);   // pulls back first
    EXPECT_GT(transformCurve(Curve::EaseOutBack, 0.8), 1.0);  // overshoots
    EXPECT_GT(transformCurve(Curve::ElasticOut, 0.15), 1.0);
    EXPECT_LT(transformCurve(Curve::EaseIn, 0.5), 0.5);
    EXPECT_GT(transformCurve(Curve::FastOutSlowIn, 0.5), 0.5);
    // The two halves of the emphasized curve meet at its midpoint.
    EXPECT_NEAR(transformCurve(Curve::EaseInOutCubicEmphasized, 0.166665), 0.4, 1e-3);
    // Inputs just below and just above the join both give 0.4, so the two halves meet with no
    // step.
    EXPECT_NEAR(transformCurve(Curve::EaseInOutCubicEmphasized, 0.166667), 0.4, 1e-3);
}

TEST(ImplicitAnimations, EveryForm) {
    const ImplicitAnimation fallback{Duration{7}, Curve::Ease};
    struct Case {
        const char* literal;
        ImplicitAnimation expected;
    } cases[] = {
        {"null", fallback},
        {"true", {Duration{1'000'000}, Curve::Linear}},
        {"false", {Duration{0}, Curve::Linear}},
        {"300", {Duration{300'000}, Curve::Linear}},
        {R"({"duration": 500, "curve": "easeIn"})", {Duration{500'000}, Curve::EaseIn}},
        {R"({"duration": {"seconds": 2}})", {Duration{2'000'000}, Curve::Linear}},
        {R"({"curve": "bogus"})", {Duration{0}, Curve::Linear}},
        {"2.5", {Duration{0}, Curve::Linear}},
        {R"("fast")", {Duration{0}, Curve::Linear}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseAnimation(lit(c.literal), fallback), c.expected) << c.literal;
    }
}

TEST(AnimationStyles, UnsetKeysStayUnset) {
    EXPECT_EQ(parseAnimationStyle(lit(R"({"curve": "ease", "reverse_duration": 200})")),
              (AnimationStyle{Curve::Ease, std::nullopt, std::nullopt, Duration{200'000}}));
    EXPECT_EQ(parseAnimationStyle(lit("{}")), AnimationStyle{});
    // A value that is not a map gives no style at all, while an empty map gives a style with every
    // key unset.
    EXPECT_EQ(parseAnimationStyle(lit("1")), std::nullopt);
}

}  // namespace
}  // namespace zuna
