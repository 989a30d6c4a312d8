/*
 * Tests the MessagePack writer and reader: the exact bytes for each value, every input form the
 * reader accepts, the errors for malformed, truncated, over-deep or oversized input, round trips,
 * and a check in both directions against python3-msgpack through a helper script. Comparisons go
 * through difference(), which is stricter than Value equality about kinds, double bits and map
 * order. Global operator new and delete are replaced for the whole binary so that one test can
 * measure the largest allocation the reader makes. referenceValues() feeds the round-trip test and
 * both cross-checks, and its names must match those the script uses.
 */
#include "transport/msgpack_codec.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "utils/debug_log.h"
#include "utils/error.h"

// Records the largest single allocation while a test asks for it, to show
// that the reader does not trust the element counts in the data.
namespace {
// Atomics because operator new may be called from any thread; only tracking, never ordering,
// depends on them, so relaxed loads are enough.
std::atomic<bool> gTrackAllocations{false};
std::atomic<size_t> gLargestAllocation{0};

void* allocate(size_t size) {
    if (gTrackAllocations.load(std::memory_order_relaxed)) {
        size_t seen = gLargestAllocation.load(std::memory_order_relaxed);
        // On failure compare_exchange_weak reloads seen, so the loop ends once the stored maximum
        // is at least size or the store succeeds.
        while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size)) {
        }
    }
    // malloc(0) may return null, so at least one byte is asked for; a real null becomes bad_alloc,
    // as operator new requires.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Replaces allocation for the whole test binary, and each delete form frees with free because
// every block came from malloc.
void* operator new(size_t size) { return allocate(size); }
void* operator new[](size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace zuna {

namespace {

using Bytes = std::vector<uint8_t>;

// Anything that is not a hex digit, such as a space, is skipped and digits are paired in order, so
// "c0 a1" gives c0 a1; an odd digit left at the end is dropped.
Bytes fromHex(std::string_view hex) {
    Bytes out;
    int high = -1;
    for (char c : hex) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else continue;
        if (high < 0) {
            high = digit;
        } else {
            out.push_back(uint8_t(high * 16 + digit));
            high = -1;
        }
    }
    return out;
}

// Appends the text's bytes as they are, with no length prefix.
Bytes concat(Bytes a, std::string_view text) {
    a.insert(a.end(), text.begin(), text.end());
    return a;
}

// Shows up to limit bytes, then the total size: 50 bytes with limit 48 give 48 pairs followed by "
// ... (50 bytes)". Callers pass 1000 where every byte must be shown.
std::string toHex(std::span<const uint8_t> data, size_t limit = 48) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < data.size() && i < limit; ++i) {
        if (i) out += ' ';
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    if (data.size() > limit) out += " ... (" + std::to_string(data.size()) + " bytes)";
    return out;
}

// Where two encodings first differ, with the bytes around it.
std::string firstDifference(const Bytes& ours, const Bytes& theirs) {
    size_t i = 0;
    while (i < ours.size() && i < theirs.size() && ours[i] == theirs[i]) ++i;
    if (i == ours.size() && i == theirs.size()) return "";
    // The window starts 8 bytes before the difference, or at 0, and shows at most 24 bytes,
    // clamped to each buffer: a difference at byte 20 shows bytes 12 to 35.
    const size_t from = i > 8 ? i - 8 : 0;
    auto window = [&](const Bytes& b) {
        return toHex(std::span(b).subspan(std::min(from, b.size()),
                                          std::min<size_t>(24, b.size() - std::min(from, b.size()))));
    };
    std::ostringstream os;
    os << "differ at byte " << i << " of " << ours.size() << " vs " << theirs.size()
       << "; from byte " << from << ": ours [" << window(ours) << "], theirs [" << window(theirs)
       << "]";
    return os.str();
}

// Strict comparison: same kinds all the way down, doubles bit for bit and map
// entries in the same order. Returns where they differ, or "" when they don't.
std::string difference(const Value& a, const Value& b, const std::string& at = "value") {
    // Kinds are reported by their numeric value.
    if (a.kind() != b.kind())
        return at + ": kind " + std::to_string(int(a.kind())) + " vs " +
               std::to_string(int(b.kind()));
    switch (a.kind()) {
        case Value::Kind::Double: {
            const double x = a.asDouble(), y = b.asDouble();
            // memcmp tells -0.0 from 0.0, which == calls equal, and compares NaN by its bits where
            // == would always fail.
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return at + ": " + a.toString() + " vs " + b.toString();
            return "";
        }
        case Value::Kind::Bytes: {
            const auto x = a.byteData(), y = b.byteData();
            if (!std::equal(x.begin(), x.end(), y.begin(), y.end()))
                return at + ": bytes [" + toHex(x) + "] vs [" + toHex(y) + "]";
            return "";
        }
        case Value::Kind::List: {
            if (a.list().size() != b.list().size())
                return at + ": list of " + std::to_string(a.list().size()) + " vs " +
                       std::to_string(b.list().size());
            for (size_t i = 0; i < a.list().size(); ++i)
                if (auto d = difference(a.list()[i], b.list()[i], at + "[" + std::to_string(i) + "]");
                    !d.empty())
                    return d;
            return "";
        }
        case Value::Kind::Map: {
            // Entries are compared pairwise in stored order, so the same entries in another order
            // count as a difference.
            if (a.map().size() != b.map().size())
                return at + ": map of " + std::to_string(a.map().size()) + " vs " +
                       std::to_string(b.map().size());
            auto x = a.map().begin();
            auto y = b.map().begin();
            for (size_t i = 0; x != a.map().end(); ++x, ++y, ++i) {
                const std::string entry = at + ".entry" + std::to_string(i);
                if (auto d = difference(x->first, y->first, entry + ".key"); !d.empty()) return d;
                if (auto d = difference(x->second, y->second, entry + ".value"); !d.empty())
                    return d;
            }
            return "";
        }
        default:
            // All other kinds fall back to Value's own ==.
            if (!(a == b)) return at + ": " + a.toString() + " vs " + b.toString();
            return "";
    }
}

DateTime utc(int y, unsigned mo, unsigned d, int h, int mi, int s, int64_t micros = 0) {
    using namespace std::chrono;
    // Civil date to days since 1970 through std::chrono, then the time of day; micros is added
    // last, so utc(1970, 1, 1, 0, 0, 1) is 1000000.
    const auto t = sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
    return DateTime{duration_cast<microseconds>(t.time_since_epoch()).count() + micros};
}

Value bytesValue(const Bytes& b) { return Value::bytes(b); }

Value map(std::initializer_list<Map::Entry> entries) { return Value(Map(entries)); }

// Values built the same way as in msgpack_crosscheck.py.
std::string utf8Text(size_t n) {
    // Exactly n bytes: utf8Text(5) is "éé" followed by "a", five bytes in three characters, so
    // byte count and character count differ.
    std::string s;
    for (size_t i = 0; i < n / 2; ++i) s += "\xc3\xa9";  // é
    if (n % 2) s += 'a';
    return s;
}

Bytes byteRun(size_t n) {
    Bytes b(n);
    // A repeating pattern that starts 3, 10, 17 and includes zero bytes.
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t((i * 7 + 3) % 256);
    return b;
}

Value intList(size_t n) {
    List list;
    // Values from -500 to 499, so the list mixes several integer forms; i = 1 gives 37 - 500 =
    // -463.
    for (size_t i = 0; i < n; ++i) list.emplace_back(int64_t((i * 37) % 1000) - 500);
    return Value(std::move(list));
}

Value textKeyMap(size_t n) {
    Map m;
    // Keys "k0", "k1", … with values 0, 1, …; the key lengths grow with i.
    for (size_t i = 0; i < n; ++i) m.set(Value("k" + std::to_string(i)), Value(int64_t(i)));
    return Value(std::move(m));
}

Value intKeyMap(size_t n) {
    Map m;
    // Integer keys from -5000 upward in steps of 977, so they are negative and positive numbers of
    // several widths.
    for (size_t i = 0; i < n; ++i) m.set(Value(int64_t(i) * 977 - 5000), Value("v" + std::to_string(i)));
    return Value(std::move(m));
}

// An opaque object the writer has no encoding for; its type name and description appear in the
// writer's log line.
class Widget : public OpaqueObject {
public:
    std::string typeName() const override { return "Widget"; }
    std::string describe() const override { return "<Widget #3>"; }
};

struct NamedValue {
    std::string name;
    Value value;
};

// The values both sides build, by name.
std::vector<NamedValue> referenceValues() {
    std::vector<NamedValue> cases;
    // Neighbours straddle the boundaries between integer forms, such as 127 as the last positive
    // fixint and 128 as the first uint8, or -32 as the last negative fixint and -33 as the first
    // int8.
    const int64_t ints[] = {0,           127,         128,         255,
                            256,         65535,       65536,       4294967295LL,
                            4294967296LL, INT64_MAX,  -1,          -32,
                            -33,         -128,        -129,        -32768,
                            -32769,      -2147483648LL, -2147483649LL, INT64_MIN};
    for (int64_t v : ints) cases.push_back({"int " + std::to_string(v), Value(v)});
    cases.push_back({"nil", Value()});
    cases.push_back({"false", Value(false)});
    cases.push_back({"true", Value(true)});
    cases.push_back({"float 0.5", Value(0.5)});
    cases.push_back({"float -1e300", Value(-1e300)});
    cases.push_back({"float 1.0", Value(1.0)});
    cases.push_back({"float 0.0", Value(0.0)});
    cases.push_back({"float -0.0", Value(-0.0)});
    cases.push_back({"float 0.1", Value(0.1)});
    cases.push_back({"float inf", Value(std::numeric_limits<double>::infinity())});
    cases.push_back({"float 2^53", Value(9007199254740992.0)});
    // Lengths on each side of the fixstr, str8 and str16 limits; bytes add 1, and arrays and maps
    // add 15 and 16 for their fix forms.
    for (size_t n : {0, 31, 32, 255, 256, 65535, 65536})
        cases.push_back({"text " + std::to_string(n), Value(utf8Text(n))});
    cases.push_back({"text mixed", Value("zuna \u2713 \U0001F600 \u00fc")});
    for (size_t n : {0, 1, 31, 32, 255, 256, 65535, 65536})
        cases.push_back({"bytes " + std::to_string(n), bytesValue(byteRun(n))});
    for (size_t n : {0, 15, 16, 65535, 65536}) {
        cases.push_back({"array " + std::to_string(n), intList(n)});
        cases.push_back({"map " + std::to_string(n), textKeyMap(n)});
    }
    for (size_t n : {1, 15, 16})
        cases.push_back({"int-key map " + std::to_string(n), intKeyMap(n)});
    cases.push_back(
        {"nested",
         map({{"a", List{1, map({{"b", nullptr}, {2, List{true, false, 0.25}}}), List{}}},
              {-1, Map{}},
              // Explicit Values: a braced list holding one list is a copy of it for some compilers.
              {"c", List{Value(List{Value(List{})})}},
              {"bin", bytesValue({0x00, 0xff})},
              {"z", map({{"y", map({{"x", map({{"w", "deep"}})}})}})}})});
    List mapsInArray;
    // Sixteen small maps make an array16, and their "s" texts run from 0 to 15 bytes.
    for (int i = 0; i < 16; ++i) mapsInArray.push_back(map({{"i", i}, {"s", std::string(i, 'x')}}));
    cases.push_back({"maps in array 16", Value(mapsInArray)});
    cases.push_back({"datetime", Value(utc(2024, 1, 2, 3, 4, 5))});
    cases.push_back({"datetime micro", Value(utc(2024, 1, 2, 3, 4, 5, 123456))});
    cases.push_back({"datetime before 1970", Value(utc(1969, 12, 31, 23, 59, 59, 999000))});
    cases.push_back({"datetime epoch", Value(DateTime{0})});
    cases.push_back({"time 23:07", Value(TimeOfDay{23, 7})});
    cases.push_back({"time 9:05", Value(TimeOfDay{9, 5})});
    cases.push_back({"time 0:00", Value(TimeOfDay{0, 0})});
    cases.push_back({"duration 1.5s", Value(Duration{1'500'000})});
    cases.push_back({"duration -250us", Value(Duration{-250})});
    cases.push_back({"duration 0", Value(Duration{0})});
    cases.push_back({"duration 8 digits", Value(Duration{12345678})});
    cases.push_back({"duration 16 digits", Value(Duration{1234567890123456})});
    cases.push_back({"extensions in map",
                     map({{"when", utc(2024, 1, 2, 3, 4, 5)},
                          {"at", List{TimeOfDay{12, 30}, Duration{-1}}}})});
    return cases;
}

// ---------------------------------------------------------------------------
// Writer

struct EncodeCase {
    const char* name;
    Value value;
    const char* hex;
};

// Non-negative integers take unsigned forms and negative ones signed forms, each in the smallest
// that fits, so -33, just below the negative fixint range, becomes int8 "d0 df"; doubles are
// always float64.
TEST(MsgpackWriterTest, WritesTheSmallestForm) {
    const EncodeCase cases[] = {
        {"nil", Value(), "c0"},
        {"false", Value(false), "c2"},
        {"true", Value(true), "c3"},
        {"0", Value(0), "00"},
        {"127", Value(127), "7f"},
        {"128", Value(128), "cc 80"},
        {"255", Value(255), "cc ff"},
        {"256", Value(256), "cd 01 00"},
        {"65535", Value(65535), "cd ff ff"},
        {"65536", Value(65536), "ce 00 01 00 00"},
        {"4294967295", Value(4294967295LL), "ce ff ff ff ff"},
        {"4294967296", Value(4294967296LL), "cf 00 00 00 01 00 00 00 00"},
        {"int64 max", Value(INT64_MAX), "cf 7f ff ff ff ff ff ff ff"},
        {"-1", Value(-1), "ff"},
        {"-32", Value(-32), "e0"},
        {"-33", Value(-33), "d0 df"},
        {"-128", Value(-128), "d0 80"},
        {"-129", Value(-129), "d1 ff 7f"},
        {"-32768", Value(-32768), "d1 80 00"},
        {"-32769", Value(-32769), "d2 ff ff 7f ff"},
        {"-2147483648", Value(-2147483648LL), "d2 80 00 00 00"},
        {"-2147483649", Value(-2147483649LL), "d3 ff ff ff ff 7f ff ff ff"},
        {"int64 min", Value(INT64_MIN), "d3 80 00 00 00 00 00 00 00"},
        {"1.0 stays a double", Value(1.0), "cb 3f f0 00 00 00 00 00 00"},
        {"0.5 is not shortened to float32", Value(0.5), "cb 3f e0 00 00 00 00 00 00"},
        {"-0.0 keeps its sign", Value(-0.0), "cb 80 00 00 00 00 00 00 00"},
        {"empty text", Value(""), "a0"},
        {"text", Value("h\xc3\xa9"), "a3 68 c3 a9"},
        {"empty bytes", bytesValue({}), "c4 00"},
        {"bytes", bytesValue({0x61, 0x00}), "c4 02 61 00"},
        {"empty list", Value(List{}), "90"},
        {"list", Value(List{1, "a", nullptr}), "93 01 a1 61 c0"},
        {"empty map", Value(Map{}), "80"},
        {"map keeps insertion order", map({{"b", 1}, {"a", 2}, {3, true}}),
         "83 a1 62 01 a1 61 02 03 c3"},
        {"date-time", Value(utc(2024, 1, 2, 3, 4, 5)),
         "c7 1d 01 32 30 32 34 2d 30 31 2d 30 32 54 30 33 3a 30 34 3a 30 35 2e 30 30 30 2b 30 "
         "30 3a 30 30"},
        {"time of day 23:07 (fixext 4)", Value(TimeOfDay{23, 7}), "d6 02 32 33 3a 37"},
        {"time of day 9:05 (ext 8)", Value(TimeOfDay{9, 5}), "c7 03 02 39 3a 35"},
        {"duration 1.5 s", Value(Duration{1'500'000}), "c7 07 03 31 35 30 30 30 30 30"},
        {"duration 0 (fixext 1)", Value(Duration{0}), "d4 03 30"},
        {"duration -1 (fixext 2)", Value(Duration{-1}), "d5 03 2d 31"},
        {"duration -100 (fixext 4)", Value(Duration{-100}), "d6 03 2d 31 30 30"},
        {"duration 8 digits (fixext 8)", Value(Duration{12345678}),
         "d7 03 31 32 33 34 35 36 37 38"},
        {"duration 16 digits (fixext 16)", Value(Duration{1234567890123456}),
         "d8 03 31 32 33 34 35 36 37 38 39 30 31 32 33 34 35 36"},
        {"duration 17 digits (ext 8)", Value(Duration{12345678901234567}),
         "c7 11 03 31 32 33 34 35 36 37 38 39 30 31 32 33 34 35 36 37"},
    };
    for (const auto& c : cases) {
        // Comparing hex texts makes a failure print both byte sequences in full.
        EXPECT_EQ(toHex(encodeMsgpack(c.value), 1000), toHex(fromHex(c.hex), 1000)) << c.name;
    }
}

TEST(MsgpackWriterTest, DateTimePayloadShowsMicrosecondsOnlyWhenPresent) {
    struct Case {
        DateTime value;
        const char* text;
    };
    // The fraction has three digits unless microseconds are below the millisecond: 1000 µs give
    // ".001" and 1 µs gives ".000001".
    const Case cases[] = {
        {DateTime{0}, "1970-01-01T00:00:00.000+00:00"},
        {utc(2024, 1, 2, 3, 4, 5, 1000), "2024-01-02T03:04:05.001+00:00"},
        {utc(2024, 1, 2, 3, 4, 5, 1), "2024-01-02T03:04:05.000001+00:00"},
        {utc(2024, 1, 2, 3, 4, 5, 123456), "2024-01-02T03:04:05.123456+00:00"},
        {utc(2024, 12, 31, 23, 59, 59, 999999), "2024-12-31T23:59:59.999999+00:00"},
        // Before the epoch the fraction still counts up from the second.
        {DateTime{-1}, "1969-12-31T23:59:59.999999+00:00"},
        {DateTime{-1000}, "1969-12-31T23:59:59.999+00:00"},
        {utc(2024, 2, 29, 12, 0, 0), "2024-02-29T12:00:00.000+00:00"},
    };
    for (const auto& c : cases) {
        const Bytes encoded = encodeMsgpack(Value(c.value));
        const size_t n = std::strlen(c.text);
        ASSERT_GE(encoded.size(), 3u) << c.text;
        // Header c7 n 01 is ext8 with length n and code 1; the epoch's 29-character text gives c7
        // 1d 01, matching the date-time case above.
        EXPECT_EQ(toHex(std::span(encoded).first(3)), toHex(Bytes{0xc7, uint8_t(n), 0x01})) << c.text;
        EXPECT_EQ(std::string(encoded.begin() + 3, encoded.end()), c.text);
    }
}

TEST(MsgpackWriterTest, PicksTheLengthFormByByteCount) {
    struct Case {
        std::string name;
        Value value;
        const char* header;
        size_t payloadBytes;  // what follows the header
    };
    // Two-byte characters: a text of 16 characters and 32 bytes needs str8.
    const std::vector<Case> cases = {
        {"text 31", Value(utf8Text(31)), "bf", 31},
        {"text 32 (16 characters)", Value(utf8Text(32)), "d9 20", 32},
        {"text 255", Value(utf8Text(255)), "d9 ff", 255},
        {"text 256", Value(utf8Text(256)), "da 01 00", 256},
        {"text 65535", Value(utf8Text(65535)), "da ff ff", 65535},
        {"text 65536", Value(utf8Text(65536)), "db 00 01 00 00", 65536},
        {"bytes 255", bytesValue(byteRun(255)), "c4 ff", 255},
        {"bytes 256", bytesValue(byteRun(256)), "c5 01 00", 256},
        {"bytes 65535", bytesValue(byteRun(65535)), "c5 ff ff", 65535},
        {"bytes 65536", bytesValue(byteRun(65536)), "c6 00 01 00 00", 65536},
        {"array 15", Value(List(15, Value(0))), "9f", 15},
        {"array 16", Value(List(16, Value(0))), "dc 00 10", 16},
        {"array 65535", Value(List(65535, Value(0))), "dc ff ff", 65535},
        {"array 65536", Value(List(65536, Value(0))), "dd 00 01 00 00", 65536},
        {"map 15", textKeyMap(15), "8f", 0},
        {"map 16", textKeyMap(16), "de 00 10", 0},
        {"map 65535", textKeyMap(65535), "de ff ff", 0},
        {"map 65536", textKeyMap(65536), "df 00 01 00 00", 0},
    };
    for (const auto& c : cases) {
        const Bytes encoded = encodeMsgpack(c.value);
        const Bytes header = fromHex(c.header);
        ASSERT_GE(encoded.size(), header.size()) << c.name;
        EXPECT_EQ(toHex(std::span(encoded).first(header.size())), toHex(header)) << c.name;
        // payloadBytes is 0 for maps because their entries vary in size, so only the header is
        // checked for them.
        if (c.payloadBytes) {
            EXPECT_EQ(encoded.size(), header.size() + c.payloadBytes) << c.name;
        }
    }
}

class DebugLogCapture : public ::testing::Test {
protected:
    // Captures the debug log for each test of this fixture.
    test::LogCapture log;
};

using MsgpackOpaqueObjectTest = DebugLogCapture;

TEST_F(MsgpackOpaqueObjectTest, IsWrittenAsAnEmptyUnknownExtensionAndLogged) {
    const Value widget(std::shared_ptr<const OpaqueObject>(std::make_shared<Widget>()));
    // Inside a list, so that a wrong length would shift the next element.
    EXPECT_EQ(toHex(encodeMsgpack(Value(List{widget, 5}))), "92 c7 00 00 05");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ZunaMsgpackEncoder: unknown type: Widget: <Widget #3>"});

    log.clear();
    // With logging off, the same bytes are written and nothing is logged.
    DebugLog::setEnabled(false);
    EXPECT_EQ(toHex(encodeMsgpack(widget)), "c7 00 00");
    EXPECT_TRUE(log.lines().empty());
}

// ---------------------------------------------------------------------------
// Reader

struct DecodeCase {
    const char* name;
    Bytes data;
    Value expected;
};

// One input per format, including forms the writer never chooses, such as a uint64 holding 5; the
// truncation test joins them all into a single array.
std::vector<DecodeCase> everyFormat() {
    return {
        {"nil", fromHex("c0"), Value()},
        {"false", fromHex("c2"), Value(false)},
        {"true", fromHex("c3"), Value(true)},
        {"positive fixint", fromHex("7f"), Value(127)},
        {"negative fixint", fromHex("e0"), Value(-32)},
        {"uint8", fromHex("cc ff"), Value(255)},
        {"uint16", fromHex("cd ff ff"), Value(65535)},
        {"uint32", fromHex("ce ff ff ff ff"), Value(4294967295LL)},
        {"uint64", fromHex("cf 7f ff ff ff ff ff ff ff"), Value(INT64_MAX)},
        {"uint64 holding a small number", fromHex("cf 00 00 00 00 00 00 00 05"), Value(5)},
        {"int8", fromHex("d0 80"), Value(-128)},
        {"int8 holding a positive number", fromHex("d0 05"), Value(5)},
        {"int16", fromHex("d1 80 00"), Value(-32768)},
        {"int32", fromHex("d2 80 00 00 00"), Value(-2147483648LL)},
        {"int64", fromHex("d3 80 00 00 00 00 00 00 00"), Value(INT64_MIN)},
        {"float32", fromHex("ca 3f c0 00 00"), Value(1.5)},
        {"float32 0.1", fromHex("ca 3d cc cc cd"), Value(double(0.1f))},
        {"float64", fromHex("cb 3f f0 00 00 00 00 00 00"), Value(1.0)},
        {"fixstr", fromHex("a2 68 69"), Value("hi")},
        {"str8", fromHex("d9 02 68 69"), Value("hi")},
        {"str16", fromHex("da 00 02 68 69"), Value("hi")},
        {"str32", fromHex("db 00 00 00 02 68 69"), Value("hi")},
        {"empty str8", fromHex("d9 00"), Value("")},
        {"bin8", fromHex("c4 02 00 ff"), bytesValue({0x00, 0xff})},
        {"bin16", fromHex("c5 00 02 00 ff"), bytesValue({0x00, 0xff})},
        {"bin32", fromHex("c6 00 00 00 02 00 ff"), bytesValue({0x00, 0xff})},
        {"fixarray", fromHex("92 01 c0"), Value(List{1, nullptr})},
        {"array16", fromHex("dc 00 02 01 c0"), Value(List{1, nullptr})},
        {"array32", fromHex("dd 00 00 00 02 01 c0"), Value(List{1, nullptr})},
        {"fixmap", fromHex("81 a1 61 01"), map({{"a", 1}})},
        {"map16", fromHex("de 00 01 a1 61 01"), map({{"a", 1}})},
        {"map32", fromHex("df 00 00 00 01 a1 61 01"), map({{"a", 1}})},
        {"fixext 1", fromHex("d4 03 30"), Value(Duration{0})},
        {"fixext 2", fromHex("d5 03 2d 31"), Value(Duration{-1})},
        {"fixext 4", fromHex("d6 02 32 33 3a 37"), Value(TimeOfDay{23, 7})},
        {"fixext 8", fromHex("d7 03 31 32 33 34 35 36 37 38"), Value(Duration{12345678})},
        {"fixext 16", fromHex("d8 03 31 32 33 34 35 36 37 38 39 30 31 32 33 34 35 36"),
         Value(Duration{1234567890123456})},
        {"ext8", concat(fromHex("c7 03 02"), "9:5"), Value(TimeOfDay{9, 5})},
        {"ext16", concat(fromHex("c8 00 07 03"), "1500000"), Value(Duration{1'500'000})},
        {"ext32", concat(fromHex("c9 00 00 00 07 03"), "1500000"), Value(Duration{1'500'000})},
        {"ext8 date-time", concat(fromHex("c7 1d 01"), "2024-01-02T03:04:05.000+00:00"),
         Value(utc(2024, 1, 2, 3, 4, 5))},
        {"ext16 date-time", concat(fromHex("c8 00 20 01"), "2024-01-02T03:04:05.123456+00:00"),
         Value(utc(2024, 1, 2, 3, 4, 5, 123456))},
        {"time of day out of range is kept", concat(fromHex("c7 05 02"), "25:61"),
         Value(TimeOfDay{25, 61})},
    };
}

TEST(MsgpackReaderTest, ReadsEveryFormat) {
    for (const auto& c : everyFormat()) {
        // Each case has its own try, so one throw reports its case and the rest still run.
        try {
            const Value decoded = decodeMsgpack(c.data);
            EXPECT_EQ(difference(decoded, c.expected), "") << c.name;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

TEST(MsgpackReaderTest, EveryOtherExtensionCodeReadsAsNil) {
    const Bytes cases[] = {
        fromHex("c7 00 00"),                       // 0, empty: what we write for opaque objects
        fromHex("d4 00 41"),                       // 0 with a payload
        fromHex("d4 ff 00"),                       // -1 (a timestamp elsewhere)
        fromHex("d6 ff 00 00 00 01"),              // -1, four bytes
        fromHex("c7 0c ff 00 00 00 00 00 00 00 00 00 00 00 01"),  // -1, twelve bytes
        fromHex("d4 09 41"),                       // 9
        fromHex("d8 04 30 31 32 33 34 35 36 37 38 39 61 62 63 64 65 66"),  // 4
        fromHex("c8 00 01 7f 41"),                 // 127
        fromHex("c9 00 00 00 01 80 41"),           // -128
    };
    // Extension codes other than the date-time, time-of-day and duration codes read as nil,
    // whatever the payload.
    for (const auto& data : cases) {
        try {
            EXPECT_TRUE(decodeMsgpack(data).isNil()) << toHex(data);
            // Inside a container the following element is still read.
            Bytes inList = {0x92};
            inList.insert(inList.end(), data.begin(), data.end());
            inList.push_back(0x07);
            EXPECT_EQ(difference(decodeMsgpack(inList), Value(List{nullptr, 7})), "") << toHex(data);
        } catch (const std::exception& e) {
            ADD_FAILURE() << toHex(data) << ": " << e.what();
        }
    }
}

TEST(MsgpackReaderTest, DateTimeAcceptsOffsetsZuluAndLocalTime) {
    // mktime reads these fields as local time and chooses daylight saving itself because tm_isdst
    // is -1; this is the expected value for a text without an offset.
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 3;
    local.tm_min = 4;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    const int64_t localMicros = int64_t(std::mktime(&local)) * 1'000'000;

    struct Case {
        const char* payload;
        DateTime expected;
    };
    // The offset is subtracted: 05:04:05+02:00 is 03:04:05 UTC, and 22:04:05.250-05:00 is
    // 03:04:05.250 on the next day.
    const Case cases[] = {
        {"2024-01-02T03:04:05.000+00:00", utc(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02T03:04:05Z", utc(2024, 1, 2, 3, 4, 5)},
        {"2024-01-02T05:04:05+02:00", utc(2024, 1, 2, 3, 4, 5)},
        {"2024-01-01T22:04:05.250-05:00", utc(2024, 1, 2, 3, 4, 5, 250000)},
        {"2024-01-02T03:04:05.000001Z", utc(2024, 1, 2, 3, 4, 5, 1)},
        {"2024-01-02T03:04:05", DateTime{localMicros}},
    };
    for (const auto& c : cases) {
        // An ext8 header with code 1 and the payload's length, which stays below 256 here.
        const Bytes data = concat({0xc7, uint8_t(std::strlen(c.payload)), 0x01}, c.payload);
        try {
            EXPECT_EQ(difference(decodeMsgpack(data), Value(c.expected)), "") << c.payload;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.payload << ": " << e.what();
        }
    }
}

TEST(MsgpackReaderTest, MalformedExtensionPayloadsAreErrors) {
    // Pairs of an extension code in hex and a payload; for the date-time and duration codes an
    // empty payload is an error too.
    const char* cases[][2] = {
        {"01", "not a date"},
        {"01", ""},
        {"02", "noon"},
        {"02", "12"},
        {"03", "1.5s"},
        {"03", ""},
    };
    for (const auto& [code, payload] : cases) {
        const Bytes data =
            concat({0xc7, uint8_t(std::strlen(payload)), fromHex(code)[0]}, payload);
        EXPECT_THROW(decodeMsgpack(data), ZunaError) << code << " " << payload;
    }
}

TEST(MsgpackReaderTest, MapsKeepOrderAndKeyKinds) {
    // {1: "a", -1: "b", nil: 1, true: 2, 0.5: 3, b"k": 4, [1]: 5, "z": 6}
    const Bytes data = fromHex(
        "88 01 a1 61 ff a1 62 c0 01 c3 02 cb 3f e0 00 00 00 00 00 00 03 c4 01 6b 04 91 01 05 "
        "a1 7a 06");
    // Keys of every kind keep their kind and their order on the wire.
    const Value expected = map({{1, "a"},
                                {-1, "b"},
                                {nullptr, 1},
                                {true, 2},
                                {0.5, 3},
                                {bytesValue({0x6b}), 4},
                                {List{1}, 5},
                                {"z", 6}});
    const Value decoded = decodeMsgpack(data);
    EXPECT_EQ(difference(decoded, expected), "");
    ASSERT_TRUE(decoded.isMap());
    // Integer and list keys can be looked up, not only text ones.
    EXPECT_EQ(decoded.map().get(Value(-1)), Value("b"));
    EXPECT_EQ(decoded.map().get(Value(List{1})), Value(5));
}

TEST(MsgpackReaderTest, LaterDuplicateKeyReplacesTheValueInTheFirstPosition) {
    // Small maps are searched linearly, bigger ones through an index: check both.
    for (size_t distinct : {size_t(2), Map::kIndexThreshold + 4}) {
        // A map16 whose count, distinct + 1, is written in the low byte only, since the high byte
        // is 00.
        Bytes data = {0xde, 0x00, uint8_t(distinct + 1)};
        Map expected;
        for (size_t i = 0; i < distinct; ++i) {
            const std::string key = "k" + std::to_string(i);
            // fixstr header 0xa0 plus the key length, followed by the key, then the value i as a
            // positive fixint.
            data.push_back(uint8_t(0xa0 + key.size()));
            data.insert(data.end(), key.begin(), key.end());
            data.push_back(uint8_t(i));
            expected.set(Value(key), Value(int64_t(i)));
        }
        data.insert(data.end(), {0xa2, 'k', '0', 0x63});  // "k0": 99
        // set on an existing key replaces its value in place, so the expected map has "k0" first,
        // holding 99.
        expected.set(Value("k0"), Value(99));
        const Value decoded = decodeMsgpack(data);
        EXPECT_EQ(difference(decoded, Value(expected)), "") << distinct;
        ASSERT_TRUE(decoded.isMap());
        EXPECT_EQ(decoded.map().get("k0"), Value(99)) << distinct;
    }
}

TEST(MsgpackReaderTest, DuplicateListAndMapKeysAreSettledOnceComplete) {
    // The later key is being filled while it is read; only then can it be
    // compared, and a duplicate is dropped without losing what it held.
    struct Case {
        const char* hex;
        Value expected;
    };
    // "82 80 01 80 02" is a map of two entries whose keys are both empty maps, so one entry
    // holding 2 is left; in the last case [1] and [2] differ, so both entries stay.
    const Case cases[] = {
        {"82 80 01 80 02", Value(Map{{Value(Map{}), 2}})},
        {"82 91 01 01 91 01 02", Value(Map{{Value(List{1}), 2}})},
        {"82 91 81 a1 61 90 01 91 81 a1 61 90 02 ", Value(Map{{Value(List{Value(Map{{"a", Value(List{})}})}), 2}})},
        {"82 91 01 01 91 02 02", Value(Map{{Value(List{1}), 1}, {Value(List{2}), 2}})},
    };
    // The expected values are compared with Value's own ==.
    for (const auto& c : cases) EXPECT_EQ(decodeMsgpack(fromHex(c.hex)), c.expected) << c.hex;
}

TEST(MsgpackReaderTest, IgnoresTrailingBytes) {
    // Only the first value is read; the bytes after it are ignored.
    EXPECT_EQ(decodeMsgpack(fromHex("01 02 03")), Value(1));
    EXPECT_TRUE(decodeMsgpack(fromHex("c0 c1")).isNil());
    // The array32 header after "a" is never read, so its huge count does no harm.
    EXPECT_EQ(decodeMsgpack(fromHex("91 a1 61 dd ff ff ff ff")), Value(List{"a"}));
}

// Ill-formed UTF-8 keeps every valid character; each maximal ill-formed
// subpart (or stray byte) reads as one U+FFFD, in values and in map keys.
TEST(MsgpackReaderTest, IllFormedUtf8ReadsAsReplacementCharacters) {
    struct Case {
        std::string bytes, text;
    };
    // The UTF-8 encoding of U+FFFD.
    const std::string r = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"plain \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "plain \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a\x80" "b", "a" + r + "b"},                      // stray continuation byte
        {"\xC0\xAF", r + r},                            // overlong lead: each byte alone
        {"\xE2\x82", r},                                // truncated at the end: one
        {"\xE2\x82z", r + "z"},                         // truncated before ASCII
        {"\xED\xA0\x80", r + r + r},                     // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},              // beyond U+10FFFF
        {"\xF0\x9F\x98", r},                            // four-byte start, three bytes
        {"\xFF\xFE", r + r},
        {"abcdefgh\xFF" "abcdefgh", "abcdefgh" + r + "abcdefgh"},  // past the ASCII fast path
    };
    for (const Case& c : cases) {
        // As a str8 value, with a one-byte length.
        std::vector<uint8_t> packed{0xD9, uint8_t(c.bytes.size())};
        packed.insert(packed.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(decodeMsgpack(packed), Value(c.text)) << c.text;
        // The same string as the key of a one-entry fixmap with value 1; finding it by the
        // replaced text shows that keys get the same replacement.
        std::vector<uint8_t> asKey{0x81};
        asKey.insert(asKey.end(), packed.begin(), packed.end());
        asKey.push_back(0x01);
        const Value map = decodeMsgpack(asKey);
        ASSERT_TRUE(map.isMap());
        EXPECT_EQ(map.map().get(std::string_view(c.text)), Value(1)) << c.text;
    }
}

TEST(MsgpackReaderTest, RejectsTheNeverUsedByte) {
    // The byte c1 at the top, inside an array, as a map key after a first entry, and as a map
    // value.
    for (const char* hex : {"c1", "91 c1", "82 a1 61 01 c1 02", "81 a1 61 c1"}) {
        try {
            decodeMsgpack(fromHex(hex));
            ADD_FAILURE() << hex << ": no error";
        } catch (const ZunaError& e) {
            EXPECT_STREQ(e.what(), "Invalid MessagePack format") << hex;
        }
    }
}

TEST(MsgpackReaderTest, EveryTruncationIsAnError) {
    // One array holding every format; msgpack is prefix-free, so every proper
    // prefix of it is incomplete.
    const auto formats = everyFormat();
    // An array16 of every format, with the count in the low byte only.
    Bytes whole = {0xdc, 0x00, uint8_t(formats.size())};
    for (const auto& c : formats) whole.insert(whole.end(), c.data.begin(), c.data.end());
    ASSERT_TRUE(decodeMsgpack(whole).isList());
    // n = 0, the empty input, is included; every prefix must fail with the end-of-data error
    // rather than any other.
    for (size_t n = 0; n < whole.size(); ++n) {
        try {
            decodeMsgpack(std::span(whole).first(n));
            ADD_FAILURE() << "prefix of " << n << " bytes decoded";
        } catch (const ZunaError& e) {
            EXPECT_STREQ(e.what(), "Unexpected end of MessagePack data") << n << " bytes";
        }
    }
}

TEST(MsgpackReaderTest, RefusesNestingDeeperThanTheLimit) {
    auto nestedArrays = [](size_t depth) {
        // A run of 0x91 then nil: depth 2 gives 91 91 c0, which is [[nil]].
        Bytes data(depth, 0x91);
        data.push_back(0xc0);
        return data;
    };
    // Maps nested through their values and through their keys.
    auto nestedMapValues = [](size_t depth) {
        Bytes data;
        // Each level is a map {nil: next}; depth 2 gives 81 c0 81 c0 c0, which is {nil: {nil:
        // nil}}.
        for (size_t i = 0; i < depth; ++i) data.insert(data.end(), {0x81, 0xc0});
        data.push_back(0xc0);
        return data;
    };
    auto nestedMapKeys = [](size_t depth) {
        Bytes data(depth, 0x81);
        // The innermost map needs a key and a value and each outer map a value, hence depth + 1
        // nils: depth 2 gives 81 81 c0 c0 c0, which is {{nil: nil}: nil}.
        data.insert(data.end(), depth + 1, 0xc0);
        return data;
    };
    using Maker = Bytes (*)(size_t);
    const std::pair<const char*, Maker> shapes[] = {
        {"arrays", nestedArrays}, {"map values", nestedMapValues}, {"map keys", nestedMapKeys}};
    for (const auto& [shape, make] : shapes) {
        // One level under the limit decodes; one above it, and a million, throw ZunaError, so deep
        // input cannot exhaust the stack.
        EXPECT_NO_THROW(decodeMsgpack(make(kMaxMsgpackDepth - 1))) << shape;
        for (size_t depth : {kMaxMsgpackDepth + 1, size_t(1'000'000)})
            EXPECT_THROW(decodeMsgpack(make(depth)), ZunaError) << shape << " " << depth;
    }
}

TEST(MsgpackReaderTest, HugeCountsWithoutTheDataFailWithoutAllocatingForThem) {
    Bytes nestedLies;
    // 200 array32 headers, each claiming 4294967295 elements and each the first element of the one
    // before.
    for (int i = 0; i < 200; ++i) nestedLies.insert(nestedLies.end(), {0xdd, 0xff, 0xff, 0xff, 0xff});
    const std::pair<const char*, Bytes> cases[] = {
        {"array32", fromHex("dd ff ff ff ff")},
        {"map32", fromHex("df ff ff ff ff")},
        {"array16", fromHex("dc ff ff")},
        {"map16", fromHex("de ff ff")},
        {"str32", fromHex("db ff ff ff ff 61")},
        {"bin32", fromHex("c6 ff ff ff ff 00")},
        {"ext32", fromHex("c9 ff ff ff ff 01 32")},
        {"array32 with a few elements", fromHex("dd ff ff ff ff 01 02 03")},
        {"map32 with a few entries", fromHex("df ff ff ff ff 01 02 03 04")},
        {"nested array32s", nestedLies},
    };
    for (const auto& [name, data] : cases) {
        // Tracking is on only around the decode, so allocations made by the test framework are not
        // counted.
        gLargestAllocation = 0;
        gTrackAllocations = true;
        std::string error;
        try {
            decodeMsgpack(data);
        } catch (const ZunaError& e) {
            error = e.what();
        } catch (const std::bad_alloc&) {
            error = "bad_alloc";
        }
        gTrackAllocations = false;
        EXPECT_EQ(error, "Unexpected end of MessagePack data") << name;
        // At most 64 KiB for any single allocation, however large the claimed count is.
        EXPECT_LE(gLargestAllocation.load(), 64u * 1024) << name;
    }
}

TEST(MsgpackReaderTest, ReadsBackWhatTheWriterWrote) {
    for (const auto& c : referenceValues()) {
        const Bytes encoded = encodeMsgpack(c.value);
        try {
            // Every reference value must come back with the same kinds, double bits and map order.
            EXPECT_EQ(difference(decodeMsgpack(encoded), c.value), "") << c.name;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

// ---------------------------------------------------------------------------
// Against python3-msgpack, an independent implementation. The script builds
// its own reference values under the same names as referenceValues().

class MsgpackCrossCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A directory per process and test name, so concurrent runs do not share files; TearDown
        // removes it.
        dir_ = std::filesystem::temp_directory_path() /
               ("zuna_crosscheck_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path file(const char* name) const { return dir_ / name; }

    // Runs the script; returns "" on success, else its exit status and stderr.
    std::string runScript(const std::string& args) const {
        const auto errors = dir_ / "stderr.txt";
        // ZUNA_PYTHON and ZUNA_CROSSCHECK_SCRIPT are build-time macros; the script's stderr goes
        // to a file so it can be shown on failure.
        const std::string command = std::string(ZUNA_PYTHON) + " " + ZUNA_CROSSCHECK_SCRIPT + " " +
                                    args + " 2> " + errors.string();
        const int status = std::system(command.c_str());
        if (status == 0) return "";
        std::ifstream in(errors);
        return "status " + std::to_string(status) + ": " +
               std::string(std::istreambuf_iterator<char>(in), {});
    }

    static void putLength(Bytes& out, size_t n, int width) {
        // Big-endian, width bytes: 300 with width 2 gives 01 2c.
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) out.push_back(uint8_t(n >> shift));
    }
    static void putField(Bytes& out, std::span<const uint8_t> data, int width) {
        putLength(out, data.size(), width);
        out.insert(out.end(), data.begin(), data.end());
    }
    static void putText(Bytes& out, std::string_view text) {
        putField(out, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 2);
    }

    // Reads records in the layout putField writes; data.at throws std::out_of_range when the
    // length bytes run out, and a length running past the end throws runtime_error.
    struct Reader {
        Bytes data;
        size_t pos = 0;
        bool done() const { return pos >= data.size(); }
        Bytes field(int width) {
            size_t n = 0;
            for (int i = 0; i < width; ++i) n = (n << 8) | data.at(pos++);
            if (pos + n > data.size()) throw std::runtime_error("record runs past the end");
            Bytes out(data.begin() + pos, data.begin() + pos + n);
            pos += n;
            return out;
        }
        std::string text() {
            const Bytes b = field(2);
            return std::string(b.begin(), b.end());
        }
    };

    static Reader readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Reader{Bytes(std::istreambuf_iterator<char>(in), {})};
    }

    static void writeFile(const std::filesystem::path& path, const Bytes& data) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    }

    std::filesystem::path dir_;
};

TEST_F(MsgpackCrossCheckTest, PythonReadsOurEncodingAsTheSameValuesAndWritesTheSameBytes) {
    auto cases = referenceValues();
    // Python must read the opaque object's "c7 00 00" and write back the same bytes.
    cases.push_back({"opaque object",
                     Value(std::shared_ptr<const OpaqueObject>(std::make_shared<Widget>()))});
    Bytes input;
    std::map<std::string, Bytes> ours;
    for (const auto& c : cases) {
        ours[c.name] = encodeMsgpack(c.value);
        // Each input record is a name with a 2-byte length, then our encoding with a 4-byte
        // length.
        putText(input, c.name);
        putField(input, ours[c.name], 4);
    }
    writeFile(file("ours.bin"), input);
    ASSERT_EQ(runScript("reencode " + file("ours.bin").string() + " " + file("python.bin").string()),
              "");

    Reader reader = readFile(file("python.bin"));
    size_t records = 0;
    // Each output record holds the name, a problem text the script leaves empty when Python
    // decoded the same value, and Python's re-encoding, which must match ours byte for byte.
    while (!reader.done()) {
        const std::string name = reader.text();
        const std::string problem = reader.text();
        const Bytes theirs = reader.field(4);
        ++records;
        ASSERT_TRUE(ours.count(name)) << name;
        EXPECT_EQ(problem, "") << name;
        EXPECT_EQ(firstDifference(ours[name], theirs), "") << name;
    }
    // The count shows that no record was dropped.
    EXPECT_EQ(records, cases.size());
}

TEST_F(MsgpackCrossCheckTest, WeReadPythonsEncodingAsTheSameValues) {
    // In this direction each record is only a name and Python's encoding.
    ASSERT_EQ(runScript("generate " + file("python.bin").string()), "");

    // Written by both sides: our decoding must re-encode to Python's bytes.
    std::map<std::string, Value> canonical;
    for (auto& c : referenceValues()) canonical.emplace(c.name, c.value);
    // Forms or codes our writer never produces.
    std::map<std::string, Value> readerOnly = {
        {"opaque object", Value()},
        {"float32 0.1", Value(double(0.1f))},
        {"float32 -3.25", Value(-3.25)},
        {"float32 2^24+1", Value(16777216.0)},
        {"float32 1e38", Value(double(1e38f))},
        {"ext 0 empty", Value()},
        {"ext 9", Value()},
        {"ext 127 ext16", Value()},
        {"ext 4 fixext16", Value()},
        {"duration ext16", Value(Duration{1'500'000})},
        {"duration ext32", Value(Duration{1'500'000})},
        {"str8 short", Value("hi")},
        {"uint64 small", Value(5)},
        {"int8 positive", Value(5)},
        {"map16 one entry", map({{"a", 1}})},
    };

    // seen[name] defaults to 0, so both a missing name and a repeated one fail the count at the
    // end.
    std::map<std::string, int> seen;
    Reader reader = readFile(file("python.bin"));
    while (!reader.done()) {
        const std::string name = reader.text();
        const Bytes theirs = reader.field(4);
        ++seen[name];
        const bool isCanonical = canonical.count(name) > 0;
        if (!isCanonical && !readerOnly.count(name)) {
            // A name with no expected value is reported and skipped.
            ADD_FAILURE() << "no expected value for " << name;
            continue;
        }
        const Value& expected = isCanonical ? canonical.at(name) : readerOnly.at(name);
        try {
            const Value decoded = decodeMsgpack(theirs);
            EXPECT_EQ(difference(decoded, expected), "") << name;
            if (isCanonical) {
                // For values both sides write, decoding and re-encoding must give Python's exact
                // bytes, so both writers pick the same form.
                EXPECT_EQ(firstDifference(encodeMsgpack(decoded), theirs), "") << name;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << ": " << e.what() << " reading [" << toHex(theirs) << "]";
        }
    }
    // Every expected name, from both maps, must have been seen exactly once.
    for (const auto& names : {canonical, readerOnly})
        for (const auto& [name, value] : names) EXPECT_EQ(seen[name], 1) << name;
}

}  // namespace
}  // namespace zuna
