// The context menu: opened at the pointer by the buttons set to open it,
// left alone by the others, opened by the program, and the records its
// choices and dismissals carry.
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "ui/menu_probe.h"
#include "ui/method_call.h"
#include "ui/scrolling/pointer.h"

namespace zuna::test {
namespace {

// Fixture that shows a ContextMenu (id 5) around a 300 by 200 Container (id 6) that reports
// clicks, with the menu's select and dismiss events on.
class ContextMenuTest : public BoxFixture {
protected:
    void showMenu(const std::string& props) {
        // props is pasted between members, so it must be JSON members with no comma at either end.
        showInView(R"([{"_c": "ContextMenu", "_i": 5, "on_select": true, "on_dismiss": true, )" + props +
                       R"(, "content": {"_c": "Container", "_i": 6, "width": 300, "height": 200,
                          "bgcolor": "#e0e0e0", "on_click": true}}])",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // Sends the press and release straight to the window, the release carrying no held buttons,
    // then settles so the menu has opened or closed before the test checks.
    void press(QPointF at, Qt::MouseButton button) {
        QMouseEvent down(QEvent::MouseButtonPress, at, window->mapToGlobal(at), button, button, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &up);
        settle();
    }
};

// Two secondary items with click events (20, 21) and one primary item (30); the tests compare
// counts and positions against these lists.
const char* kItems = R"("secondary_items": [
        {"_c": "PopupMenuItem", "_i": 20, "content": "Copy", "on_click": true},
        {"_c": "PopupMenuItem", "_i": 21, "content": "Delete line", "on_click": true}],
    "items": [{"_c": "PopupMenuItem", "_i": 30, "content": "Reprint"}])";

TEST_F(ContextMenuTest, ARightClickOpensTheMenuAtThePointerAndReportsTheChoice) {
    showMenu(kItems);
    const QPointF at = in(6, 100, 50);
    // The secondary items are the ones the right button opens.
    press(at, Qt::RightButton);
    ASSERT_TRUE(openMenu(*window));
    // The menu's top-left corner lies within a pixel of the press.
    EXPECT_NEAR(openMenuRect(*window).left(), at.x(), 1);
    EXPECT_NEAR(openMenuRect(*window).top(), at.y(), 1);
    shot("context_menu");
    // Forty pixels in and 8 + 48 + 24 = 80 down lands on the second item, "Delete line", as the
    // click event on 21 confirms.
    click(openMenuRect(*window).topLeft() + QPointF(40, 8 + 48 + 24));
    EXPECT_EQ(sent->eventsOf(21, "click").size(), 1u);
    const std::vector<Value> selects = sent->eventsOf(5, "select");
    ASSERT_EQ(selects.size(), 1u);
    const Map& data = selects[0].map();
    // The select record: "secondary" under b, "down" under tr, the item's id as text, its position
    // 1 in the secondary list, 2 under ic as the list has two items, and the press in content
    // coordinates.
    EXPECT_EQ(*data.find("b"), Value("secondary"));
    EXPECT_EQ(*data.find("tr"), Value("down"));
    EXPECT_EQ(*data.find("id"), Value("21"));
    EXPECT_EQ(*data.find("idx"), Value(int64_t(1)));
    EXPECT_EQ(*data.find("ic"), Value(int64_t(2)));
    EXPECT_EQ(*data.find("l"), Value(Map{{"x", 100.0}, {"y", 50.0}}));
    // A left click is the content's, not the menu's.
    click(at);
    EXPECT_EQ(sent->eventsOf(6, "click").size(), 1u);
    EXPECT_FALSE(openMenu(*window));
}

TEST_F(ContextMenuTest, AButtonWithoutItemsOnlyDismissesAndEscapeDismissesAnOpenMenu) {
    // tertiary_trigger is set, yet no tertiary items are given, so the middle button only
    // dismisses.
    showMenu(R"("tertiary_trigger": "down", )" + std::string(kItems));
    press(in(6, 10, 10), Qt::MiddleButton);
    EXPECT_FALSE(openMenu(*window));
    ASSERT_EQ(sent->eventsOf(5, "dismiss").size(), 1u);
    // The dismiss record names the button that caused it.
    EXPECT_EQ(*sent->eventsOf(5, "dismiss")[0].map().find("b"), Value("tertiary"));
    // The right button does open a menu, and Escape then sends a second dismiss without a select.
    press(in(6, 10, 10), Qt::RightButton);
    key(Qt::Key_Escape);
    EXPECT_EQ(sent->eventsOf(5, "dismiss").size(), 2u);
    EXPECT_TRUE(sent->eventsOf(5, "select").empty());
}

TEST_F(ContextMenuTest, TheProgramOpensTheMenuOfItsItemsAndOtherMethodsFail) {
    showMenu(kItems);
    // The open method takes a local position and answers nil.
    EXPECT_EQ(call(app->owner().hostFor(5)->element()->control(), "open",
                   Value(Map{{"local_position", Map{{"x", 30.0}, {"y", 40.0}}}})),
              Value());
    ASSERT_TRUE(openMenu(*window));
    // The menu opens at the given position inside the content.
    EXPECT_NEAR(openMenuRect(*window).left(), in(6, 30, 40).x(), 1);
    key(Qt::Key_Escape);
    const Map& data = sent->eventsOf(5, "dismiss").at(0).map();
    // A menu opened by the program has no button; the count 1 matches the single item in items.
    EXPECT_TRUE(data.find("b")->isNil());
    EXPECT_EQ(*data.find("ic"), Value(int64_t(1)));
    // Any other method name fails with this message.
    EXPECT_EQ(call(element(5)->control(), "spin"), Value("error: Unsupported method: spin"));
}

TEST_F(ContextMenuTest, WithoutContentItIsAnError) {
    // Without a content member the control is shown as an error, yet its host still exists.
    showInView(R"([{"_c": "ContextMenu", "_i": 5}])");
    shot("context_menu_error");
    EXPECT_TRUE(host(5));
}

}  // namespace
}  // namespace zuna::test
