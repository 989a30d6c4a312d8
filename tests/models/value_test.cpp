/*
 * Tests for Value, the tagged value used across the models, and Map, its ordered map type. They
 * cover text kept inline up to kInlineTextCapacity and stored elsewhere above it, lists and maps
 * shared between copies, assignment from a part of the value itself, equality and hashing by kind
 * and content, the text form, and Map's insertion order, lookup and erase, including past the size
 * where it keeps a hash index.
 */
#include "models/value.h"

#include <gtest/gtest.h>

#include "support/literal.h"

namespace zuna {
namespace {

using test::lit;

TEST(ValueTest, TextSurvivesCopyAndMoveOnBothSidesOfTheInlineLimit) {
    // The sizes straddle kInlineTextCapacity so that copy and move go through both storage paths.
    for (size_t n : {size_t(0), size_t(1), Value::kInlineTextCapacity,
                     Value::kInlineTextCapacity + 1, size_t(1000)}) {
        const std::string text(n, 'x');
        Value original(text);
        Value copy = original;
        Value moved = std::move(original);
        EXPECT_EQ(copy.text(), text) << n;
        EXPECT_EQ(moved.text(), text) << n;
        // A moved-from Value is left nil.
        EXPECT_TRUE(original.isNil()) << n;
        // Reassigning the copy must not disturb the moved value's text.
        copy = Value(42);
        EXPECT_EQ(moved.text(), text) << n;
    }
}

TEST(ValueTest, TextMayHoldZeroBytes) {
    // The text carries an embedded zero byte and must keep all three bytes.
    const std::string text("a\0b", 3);
    EXPECT_EQ(Value(text).text(), text);
}

TEST(ValueTest, ListsAndMapsAreSharedByReference) {
    Value list = lit("[1, 2]");
    // Copying a list Value shares one list, so the push through alias shows in list.
    Value alias = list;
    alias.list().push_back(Value(3));
    EXPECT_EQ(list, lit("[1, 2, 3]"));
    EXPECT_TRUE(Value::identical(list, alias));
    EXPECT_FALSE(Value::identical(list, lit("[1, 2, 3]")));
    EXPECT_EQ(list, lit("[1, 2, 3]"));  // == compares contents
}

TEST(ValueTest, AssigningAValueFromInsideItselfKeepsIt) {
    // The only reference to the outer list is replaced by one of its elements.
    Value v = lit(R"([["a long text that lives on the heap"], 2])");
    // The element must be taken before the outer list, whose only reference is v, is released.
    v = v.list()[0];
    EXPECT_EQ(v, lit(R"(["a long text that lives on the heap"])"));
    Value m = lit(R"({"k": {"inner": 1}})");
    m = std::move(m.map().find("k")[0]);
    EXPECT_EQ(m, lit(R"({"inner": 1})"));
}

TEST(ValueTest, EqualityIsByKindAndContent) {
    struct Case {
        Value a, b;
        bool equal;
    };
    const Case cases[] = {
        {Value(1), Value(1), true},
        {Value(1), Value(1.0), false},
        {Value(), Value(false), false},
        {Value("a"), Value("a"), true},
        {Value::bytes(std::vector<uint8_t>{1, 2}), Value::bytes(std::vector<uint8_t>{1, 2}), true},
        {Value::bytes(std::vector<uint8_t>{1, 2}), Value("\x01\x02"), false},
        {lit(R"({"a": 1, "b": [2]})"), lit(R"({"b": [2], "a": 1})"), true},
        {lit(R"({"a": 1})"), lit(R"({"a": 1, "b": 2})"), false},
        {lit("[1, 2]"), lit("[2, 1]"), false},
        {Value(Duration{5}), Value(Duration{5}), true},
        {Value(TimeOfDay{9, 5}), Value(TimeOfDay{9, 6}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.toString() << " vs " << c.b.toString();
        if (c.equal) {
            // Equal values must hash equally.
            EXPECT_EQ(c.a.hash(), c.b.hash()) << c.a.toString();
        }
    }
}

TEST(ValueTest, TextForm) {
    struct Case {
        Value value;
        const char* text;
    };
    const Case cases[] = {
        {Value(), "null"},       {Value(true), "true"},       {Value(-5), "-5"},
        {Value(1.5), "1.5"},     {Value(1.0), "1.0"},         {Value("hi"), "hi"},
        {lit(R"([1, "a", null])"), "[1, a, null]"},
        {lit(R"({"a": {0: [1]}})"), "{a: {0: [1]}}"},
        {Value(Duration{1'500'000}), "0:00:01.500000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.toString(), c.text);
}

TEST(MapTest, KeepsInsertionOrderAndPositionOnOverwrite) {
    Map m;
    m.set("b", 1);
    m.set("a", 2);
    m.set(Value(0), 3);  // list indexes are keys in path trees
    // Overwriting "b" keeps its first position.
    m.set("b", 4);
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k.toString() + "=" + v.toString());
    EXPECT_EQ(keys, (std::vector<std::string>{"b=4", "a=2", "0=3"}));
    EXPECT_EQ(m.get(Value(0)), Value(3));
    EXPECT_TRUE(m.get("missing").isNil());
    EXPECT_FALSE(m.contains(Value("0")));  // the text "0" is not the integer 0
}

TEST(MapTest, LargeMapsStayConsistentThroughInsertsAndErases) {
    // Past the linear-search size the map keeps a hash index; erasing drops
    // and rebuilds it.
    Map m;
    // 200 keys is well past the size where the map stops searching linearly.
    const int n = 200;
    for (int i = 0; i < n; ++i) m.set(Value("key" + std::to_string(i)), Value(i));
    // Erases every third key, 0, 3, ..., 198, which is 67 keys.
    for (int i = 0; i < n; i += 3) EXPECT_TRUE(m.erase("key" + std::to_string(i)));
    for (int i = 0; i < n; ++i) {
        const Value* v = m.find("key" + std::to_string(i));
        if (i % 3 == 0) {
            EXPECT_EQ(v, nullptr) << i;
        } else {
            ASSERT_NE(v, nullptr) << i;
            EXPECT_EQ(*v, Value(i));
        }
    }
    // "key0" was erased, so setting it again appends it at the end.
    m.set("key0", -1);
    EXPECT_EQ(m.begin()[m.size() - 1].first, Value("key0"));
    EXPECT_EQ(*m.find("key0"), Value(-1));
}

TEST(MapTest, EraseMovesTheValueOut) {
    Map m{{"a", 1}, {"b", 2}};
    Value removed;
    // The removed value is moved into removed, and erasing again returns false.
    EXPECT_TRUE(m.erase("a", &removed));
    EXPECT_EQ(removed, Value(1));
    EXPECT_FALSE(m.erase("a"));
    EXPECT_EQ(m.size(), 1u);
}

}  // namespace
}  // namespace zuna
