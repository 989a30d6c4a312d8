// The iOS-style context menu: lifted by a long press or a right click,
// its actions chosen by the pointer or the keys, dismissed by a tap
// outside or Escape, and left shut by a short click.
#include "controls/core/error_control.h"
#include "ui/boxes/box_fixture.h"
#include "ui/menu_probe.h"

namespace zuna::test {
namespace {

class CupertinoContextMenuTest : public BoxFixture {
protected:
    void showMenu() {
        showInView(R"([{"_c": "CupertinoContextMenu", "_i": 5, "content":
                          {"_c": "Container", "_i": 6, "width": 160, "height": 120, "bgcolor": "#2196f3",
                           "border_radius": 8, "on_click": true},
                        "actions": [
                          {"_c": "CupertinoContextMenuAction", "_i": 20, "content": "Copy", "is_default_action": true,
                           "trailing_icon": 67879, "on_click": true},
                          {"_c": "CupertinoContextMenuAction", "_i": 21, "text": "Share", "on_click": true},
                          {"_c": "CupertinoContextMenuAction", "_i": 22, "content": "Delete",
                           "is_destructive_action": true, "on_click": true}]}])",
                   R"("padding": 40, "bgcolor": "#ffffff")");
    }
    void press(QPointF at, Qt::MouseButton button, int holdMs = 0) {
        QMouseEvent down(QEvent::MouseButtonPress, at, window->mapToGlobal(at), button, button, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &down);
        if (holdMs) runFor(std::chrono::milliseconds(holdMs));
        QMouseEvent up(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &up);
        settle();
    }
    // The open sheet's list of actions: the item holding their rows.
    QQuickItem* list() {
        QQuickItem* most = nullptr;
        for (QQuickItem* child : openMenu(*window)->childItems())
            if (!most || child->childItems().size() > most->childItems().size()) most = child;
        return most;
    }
    // The middle of an action's row: rows are at least 44 high.
    QPointF action(int index) { return sceneRect(list()).topLeft() + QPointF(60, 44 * index + 22); }
    size_t clicks(int64_t id) { return sent->eventsOf(id, "click").size(); }
};

TEST_F(CupertinoContextMenuTest, ALongPressLiftsTheContentAndAnActionIsChosen) {
    showMenu();
    const QPointF at = in(6, 80, 60);
    // A short click is the content's.
    click(at);
    EXPECT_EQ(clicks(6), 1u);
    EXPECT_FALSE(openMenu(*window));
    press(at, Qt::LeftButton, 700);
    ASSERT_TRUE(openMenu(*window));
    // The list of actions opens under the content, 250 wide.
    EXPECT_EQ(sceneRect(list()).width(), 250);
    EXPECT_GT(sceneRect(list()).top(), geometry(6).bottom());
    const QImage image = shot("cupertino_context_menu");
    // The page behind is dimmed, and blurred: the content's blue bleeds past where it stands.
    EXPECT_LT(QColor(image.pixel(700, 500)).lightness(), 250);
    const QColor beside(image.pixel(QPoint(geometry(6).left() - 6, geometry(6).center().y())));
    EXPECT_GT(beside.blue(), beside.red() + 10);
    click(action(2));
    EXPECT_EQ(clicks(22), 1u);
    EXPECT_FALSE(openMenu(*window));
    EXPECT_EQ(clicks(6), 1u);
}

TEST_F(CupertinoContextMenuTest, ARightClickOpensItAndATapOutsideOrEscapeCloses) {
    showMenu();
    press(in(6, 10, 10), Qt::RightButton);
    ASSERT_TRUE(openMenu(*window));
    click(QPointF(780, 580));
    EXPECT_FALSE(openMenu(*window));
    press(in(6, 10, 10), Qt::RightButton);
    ASSERT_TRUE(openMenu(*window));
    key(Qt::Key_Escape);
    EXPECT_FALSE(openMenu(*window));
    // The keys choose too.
    press(in(6, 10, 10), Qt::RightButton);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    shot("cupertino_context_menu_keys");
    key(Qt::Key_Return);
    EXPECT_EQ(clicks(21), 1u);
    EXPECT_FALSE(openMenu(*window));
    EXPECT_EQ(clicks(20) + clicks(22) + clicks(6), 0u);
}

TEST_F(CupertinoContextMenuTest, WithoutContentItIsAnError) {
    showInView(R"([{"_c": "CupertinoContextMenu", "_i": 5}])");
    EXPECT_NE(dynamic_cast<ErrorControl*>(element(5)), nullptr);
}

}  // namespace
}  // namespace zuna::test
