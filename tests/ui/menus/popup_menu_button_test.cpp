// The menu button: its menu of items opened by a press, chosen from with
// the pointer and the keys, and what the items and the button hear.
#include "ui/boxes/box_fixture.h"
#include "ui/menu_probe.h"

namespace zuna::test {
namespace {

// Two items, a divider, a checkable item and a disabled one.
const char* kItems = R"("items": [
    {"_c": "PopupMenuItem", "_i": 20, "content": "Hold ticket", "icon": 68256, "on_click": true},
    {"_c": "PopupMenuItem", "_i": 21, "content": "Void line", "on_click": true},
    {"_c": "PopupMenuItem", "_i": 22},
    {"_c": "PopupMenuItem", "_i": 23, "content": "Print receipt", "checked": true, "on_click": true},
    {"_c": "PopupMenuItem", "_i": 24, "content": "Refund", "disabled": true, "on_click": true}])";

class PopupMenuButtonTest : public BoxFixture {
protected:
    void showButton(const std::string& props = "") {
        showInView(R"([{"_c": "PopupMenuButton", "_i": 5, "on_open": true, "on_select": true, "on_cancel": true, )" +
                       props + kItems + "}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // Rows are 48 high under the menu's 8 of padding; the divider row is 16.
    QPointF row(double top) { return openMenuRect(*window).topLeft() + QPointF(60, 8 + top + 24); }
};

TEST_F(PopupMenuButtonTest, AChosenItemHearsClickThenTheButtonSelect) {
    showButton();
    // Three dots in a 40 round button.
    EXPECT_EQ(geometry(5).size(), QSizeF(40, 40));
    click(geometry(5).center());
    ASSERT_TRUE(openMenu(*window));
    EXPECT_EQ(sent->eventsOf(5, "open").size(), 1u);
    // Over the button by default, its start on the button's.
    EXPECT_NEAR(openMenuRect(*window).top(), geometry(5).top(), 1);
    shot("popup_menu");
    click(row(48));
    EXPECT_FALSE(openMenu(*window));
    EXPECT_EQ(sent->eventsOf(21, "click").size(), 1u);
    EXPECT_EQ(sent->eventsOf(5, "select"), (std::vector<Value>{Value("21")}));
    EXPECT_TRUE(sent->eventsOf(5, "cancel").empty());
}

TEST_F(PopupMenuButtonTest, ACheckableItemSendsItsNewStateAndDividersAndDisabledItemsAreSkipped) {
    showButton(R"("menu_position": "under", )");
    click(geometry(5).center());
    EXPECT_NEAR(openMenuRect(*window).top(), geometry(5).bottom(), 1);
    // The keys step over the divider; the disabled item is never reached.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(sent->eventsOf(23, "click"), (std::vector<Value>{Value(false)}));
    click(geometry(5).center());
    click(row(48 * 3 + 16));
    EXPECT_TRUE(sent->eventsOf(24, "click").empty());
    key(Qt::Key_Escape);
    EXPECT_EQ(sent->eventsOf(5, "cancel").size(), 1u);
    EXPECT_EQ(sent->eventsOf(5, "select"), (std::vector<Value>{Value("23")}));
}

}  // namespace
}  // namespace zuna::test
