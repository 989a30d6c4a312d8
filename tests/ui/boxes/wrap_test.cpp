// Rows and columns that flow their children into runs, and that size their
// cross axis to their largest child.

#include "box_fixture.h"

namespace zuna::test {
namespace {

using WrapTest = BoxFixture;

// Children with ids 10, 11, ... of the given sizes, as a literal list.
std::string boxes(const std::vector<QSizeF>& sizes) {
    // std::to_string on a double gives forms such as "300.000000", which the JSON reads as a
    // number.
    std::string list;
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (i) list += ", ";
        list += R"({"_c": "Container", "_i": )" + std::to_string(10 + i) +
                R"(, "bgcolor": "blue", "width": )" + std::to_string(sizes[i].width()) +
                R"(, "height": )" + std::to_string(sizes[i].height()) + "}";
    }
    return list;
}

// The expected places follow from a default spacing of 10 and the view's width.
TEST_F(WrapTest, ChildrenFlowIntoRunsWithTheRunAlignments) {
    struct Case {
        const char* name;
        std::string flex;  // the wrapping control's type and properties
        std::vector<QSizeF> sizes;
        std::vector<QPointF> expected;  // each child's place in the control
    };
    const QSizeF wide(300, 40), small(60, 40);
    // Case one: two 300-wide children plus a gap take 610, and a third would end at 910, past the
    // view, so it opens a run at 40 + 20 = 60. Case two: the longest run is 610, so the lone third
    // child is centred at (610 − 300) ÷ 2 = 155.
    const std::vector<Case> cases = {
        {"a row starts a new run where a child no longer fits",
         R"("_c": "Row", "wrap": true, "run_spacing": 20)",
         {wide, wide, wide, wide, wide},
         {{0, 0}, {310, 0}, {0, 60}, {310, 60}, {0, 120}}},
        {"runs are aligned within the longest",
         R"("_c": "Row", "wrap": true, "alignment": "center")",
         {wide, wide, wide},
         {{0, 0}, {310, 0}, {155, 50}}},
        {"a row centres children across their run by default",
         R"("_c": "Row", "wrap": true)",
         {QSizeF(50, 20), QSizeF(50, 40)},
         {{0, 10}, {60, 0}}},
        {"a column flows down, then into the next run across",
         R"("_c": "Column", "wrap": true, "height": 100, "spacing": 5, "run_spacing": 15)",
         {small, small, small},
         {{0, 0}, {0, 45}, {75, 0}}},
        {"run alignment places the runs in the space across",
         R"("_c": "Column", "wrap": true, "height": 100, "width": 300, "run_alignment": "end")",
         {small, small, small},
         {{170, 0}, {170, 50}, {240, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prefix has no "_c": each case's flex string supplies the control type.
        showInView(R"([{"_i": 4, )" + c.flex + R"(, "controls": [)" + boxes(c.sizes) + "]}]");
        const QPointF origin = geometry(4).topLeft();
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(geometry(int64_t(10 + i)).topLeft() - origin, c.expected[i]) << "child " << i;
        }
    }
}

// Column 4 takes its widest child's 150 and its stretched child follows. Column 7, without
// intrinsic width, stretches its child to the full 800 expected here. Row 9 takes the 60 of its
// tallest child.
TEST_F(WrapTest, IntrinsicSizingMakesTheCrossAxisThatOfTheLargestChild) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Column", "_i": 4, "intrinsic_width": true, "horizontal_alignment": "stretch", "controls": [
            {"_c": "Container", "_i": 5, "width": 150, "height": 10},
            {"_c": "Container", "_i": 6, "height": 10, "bgcolor": "red"}]},
        {"_c": "Column", "_i": 7, "horizontal_alignment": "stretch", "controls": [
            {"_c": "Container", "_i": 8, "height": 10, "bgcolor": "red"}]},
        {"_c": "Row", "_i": 9, "intrinsic_height": true, "vertical_alignment": "stretch", "controls": [
            {"_c": "Container", "_i": 10, "width": 20, "height": 60},
            {"_c": "Container", "_i": 11, "width": 20, "bgcolor": "red"}]}]}])");
    EXPECT_EQ(geometry(4).width(), 150);
    EXPECT_EQ(geometry(6).width(), 150);
    EXPECT_EQ(geometry(8).width(), 800);
    EXPECT_EQ(geometry(9).height(), 60);
    EXPECT_EQ(geometry(11).height(), 60);
}

}  // namespace
}  // namespace zuna::test
