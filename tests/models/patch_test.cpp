/*
 * Tests for Control::applyPatch. A patch is a list whose first element is a path tree of nested
 * [node index, {key: subtree}] entries, which number the values the operations address. The
 * remaining elements are operations [code, node index, ...], with codes 0 replace, 1 add, 2 remove
 * and 3 move. The fixture builds a page with two columns and watches all six controls, so each
 * test can check exactly which controls were told of a change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "models/control.h"
#include "support/tree_fixture.h"
#include "utils/error.h"

namespace zuna {
namespace {

using test::lit;
using testing::ThrowsMessage;

class PatchTest : public testing::Test, public test::TreeFixture {
protected:
    void SetUp() override {
        page = build(R"({"_c": "Page", "_i": 1, "controls": [
            {"_c": "Column", "_i": 2, "controls": [
                {"_c": "Text", "_i": 3, "value": "a"},
                {"_c": "Text", "_i": 4, "value": "b"},
                {"_c": "Text", "_i": 5, "value": "c"}]},
            {"_c": "Column", "_i": 6, "controls": []}],
            "data": {"x": 1, "list": [1, 2, 3]}})");
        // Watching every id makes notified show exactly which controls heard of each change.
        for (int64_t id : {1, 2, 3, 4, 5, 6}) watch(find(id));
    }

    // Applies the parsed literal to the control with the given id, which becomes node 0 of the
    // path tree.
    void patch(int64_t id, const char* literal) { find(id)->applyPatch(lit(literal).list()); }

    // Reads the ids of a column's "controls" list in order.
    std::vector<int64_t> ids(int64_t column) {
        std::vector<int64_t> out;
        for (const auto& v : find(column)->property("controls").list()) {
            out.push_back(v.control().id());
        }
        return out;
    }

    ControlPtr page;
};

TEST_F(PatchTest, ReplaceSetsAPropertyAndNotifiesOnlyItsControl) {
    // The tree [[0]] names only the patched control as node 0, and the operation replaces its
    // "value" key.
    patch(3, R"([[0], [0, 0, "value", "Hi"]])");
    EXPECT_EQ(find(3)->property("value"), Value("Hi"));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{3, 1}}));
}

// A change to "visible" also tells the parent Column 2, since the parent's layout depends on it.
TEST_F(PatchTest, ReplaceOfVisibleAlsoNotifiesTheParent) {
    patch(3, R"([[0], [0, 0, "visible", false]])");
    EXPECT_EQ(notified, (std::map<int64_t, int>{{2, 1}, {3, 1}}));
}

TEST_F(PatchTest, AddInsertsANewControlUnderThePatchedOne) {
    // Node 1 is Column 6's "controls" list: adding 9 at 0 gives [9], 10 at 1 gives [9, 10], 11 at
    // 0 gives [11, 9, 10], and each add tells Column 6 once.
    patch(6, R"([[0, {"controls": [1]}], [1, 1, 0, {"_c": "Text", "_i": 9}],
                 [1, 1, 1, {"_c": "Text", "_i": 10}], [1, 1, 0, {"_c": "Text", "_i": 11}]])");
    EXPECT_EQ(ids(6), (std::vector<int64_t>{11, 9, 10}));
    ASSERT_TRUE(find(9));
    EXPECT_EQ(find(9)->parent(), find(6));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{6, 3}}));
}

TEST_F(PatchTest, PathsThroughControlsMakeTheDeepestControlTheOwner) {
    // From the page, down "controls" -> 0 (a Column) -> "controls" -> 1 (a Text).
    patch(1, R"([[0, {"controls": [1, {0: [2, {"controls": [3, {1: [4]}]}]}]}],
                 [0, 4, "value", "B"], [1, 3, 0, {"_c": "Text", "_i": 12}],
                 [0, 0, "title", "T"]])");
    // Node 4 is Text 4 itself, so only it is told, the add into node 3 tells Column 2, and the
    // replace on node 0 tells the page.
    EXPECT_EQ(find(4)->property("value"), Value("B"));
    EXPECT_EQ(ids(2), (std::vector<int64_t>{12, 3, 4, 5}));
    EXPECT_EQ(find(12)->parent(), find(2));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{1, 1}, {2, 1}, {4, 1}}));
}

TEST_F(PatchTest, MoveWithinAListCountsTheTargetAfterRemoval) {
    const ControlPtr first = find(3);
    // Moving from index 0 to index 2 of the same list: removing 3 leaves [4, 5], then inserting at
    // 2 gives [4, 5, 3].
    patch(2, R"([[0, {"controls": [1]}], [3, 1, 0, 1, 2]])");
    EXPECT_EQ(ids(2), (std::vector<int64_t>{4, 5, 3}));
    EXPECT_EQ(find(3), first);  // moved, not rebuilt
    EXPECT_EQ(notified, (std::map<int64_t, int>{{2, 1}}));
}

TEST_F(PatchTest, MoveBetweenControlsNotifiesBothAndReparents) {
    // Node 3 is Column 2's list and node 5 is Column 6's list; Text 4 moves from index 1 of the
    // first to index 0 of the second.
    patch(1, R"([[0, {"controls": [1, {0: [2, {"controls": [3]}], 1: [4, {"controls": [5]}]}]}],
                 [3, 3, 1, 5, 0]])");
    EXPECT_EQ(ids(2), (std::vector<int64_t>{3, 5}));
    EXPECT_EQ(ids(6), (std::vector<int64_t>{4}));
    EXPECT_EQ(find(4)->parent(), find(6));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{2, 1}, {6, 1}}));
}

TEST_F(PatchTest, MapOperations) {
    // On the "data" map (node 1): add y, replace x, remove the absent "nope" without error, then
    // move y to the new key z, which lands at the end. Removing the absent "missing" on the page
    // is also silent.
    patch(1, R"([[0, {"data": [1]}], [1, 1, "y", 2], [0, 1, "x", 5], [2, 1, "nope"],
                 [3, 1, "y", 1, "z"], [2, 0, "missing"]])");
    EXPECT_EQ(page->property("data"), lit(R"({"x": 5, "list": [1, 2, 3], "z": 2})"));
}

TEST_F(PatchTest, Failures) {
    struct Case {
        const char* patch;
        const char* error;  // exact text, or a prefix ending in "*"
    };
    // The tree in each case names only the nodes listed, so any other node index is unknown. List
    // indexes are checked against the current size, which allows size for add but not for replace
    // or move.
    const Case cases[] = {
        {R"([[0]])", "Patch must be a list with at least 2 elements: tree_index, operation"},
        {R"([[0], [7, 0, "a"]])", "Unknown patch operation: 7"},
        {R"([[0, {"data": [1]}], [1, 1, "list", 2], [1, 2, 0, 1]])", "Unknown tree index: 2"},
        {R"([[0, {"data": [1, {"x": [2]}]}], [1, 2, 0, 1]])",
         "Add operation can be applied to lists or maps: [1, 2, 0, 1]"},
        {R"([[0, {"nothing": [1]}], [2, 1, 0]])",
         "Remove operation can be applied to lists or maps: [2, 1, 0]"},
        {R"([[0, {"nothing": [1]}], [0, 1, 0, 5]])",
         "Replace operation can be applied to lists or maps: [0, 1, 0, 5]"},
        {R"([[0, {"data": [1, {"list": [2]}]}], [3, 2, 0, 1, "k"]])",
         "Move operation can only be applied to lists or maps: [3, 2, 0, 1, k]"},
        {R"([[0, {"data": [1, {"list": [2]}]}], [0, 2, 3, 0]])", "Index out of range: 3"},
        {R"([[0, {"data": [1, {"list": [2]}]}], [1, 2, -1, 0]])", "Index out of range: -1"},
        {R"([[0, {"data": [1, {"list": [2]}]}], [1, 2, 4, 0]])", "Index out of range: 4"},
        {R"([[0, {"data": [1, {"list": [2]}]}], [2, 2, "a"]])", "Index out of range: a"},
        {R"([[0, {"data": [1, {"list": [2]}]}], [3, 2, 0, 2, 3]])", "Index out of range: 3"},
        {R"(["root", [0, 0, "a", 1]])", "Invalid patch path tree node: root"},
        {R"([[0], 5])", "Unknown patch operation: 5"},
    };
    for (const auto& c : cases) {
        // Rebuilding the page before each case keeps one case's partial changes out of the next.
        SetUp();
        try {
            patch(1, c.patch);
            ADD_FAILURE() << "no error for " << c.patch;
        } catch (const ZunaError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.patch;
        }
    }
}

TEST_F(PatchTest, OperationsBeforeAFailureStayApplied) {
    // The first replace runs, the unknown code 7 throws, and the last replace never runs.
    EXPECT_THROW(patch(3, R"([[0], [0, 0, "value", "x"], [7], [0, 0, "value", "y"]])"),
                 ZunaError);
    EXPECT_EQ(find(3)->property("value"), Value("x"));
}

TEST_F(PatchTest, MovingAValueIntoItselfIsRefused) {
    // The Column 2 would end up inside its own "controls" list: a cycle.
    EXPECT_THAT(
        [&] {
            // Node 1 is the page's list and node 3 is Column 2's own list, so this moves Column 2
            // into itself.
            patch(1, R"([[0, {"controls": [1, {0: [2, {"controls": [3]}]}]}], [3, 1, 0, 3, 0]])");
        },
        ThrowsMessage<ZunaError>(testing::StartsWith("Move operation cannot move a value into")));
    // Moves the "data" map into itself under the key "self".
    EXPECT_THAT([&] { patch(1, R"([[0, {"data": [1]}], [3, 0, "data", 1, "self"]])"); },
                ThrowsMessage<ZunaError>(testing::StartsWith("Move operation cannot")));
    // Both refused moves leave the page's controls as they were.
    EXPECT_EQ(ids(1), (std::vector<int64_t>{2, 6}));
}

TEST_F(PatchTest, ReplacedControlsLeaveTheIndex) {
    // Replacing the whole "controls" list drops Texts 3, 4 and 5 from the index and parents the
    // new Text 20 to Column 2.
    patch(2, R"([[0], [0, 0, "controls", [{"_c": "Text", "_i": 20}]]])");
    EXPECT_EQ(find(3), nullptr);
    EXPECT_EQ(find(20)->parent(), find(2));
}

}  // namespace
}  // namespace zuna
