// Pagelet: a scaffold anywhere in the page that needs a height.

#include "controls/core/error_control.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

using PageletTest = UiFixture;

// The first pagelet has neither height nor expand inside an expanded host, so it builds as an
// error; the second, 300 high, lays out its scaffold.
TEST_F(PageletTest, NeedsAHeightOrAnExpand) {
    LogCapture log;
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "_internals": {"host_expanded": true}, "controls": [
        {"_c": "Pagelet", "_i": 4, "content": {"_c": "Container", "_i": 5, "bgcolor": "red"}},
        {"_c": "Pagelet", "_i": 6, "height": 300, "appbar": {"_c": "Container", "_i": 7, "height": 56},
         "content": {"_c": "Container", "_i": 8, "bgcolor": "red"}}]}])");
    EXPECT_TRUE(log.has("ErrorControl build: Error displaying Pagelet: height is unbounded."));
    // The failed pagelet's content must not be seen: its item or the item holding it is hidden.
    EXPECT_FALSE(host(5)->item()->isVisible() && host(5)->item()->parentItem()->isVisible());
    // With a height its scaffold shows: the bar on top, the content below it.
    EXPECT_EQ(geometry(6).height(), 300);
    EXPECT_EQ(geometry(8).top() - geometry(6).top(), 56);
    // The content takes what the 56-high appbar leaves of 300: 244.
    EXPECT_EQ(geometry(8).height(), 300 - 56);
}

TEST_F(PageletTest, ExpandGivesItTheRestOfTheColumn) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "spacing": 0, "_internals": {"host_expanded": true}, "controls": [
        {"_c": "Container", "_i": 4, "height": 100},
        {"_c": "Pagelet", "_i": 5, "expand": true, "content": {"_c": "Container", "_i": 6}}]}])");
    // With padding and spacing 0, the 600-high window gives the 100-high container its share first
    // and the expanded pagelet the other 500.
    EXPECT_EQ(geometry(5).height(), 600 - 100);
}

TEST_F(PageletTest, WithoutContentItIsAnError) {
    LogCapture log;
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Pagelet", "_i": 4, "height": 100}]}])");
    EXPECT_TRUE(log.has("ErrorControl build: Pagelet.content must be provided and visible"));
}

}  // namespace
}  // namespace zuna::test
