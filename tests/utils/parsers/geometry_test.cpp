/*
 * Checks the geometry parsers for insets, alignments, radii, sizes, constraints and offsets, and
 * the accessors that read them from a control built by TreeFixture. Most take a fallback that is
 * returned for null or a value of the wrong kind. Record keys left out mostly default to zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/tree_fixture.h"
#include "utils/parsers/geometry_parsers.h"

namespace zuna {
namespace {

using test::lit;

const double inf = std::numeric_limits<double>::infinity();

// A bare number fills all four sides. Records fill left, top, right and bottom in that order and
// accept numeric strings per side, so left 1 and bottom "4" give {1, 0, 0, 4}. A top-level string,
// list or boolean returns the fallback.
TEST(Insets, NumbersRecordsAndFallbacks) {
    const EdgeInsets fallback{9, 9, 9, 9};
    EXPECT_EQ(parseEdgeInsets(lit("4"), fallback), EdgeInsets::all(4));
    EXPECT_EQ(parseEdgeInsets(lit("2.5"), fallback), EdgeInsets::all(2.5));
    EXPECT_EQ(parseEdgeInsets(lit(R"({"left": 1, "bottom": "4"})"), fallback),
              (EdgeInsets{1, 0, 0, 4}));
    for (const char* literal : {"null", R"("4")", "[1, 2, 3, 4]", "true"}) {
        EXPECT_EQ(parseEdgeInsets(lit(literal), fallback), fallback) << literal;
    }
    // The record's left and right land in the first and third fields of the directional insets.
    EXPECT_EQ(parseEdgeInsetsDirectional(lit(R"({"left": 1, "right": 2})")),
              (EdgeInsetsDirectional{1, 0, 2, 0}));
}

// State keys together with a "default" entry form a state map. A record of side names is instead
// read as one set of insets used for every state.
TEST(Insets, StatePadding) {
    auto padding = parseWidgetStateEdgeInsets(lit(R"({"pressed": 2, "default": {"top": 1}})"));
    ASSERT_TRUE(padding);
    EXPECT_EQ(padding->resolve({WidgetState::Pressed}), EdgeInsets::all(2));
    EXPECT_EQ(padding->resolve({}), (EdgeInsets{0, 1, 0, 0}));
    // An insets record is not a state map.
    auto plain = parseWidgetStateEdgeInsets(lit(R"({"left": 3})"));
    EXPECT_EQ(plain->resolve({WidgetState::Pressed}), (EdgeInsets{3, 0, 0, 0}));
}

// A missing coordinate defaults to 0. A non-record, even a number, returns the fallback.
TEST(Alignments, RecordWithDefaultsElseFallback) {
    EXPECT_EQ(parseAlignment(lit(R"({"x": -1})"), Alignment{5, 5}), (Alignment{-1, 0}));
    EXPECT_EQ(parseAlignment(lit("null"), Alignment{5, 5}), (Alignment{5, 5}));
    EXPECT_EQ(parseAlignment(lit("0"), Alignment{5, 5}), (Alignment{5, 5}));
}

TEST(Radii, NumbersAndCornerRecords) {
    EXPECT_EQ(parseRadius(lit("3")), Radius::circular(3));
    EXPECT_EQ(parseRadius(lit(R"("3")")), std::nullopt);
    EXPECT_EQ(parseBorderRadius(lit("6")), BorderRadius::all(Radius::circular(6)));
    // An unparsable corner such as "x" stays default-constructed, as do corners the record leaves
    // out.
    EXPECT_EQ(parseBorderRadius(lit(R"({"top_left": 1, "bottom_right": 4, "top_right": "x"})")),
              (BorderRadius{Radius::circular(1), {}, {}, Radius::circular(4)}));
    const BorderRadius fallback = BorderRadius::all(Radius::circular(2));
    EXPECT_EQ(parseBorderRadius(lit("null"), fallback), fallback);
}

// A size needs both width and height. Constraints default minima to 0 and maxima to infinity, read
// "inf" as infinity and reject non-records. The field order is min width, max width, min height,
// max height.
TEST(SizesAndConstraints, RequiredAndDefaultedKeys) {
    EXPECT_EQ(parseSize(lit(R"({"width": 10, "height": 20.5})")), (Size{10, 20.5}));
    EXPECT_EQ(parseSize(lit(R"({"width": 10})")), std::nullopt);
    EXPECT_EQ(parseSize(lit("10")), std::nullopt);

    EXPECT_EQ(parseBoxConstraints(lit(R"({"min_width": 5, "max_height": 40})")),
              (BoxConstraints{5, inf, 0, 40}));
    EXPECT_EQ(parseBoxConstraints(lit(R"({"max_width": "inf"})")),
              (BoxConstraints{0, inf, 0, inf}));
    EXPECT_EQ(parseBoxConstraints(lit("[]")), std::nullopt);
}

TEST(Offsets, PairsRecordsAndLists) {
    // A list uses its first two numbers and ignores the rest, but it needs at least two numeric
    // entries.
    EXPECT_EQ(parseOffset(lit("[3, 4.5, 9]")), (Offset{3, 4.5}));
    EXPECT_EQ(parseOffset(lit(R"({"y": 2})")), (Offset{0, 2}));
    EXPECT_EQ(parseOffset(lit("[3]")), std::nullopt);
    EXPECT_EQ(parseOffset(lit(R"([3, "4"])")), std::nullopt);
    EXPECT_EQ(parseOffset(lit("null"), Offset{1, 1}), (Offset{1, 1}));
    // In a list of offsets, entries that parse neither as a pair nor as a record are skipped.
    EXPECT_EQ(parseOffsetList(lit(R"([[1, 2], {"x": 3}, "junk"])")),
              (std::vector<Offset>{{1, 2}, {3, 0}}));
}

class GeometryAccessors : public testing::Test, public test::TreeFixture {};

TEST_F(GeometryAccessors, ReadNamedProperties) {
    auto c = build(R"({"_c": "Container", "_i": 1, "padding": 8, "margin": "wide",
                       "alignment": {"x": 1, "y": 1}})");
    EXPECT_EQ(getEdgeInsets(*c, "padding"), EdgeInsets::all(8));
    // An unparsable property returns the given fallback, and a missing one gives getSize nullopt.
    EXPECT_EQ(getEdgeInsets(*c, "margin", EdgeInsets::all(1)), EdgeInsets::all(1));
    EXPECT_EQ(getAlignment(*c, "alignment"), (Alignment{1, 1}));
    EXPECT_EQ(getSize(*c, "missing"), std::nullopt);
}

}  // namespace
}  // namespace zuna
