/*
 * Tests for the text forms of DateTime (microseconds since the epoch), Duration and TimeOfDay.
 * Formatting always writes UTC with an explicit offset, while parsing accepts several forms,
 * offsets and local time and refuses malformed or out-of-range text.
 */
#include "models/time_format.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace zuna {
namespace {

constexpr int64_t kJan2_2024_030405 = 1704164645;  // 2024-01-02T03:04:05Z

TEST(TimeFormatTest, DateTimeIsWrittenInUtcWithMillisecondsAndOffset) {
    struct Case {
        int64_t micros;
        const char* text;
    };
    // The fraction is written with three digits when the microseconds are whole milliseconds and
    // with six otherwise. -1 µs falls into the previous second, and years past 9999 get a sign and
    // six digits.
    const Case cases[] = {
        {kJan2_2024_030405 * 1'000'000, "2024-01-02T03:04:05.000+00:00"},
        {kJan2_2024_030405 * 1'000'000 + 120'000, "2024-01-02T03:04:05.120+00:00"},
        {kJan2_2024_030405 * 1'000'000 + 123'456, "2024-01-02T03:04:05.123456+00:00"},
        {0, "1970-01-01T00:00:00.000+00:00"},
        {-1, "1969-12-31T23:59:59.999999+00:00"},
        {253402300800LL * 1'000'000, "+010000-01-01T00:00:00.000+00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatDateTime(DateTime{c.micros}), c.text);
}

TEST(TimeFormatTest, DateTimeParsesZonesOffsetsAndForms) {
    const int64_t base = kJan2_2024_030405 * 1'000'000;
    struct Case {
        const char* text;
        int64_t micros;
    };
    // Lowercase "z", a space separator and the basic form without separators are accepted.
    // Offsets, with or without a colon, are undone to reach UTC: 05:04:05+02:00 becomes 03:04:05.
    // Digits beyond six in the fraction are cut (1234567 becomes 123456), and missing seconds
    // count as zero, which is 5 s before base.
    const Case cases[] = {
        {"2024-01-02T03:04:05.000+00:00", base},
        {"2024-01-02T03:04:05Z", base},
        {"2024-01-02 03:04:05z", base},
        {"2024-01-02T05:04:05+02:00", base},
        {"2024-01-02T01:34:05-0130", base},
        {"20240102T030405Z", base},
        {"2024-01-02T03:04:05.5Z", base + 500'000},
        {"2024-01-02T03:04:05.1234567Z", base + 123'456},
        {"2024-01-02T03:04Z", base - 5'000'000},
        {"2024-01-02Z", -1},  // a zone needs a time
        {"+010000-01-01T00:00:00.000+00:00", 253402300800LL * 1'000'000},
    };
    for (const auto& c : cases) {
        auto parsed = parseDateTime(c.text);
        // -1 here marks a case that must fail to parse, not a time.
        if (c.micros == -1) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->microsecondsSinceEpoch, c.micros) << c.text;
    }
}

TEST(TimeFormatTest, DateTimeWithoutZoneIsLocalTime) {
    const char* old = std::getenv("TZ");
    // The old value is copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    // POSIX "UTC-3" means local time is three hours ahead of UTC, so 06:04:05 local is 03:04:05
    // UTC.
    setenv("TZ", "UTC-3", 1);  // POSIX: three hours east of UTC
    tzset();
    auto parsed = parseDateTime("2024-01-02T06:04:05");
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // TZ is restored before any assertion, so a failing ASSERT cannot leave the process in the
    // test zone.
    tzset();
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->microsecondsSinceEpoch, kJan2_2024_030405 * 1'000'000);
}

TEST(TimeFormatTest, MalformedDateTimesAreRefused) {
    for (const char* text : {"", "2024", "2024-13-01", "2024-01-32", "2024-01-02T25:00",
                             "2024-01-02T03:04:05+", "2024-01-02T03:04:05.Z", "yesterday",
                             "2024-01-02T03:04:05Zjunk",
                             // beyond the microseconds a date-time holds
                             "298911-01-02T03:04:05Z", "-298911-01-02T03:04:05Z"}) {
        EXPECT_FALSE(parseDateTime(text)) << text;
    }
}

TEST(TimeFormatTest, DurationAndTimeOfDayForms) {
    // Durations print as hours:MM:SS with six fraction digits, and hours do not wrap at 24.
    EXPECT_EQ(formatDuration(Duration{10'000'000}), "0:00:10.000000");
    EXPECT_EQ(formatDuration(Duration{-1'500'000}), "-0:00:01.500000");
    EXPECT_EQ(formatDuration(Duration{(3600LL * 27 + 61) * 1'000'000 + 7}), "27:01:01.000007");
    // INT64_MIN has no positive counterpart in int64, so only the sign is checked.
    EXPECT_EQ(formatDuration(Duration{INT64_MIN}).substr(0, 1), "-");
    // Hour and minute are printed without zero padding.
    EXPECT_EQ(formatTimeOfDay(TimeOfDay{9, 5}), "9:5");
    EXPECT_EQ(formatTimeOfDay(TimeOfDay{23, 7}), "23:7");
}

}  // namespace
}  // namespace zuna
