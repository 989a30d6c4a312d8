/*
 * Checks parseDuration, which yields microsecond Durations from three kinds of input: plain
 * numbers in a caller-chosen unit, records summing named parts, and values already holding a
 * Duration. Anything else returns the given default.
 */
#include "utils/parsers/durations.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/literal.h"

namespace zuna {
namespace {

using test::lit;

constexpr Duration kDefault{-1};

TEST(Durations, NumbersCountTheCallersUnit) {
    EXPECT_EQ(parseDuration(lit("250"), kDefault), Duration{250'000});
    EXPECT_EQ(parseDuration(lit("2"), kDefault, DurationUnit::Seconds), Duration{2'000'000});
    // Three days are 3 × 86400 s × 1000000, which is 259200000000 microseconds.
    EXPECT_EQ(parseDuration(lit("3"), kDefault, DurationUnit::Days), Duration{259'200'000'000});
    EXPECT_EQ(parseDuration(lit("7"), kDefault, DurationUnit::Microseconds), Duration{7});
    // Read as an integer: the fraction is dropped.
    EXPECT_EQ(parseDuration(lit("1.9"), kDefault, DurationUnit::Seconds), Duration{1'000'000});
}

TEST(Durations, RecordsSumTheirParts) {
    EXPECT_EQ(parseDuration(lit(R"({"seconds": 1, "milliseconds": 500})"), kDefault),
              Duration{1'500'000});
    EXPECT_EQ(
        parseDuration(lit(R"({"days": 1, "hours": 1, "minutes": 1, "microseconds": 1})"), kDefault),
        Duration{86'400'000'000 + 3'600'000'000 + 60'000'000 + 1});
    // Parts keep their signs, so -2 s plus 500 ms is -1.5 s.
    EXPECT_EQ(parseDuration(lit(R"({"seconds": -2, "milliseconds": 500})"), kDefault),
              Duration{-1'500'000});
    EXPECT_EQ(parseDuration(lit("{}"), kDefault), Duration{0});
    // A sum too large for 64 bits saturates at the largest value instead of wrapping.
    EXPECT_EQ(parseDuration(lit(R"({"days": 9000000000000})"), kDefault),
              Duration{std::numeric_limits<int64_t>::max()});
}

TEST(Durations, OtherValues) {
    EXPECT_EQ(parseDuration(Value(Duration{42}), kDefault), Duration{42});
    EXPECT_EQ(parseDuration(lit("null"), kDefault), kDefault);
    // A numeric string is not read as a number.
    EXPECT_EQ(parseDuration(lit(R"("250")"), kDefault), kDefault);
    EXPECT_EQ(parseDuration(lit("[250]"), kDefault), kDefault);
}

}  // namespace
}  // namespace zuna
