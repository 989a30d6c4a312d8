/*
 * Checks number and flag conversion of loosely typed values. roundedInt rounds and clamps any
 * double into an int range, and parseDouble and parseInt accept numbers or numeric text and
 * otherwise return the caller's fallback. It also covers parseBool and the getDouble, getInt and
 * getBool accessors that read a control's property built through TreeFixture.
 */
#include "utils/parsers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/tree_fixture.h"

namespace zuna {
namespace {

using test::lit;

// A value no case parses to, so a test can tell a parsed result from a fallback.
constexpr double kDefault = -7.0;

TEST(RoundedInt, AnyDoubleGivesAnIntInTheRange) {
    const double inf = std::numeric_limits<double>::infinity();
    // Halves round away from zero (2.5 to 3, -2.5 to -3). NaN gives the lower bound, and
    // infinities and huge finite values clamp to the nearer bound.
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {2.4, 2},   {2.5, 3},     {-2.5, -3},  {std::nan(""), -10}, {inf, 10},
        {-inf, -10}, {1e308, 10}, {-1e308, -10}, {9.2e18, 10},      {0.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(roundedInt(c.value, -10, 10), c.expected) << c.value;
    constexpr int most = std::numeric_limits<int>::max();
    // Even with the widest int range, 1e300 is expected to clamp to the int maximum.
    EXPECT_EQ(roundedInt(1e300, std::numeric_limits<int>::min(), most), most);
}

TEST(ParseDouble, AcceptedFormsAndFallbacks) {
    const double inf = std::numeric_limits<double>::infinity();
    // Strings are trimmed and may use an exponent or "inf" in any letter case. A unit suffix, an
    // empty string, booleans, lists and maps fall back.
    struct Case {
        const char* literal;
        double expected;
    } cases[] = {
        {"1.5", 1.5},       {"100", 100.0},       {R"("2.25")", 2.25},
        {R"(" 3 ")", 3.0},  {R"("1e3")", 1000.0}, {R"("-4")", -4.0},
        {R"("inf")", inf},  {R"("INF")", inf},    {R"("iNf")", inf},
        {"null", kDefault}, {R"("")", kDefault},  {R"("12px")", kDefault},
        {"true", kDefault}, {"[1]", kDefault},    {R"({"x": 1})", kDefault},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseDouble(lit(c.literal), kDefault), c.expected) << c.literal;
    }
}

TEST(ParseInt, TruncatesFloatsAndRefusesFractionalTexts) {
    // Numbers truncate toward zero (3.9 to 3, -3.9 to -3), but a string with a fraction is
    // refused. 1e300 and true also fall back.
    struct Case {
        const char* literal;
        int64_t expected;
    } cases[] = {
        {"42", 42},       {"3.9", 3},     {"-3.9", -3}, {R"("17")", 17}, {R"("-5")", -5},
        {R"("3.5")", -1}, {R"("x")", -1}, {"null", -1}, {"1e300", -1},   {"true", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInt(lit(c.literal), -1), c.expected) << c.literal;
    }
    // NaN is refused too rather than converted.
    EXPECT_EQ(parseInt(Value(std::numeric_limits<double>::quiet_NaN()), -1), -1);
}

TEST(ParseBool, OnlyNilFallsBack) {
    EXPECT_TRUE(parseBool(lit("true"), false));
    EXPECT_FALSE(parseBool(lit("false"), true));
    // Text is compared without regard to case.
    EXPECT_TRUE(parseBool(lit(R"("TRUE")"), false));
    EXPECT_TRUE(parseBool(lit("null"), true));
    // Not a fallback: any other value is simply not "true".
    EXPECT_FALSE(parseBool(lit("1"), true));
    EXPECT_FALSE(parseBool(lit(R"("yes")"), true));
}

class NumberAccessors : public testing::Test, public test::TreeFixture {};

TEST_F(NumberAccessors, ReadThroughWrappersAndNeverThrowOnWrongKinds) {
    auto c = build(R"({"_c": "Container", "_i": 1, "width": "12.5", "count": 2.7,
        "flag": "True", "wrapped": {"_c": "C", "_i": 2, "_b": 3}, "none": null})");
    EXPECT_EQ(getDouble(*c, "width", 0), 12.5);
    EXPECT_EQ(getInt(*c, "count", 0), 2);
    EXPECT_TRUE(getBool(*c, "flag", false));
    // The test expects getInt to read through the nested "wrapped" control to its "_b" value, 3.
    EXPECT_EQ(getInt(*c, "wrapped", 0), 3);
    // An explicit null gives the fallback, and a missing key with no fallback gives nullopt.
    EXPECT_EQ(getDouble(*c, "none", 9), 9);
    EXPECT_EQ(getDouble(*c, "missing"), std::nullopt);
}

}  // namespace
}  // namespace zuna
