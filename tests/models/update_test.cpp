/*
 * Tests for Control::update, which merges a map of properties into a Container and returns whether
 * anything changed. Its child Text 5 and the page above are watched, so the tests can check which
 * controls are told of each change, with or without notification.
 */
#include <gtest/gtest.h>

#include "models/control.h"
#include "support/tree_fixture.h"

namespace zuna {
namespace {

using test::lit;

class UpdateTest : public testing::Test, public test::TreeFixture {
protected:
    void SetUp() override {
        page = build(R"({"_c": "Page", "_i": 1, "controls": [
            {"_c": "Container", "_i": 3, "width": 100, "items": [1],
             "style": {"color": "red", "size": 1},
             "content": {"_c": "Text", "_i": 5, "width": 1}}]})");
        container = find(3);
        for (int64_t id : {1, 3, 5}) watch(find(id));
    }

    // With shouldNotify false, ordinary changes tell nobody.
    bool update(const char* literal, bool shouldNotify = true) {
        return container->update(lit(literal).map(), shouldNotify);
    }

    ControlPtr page, container;
};

TEST_F(UpdateTest, AnEqualScalarIsNoChange) {
    // An unchanged scalar returns false and tells nobody.
    EXPECT_FALSE(update(R"({"width": 100})"));
    EXPECT_TRUE(notified.empty());
}

TEST_F(UpdateTest, AListAlwaysCountsAsAChange) {
    // [1] equals the stored list, yet it still counts as a change.
    EXPECT_TRUE(update(R"({"items": [1]})"));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{3, 1}}));
}

TEST_F(UpdateTest, NestedMapsMergeKeyByKey) {
    // Only "size" changes, and "color" is kept from the old map.
    EXPECT_TRUE(update(R"({"style": {"size": 2}})"));
    EXPECT_EQ(container->property("style"), lit(R"({"color": "red", "size": 2})"));
}

TEST_F(UpdateTest, AChildWithTheSameIdKeepsItsIdentity) {
    const ControlPtr before = find(5);
    // A child map with the same "_i" updates the existing control in place, so only the child is
    // told, not the container.
    EXPECT_TRUE(update(R"({"content": {"_i": 5, "width": 10}})"));
    EXPECT_EQ(find(5), before);
    EXPECT_EQ(before->property("width"), Value(10));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{5, 1}}));
}

TEST_F(UpdateTest, AChildWithAnotherIdIsReplaced) {
    const std::weak_ptr<Control> before = find(5);
    // A different id builds a new control, destroys the old one and tells the container.
    EXPECT_TRUE(update(R"({"content": {"_c": "Text", "_i": 6, "width": 10}})"));
    EXPECT_TRUE(before.expired());
    ASSERT_TRUE(find(6));
    EXPECT_EQ(find(6)->parent(), container);
    EXPECT_EQ(notified, (std::map<int64_t, int>{{3, 1}}));
}

TEST_F(UpdateTest, WithoutNotifyNobodyButTheParentOfAVisibilityChangeIsTold) {
    EXPECT_TRUE(update(R"({"width": 5, "content": {"_i": 5, "width": 2}})", false));
    EXPECT_TRUE(notified.empty());
    // A "visible" change tells the parent page even without notification.
    EXPECT_TRUE(update(R"({"visible": false})", false));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{1, 1}}));
}

TEST_F(UpdateTest, TypeAndIdKeysAreNeverOverwritten) {
    // "_i" and "_c" are skipped, so nothing changes and false is returned.
    EXPECT_FALSE(update(R"({"_i": 99, "_c": "Other"})"));
    EXPECT_EQ(container->id(), 3);
    EXPECT_EQ(container->type(), "Container");
}

TEST_F(UpdateTest, ChangedPathsJoinNestedKeysWithAPoint) {
    // Observable through notifyParentProps: a nested path is not a top-level name.
    container->setNotifyParentProps({"content.width"});
    EXPECT_TRUE(update(R"({"content": {"_i": 5, "width": 3}})", false));
    EXPECT_EQ(notified, (std::map<int64_t, int>{{1, 1}}));
}

}  // namespace
}  // namespace zuna
