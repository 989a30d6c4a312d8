/*
 * Converts between DateTime (microseconds since the epoch, in UTC) and ISO 8601 text, and writes
 * the text forms of TimeOfDay and Duration. Both directions split an instant into whole days plus
 * a time of day. daysFromCivil and civilFromDays map those days to and from a proleptic Gregorian
 * date. Parsing walks the text with a Cursor, then turns the fields into UTC seconds. With an
 * explicit zone it subtracts the offset; with no zone it goes through the C library's local time
 * rules. The seconds are checked for 64-bit overflow before they are scaled to microseconds.
 */
#include "time_format.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace zuna {
namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
// Every day is taken to have exactly 86,400 seconds, in formatting and in parsing alike.
constexpr int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so February and its leap day come last in the year, and
    // January and February belong to the previous year. For 1970-01-01, y becomes 1969 and doy
    // 306. The era and day-of-era terms then sum to 719468, and the final subtraction gives 0.
    y -= m <= 2;
    // Floor division for negative years keeps yoe within 0..399, so each era is a whole 400-year
    // cycle of 146097 days.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

// Inverse of daysFromCivil: shifts the count to the same March-based origin and finds the era, the
// year within it and the March-based day of the year. It then moves January and February into the
// next calendar year, through the m <= 2 term of the result.
Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}

// Rounds toward negative infinity where / rounds toward zero, so a negative instant falls on the
// day before the epoch, not on day 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A read position over the text. take, digits and skip advance it; peek and countDigits only look
// ahead.
class Cursor {
public:
    explicit Cursor(std::string_view s) : s_(s) {}
    bool atEnd() const { return i_ == s_.size(); }
    bool take(char c) {
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    // Exactly n digits.
    bool digits(size_t n, int64_t& out) {
        // Fails without moving when fewer than n characters remain or one of them is not a digit,
        // so the position is unchanged for the caller's next attempt.
        if (s_.size() - i_ < n) return false;
        int64_t v = 0;
        for (size_t k = 0; k < n; ++k) {
            char c = s_[i_ + k];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        i_ += n;
        out = v;
        return true;
    }
    // Length of the digit run at the position. Callers use it to decide how many digits a field
    // takes before consuming any.
    size_t countDigits() const {
        size_t n = 0;
        while (i_ + n < s_.size() && s_[i_ + n] >= '0' && s_[i_ + n] <= '9') ++n;
        return n;
    }
    void skip(size_t n) { i_ += n; }
    std::string_view rest() const { return s_.substr(i_); }

private:
    std::string_view s_;
    size_t i_ = 0;
};

// Local wall-clock time to UTC, through the C library's time-zone rules.
int64_t localToUtcSeconds(int64_t year, unsigned month, unsigned day, int64_t secondsOfDay) {
    // Fields are left unnormalized: secondsOfDay goes straight into tm_sec (up to 86400 for
    // 24:00), and mktime folds it into minutes, hours and, if needed, the next day. A tm_isdst of
    // -1 lets the library decide whether daylight saving time applies.
    std::tm tm{};
    tm.tm_year = static_cast<int>(year - 1900);
    tm.tm_mon = static_cast<int>(month) - 1;
    tm.tm_mday = static_cast<int>(day);
    tm.tm_sec = static_cast<int>(secondsOfDay);
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) {
        // Outside what the C library handles: take the wall clock as UTC.
        return daysFromCivil(year, month, day) * 86400 + secondsOfDay;
    }
    return static_cast<int64_t>(t);
}

}  // namespace

std::string formatDateTime(DateTime value) {
    const int64_t us = value.microsecondsSinceEpoch;
    // Example: -1 microsecond gives days -1 and rem 86,399,999,999. civilFromDays(-1) is
    // 1969-12-31, so the text is 1969-12-31T23:59:59.999999+00:00.
    const int64_t days = floorDiv(us, kMicrosPerDay);
    int64_t rem = us - days * kMicrosPerDay;
    const Civil c = civilFromDays(days);
    const int hour = static_cast<int>(rem / (3600 * kMicrosPerSecond));
    rem %= 3600 * kMicrosPerSecond;
    const int minute = static_cast<int>(rem / (60 * kMicrosPerSecond));
    rem %= 60 * kMicrosPerSecond;
    const int second = static_cast<int>(rem / kMicrosPerSecond);
    const int micros = static_cast<int>(rem % kMicrosPerSecond);

    char buf[64];
    int n;
    // Years 0..9999 take four digits. Other years get an explicit sign and six digits: year 12345
    // is +012345 and year -1 is -000001, the form parseDateTime reads back.
    if (c.year >= 0 && c.year <= 9999) {
        n = std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(c.year));
    } else {
        n = std::snprintf(buf, sizeof buf, "%c%06lld", c.year < 0 ? '-' : '+',
                          static_cast<long long>(c.year < 0 ? -c.year : c.year));
    }
    n += std::snprintf(buf + n, sizeof buf - n, "-%02u-%02uT%02d:%02d:%02d.%03d", c.month, c.day,
                       hour, minute, second, micros / 1000);
    // Milliseconds are always written, and the last three microsecond digits only when they are
    // non-zero. So 1500 µs prints .001500 and 2000 µs prints .002.
    if (micros % 1000 != 0) n += std::snprintf(buf + n, sizeof buf - n, "%03d", micros % 1000);
    std::string out(buf, n);
    out += "+00:00";
    return out;
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    Cursor cur(text);
    int sign = 1;
    if (cur.take('-')) {
        sign = -1;
    } else {
        cur.take('+');
    }
    // The year has 4 to 6 digits; in the basic form it runs straight into the
    // month and day, which take the last four digits of the run.
    const size_t run = cur.countDigits();
    // extended is true when the digit run ends at a '-', and then the whole run is the year.
    // Otherwise the run also holds MMDD: 20240102 gives run 8 and takeYear 4, and +0123450102
    // gives takeYear 6.
    const bool extended = cur.rest().size() > run && cur.rest()[run] == '-';
    const size_t takeYear = extended ? run : run - 4;
    // run < 4 is tested first, so a short basic-form run is rejected before takeYear, computed as
    // run - 4, is relied on.
    if (run < 4 || takeYear < 4 || takeYear > 6) return std::nullopt;
    int64_t year, month, day;
    if (!cur.digits(takeYear, year)) return std::nullopt;
    year *= sign;
    // Both separators are optional, so the same steps read 2024-01-02 and 20240102.
    cur.take('-');
    if (!cur.digits(2, month)) return std::nullopt;
    cur.take('-');
    if (!cur.digits(2, day)) return std::nullopt;
    // Only ranges are checked here. A day such as February 30 passes, and the later day arithmetic
    // carries it into the following month.
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;

    int64_t hour = 0, minute = 0, second = 0, micros = 0;
    bool hasZone = false;
    int64_t offsetSeconds = 0;
    if (!cur.atEnd()) {
        // A time must follow a T, t or space. Minutes, seconds and the fraction are each optional,
        // so T10Z, T10:30 and T103015.5 all parse.
        if (!cur.take('T') && !cur.take('t') && !cur.take(' ')) return std::nullopt;
        if (!cur.digits(2, hour)) return std::nullopt;
        cur.take(':');
        if (cur.countDigits() >= 2) {
            cur.digits(2, minute);
            cur.take(':');
            if (cur.countDigits() >= 2) {
                cur.digits(2, second);
                if (cur.take('.') || cur.take(',')) {
                    // The fraction is always read as six digits: missing ones count as 0 and extra
                    // ones are skipped. So .5 gives 500000 and .1234567 gives 123456.
                    const size_t n = cur.countDigits();
                    if (n == 0) return std::nullopt;
                    int64_t frac = 0;
                    for (size_t k = 0; k < 6; ++k) {
                        int64_t d = 0;
                        if (k < n) cur.digits(1, d);
                        frac = frac * 10 + d;
                    }
                    if (n > 6) cur.skip(n - 6);
                    micros = frac;
                }
            }
        }
        if (hour > 24 || minute > 59 || second > 59) return std::nullopt;
        // 24 is accepted only as 24:00:00 with no fraction, the end of the day. Its 86400 seconds
        // then roll into the next day.
        if (hour == 24 && (minute || second || micros)) return std::nullopt;
        // A single space may sit between the time and its zone.
        cur.take(' ');
        if (cur.take('Z') || cur.take('z')) {
            hasZone = true;
        } else if (cur.peek() == '+' || cur.peek() == '-') {
            const int zoneSign = cur.peek() == '-' ? -1 : 1;
            cur.skip(1);
            int64_t oh = 0, om = 0;
            if (!cur.digits(2, oh)) return std::nullopt;
            cur.take(':');
            if (cur.countDigits() >= 2) cur.digits(2, om);
            if (oh > 23 || om > 59) return std::nullopt;
            hasZone = true;
            // The offset is subtracted later, so 10:00+05:30 (offsetSeconds 19800) becomes 04:30
            // UTC.
            offsetSeconds = zoneSign * (oh * 3600 + om * 60);
        }
    }
    // Any characters left over make the whole text invalid.
    if (!cur.atEnd()) return std::nullopt;

    const int64_t secondsOfDay = hour * 3600 + minute * 60 + second;
    int64_t utcSeconds;
    if (hasZone) {
        utcSeconds = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) *
                         86400 +
                     secondsOfDay - offsetSeconds;
    } else {
        utcSeconds = localToUtcSeconds(year, static_cast<unsigned>(month),
                                       static_cast<unsigned>(day), secondsOfDay);
    }
    // Six-digit years reach past what microseconds since 1970 can hold.
    int64_t microseconds;
    if (__builtin_mul_overflow(utcSeconds, kMicrosPerSecond, &microseconds) ||
        __builtin_add_overflow(microseconds, micros, &microseconds)) {
        return std::nullopt;
    }
    return DateTime{microseconds};
}

std::string formatTimeOfDay(TimeOfDay value) {
    // No padding: hour 9 and minute 5 give 9:5, and out-of-range values are written as stored.
    return std::to_string(value.hour) + ":" + std::to_string(value.minute);
}

std::string formatDuration(Duration value) {
    // Like "0:00:10.000000": the form the Python program sees in time-out messages.
    int64_t us = value.microseconds;
    std::string sign;
    uint64_t mag;
    if (us < 0) {
        sign = "-";
        // Negates as -(us + 1) + 1 in unsigned arithmetic, so even the most negative int64 gets
        // its magnitude without signed overflow. For example, -1,500,000 gives mag 1,500,000 and
        // the text -0:00:01.500000.
        mag = static_cast<uint64_t>(-(us + 1)) + 1;
    } else {
        mag = static_cast<uint64_t>(us);
    }
    // Hours are not wrapped at 24, so 90,000 seconds prints as 25:00:00.000000.
    const uint64_t hours = mag / (3600ULL * kMicrosPerSecond);
    mag %= 3600ULL * kMicrosPerSecond;
    const unsigned minutes = static_cast<unsigned>(mag / (60ULL * kMicrosPerSecond));
    mag %= 60ULL * kMicrosPerSecond;
    const unsigned seconds = static_cast<unsigned>(mag / kMicrosPerSecond);
    const unsigned micros = static_cast<unsigned>(mag % kMicrosPerSecond);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%llu:%02u:%02u.%06u", sign.c_str(),
                  static_cast<unsigned long long>(hours), minutes, seconds, micros);
    return buf;
}

}  // namespace zuna
