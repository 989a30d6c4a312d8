// The menu bar: its menus opened by the pointer and the keys, submenus
// beside them, switching along the bar, what the entries hear, long menus
// and right-to-left pages; and the menu entries as buttons on their own.
#include "ui/boxes/box_fixture.h"
#include "ui/menu_probe.h"
#include "ui/method_call.h"

namespace zuna::test {
namespace {

// File: New, Recent ▸ (a.txt, b.txt), a divider, Quit. Edit: Undo, Redo
// (which leaves the menu open). Help: a plain entry.
const char* kBar = R"([{"_c": "MenuBar", "_i": 5, "controls": [
    {"_c": "SubmenuButton", "_i": 10, "content": "File", "on_open": true, "on_close": true, "controls": [
        {"_c": "MenuItemButton", "_i": 11, "content": "New", "on_click": true, "on_hover": true,
         "on_focus": true, "on_blur": true},
        {"_c": "SubmenuButton", "_i": 12, "content": "Recent", "on_open": true, "on_close": true,
         "on_focus": true, "controls": [
            {"_c": "MenuItemButton", "_i": 13, "content": "a.txt", "on_click": true, "on_focus": true},
            {"_c": "MenuItemButton", "_i": 14, "content": "b.txt", "on_click": true, "on_focus": true}]},
        {"_c": "Divider", "_i": 16},
        {"_c": "MenuItemButton", "_i": 15, "content": "Quit", "leading": 67879, "on_click": true}]},
    {"_c": "SubmenuButton", "_i": 20, "content": "Edit", "on_open": true, "on_close": true, "controls": [
        {"_c": "MenuItemButton", "_i": 21, "content": "Undo", "on_click": true, "on_focus": true},
        {"_c": "MenuItemButton", "_i": 22, "content": "Redo", "close_on_click": false, "on_click": true}]},
    {"_c": "MenuItemButton", "_i": 30, "content": "Help", "on_click": true}]}])";

class MenuBarTest : public BoxFixture {
protected:
    void showBar(bool rtl = false) {
        if (rtl) page()->update(Map{{"rtl", true}}, true);
        showInView(kBar, R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // The middle of a menu's row: rows are 48 high under 8 of padding.
    static QPointF row(QQuickItem* menu, int index) {
        return sceneRect(menu).topLeft() + QPointF(60, 8 + 48 * index + 24);
    }
    size_t events(int64_t id, const char* name) { return sent->eventsOf(id, name).size(); }
    // The keyboard focus is on the control's item (or inside it).
    bool focused(int64_t id) {
        QQuickItem* focus = window->activeFocusItem();
        QQuickItem* item = host(id)->item();
        return focus && (focus == item || item->isAncestorOf(focus));
    }
};

TEST_F(MenuBarTest, ClickOpensAMenuHoverOpensItsSubmenuAndAChoiceClosesThemAll) {
    showBar();
    // The entries side by side on the bar, File first.
    EXPECT_LT(geometry(10).right(), geometry(20).left() + 1);
    EXPECT_LT(geometry(20).right(), geometry(30).left() + 1);
    click(geometry(10).center());
    ASSERT_EQ(openMenus(*window).size(), 1u);
    QQuickItem* file = openMenus(*window)[0];
    EXPECT_EQ(events(10, "open"), 1u);
    EXPECT_NEAR(sceneRect(file).top(), geometry(10).bottom(), 1);
    EXPECT_NEAR(sceneRect(file).left(), geometry(10).left(), 1);

    hover(*window, row(file, 0));
    settle();
    EXPECT_EQ(sent->eventsOf(11, "hover"), std::vector<Value>{Value(true)});
    hover(*window, row(file, 1));
    settle();
    ASSERT_EQ(openMenus(*window).size(), 2u);
    QQuickItem* recent = openMenus(*window)[1];
    EXPECT_EQ(events(12, "open"), 1u);
    EXPECT_EQ(sent->eventsOf(11, "hover").back(), Value(false));
    // Beside its row, its first row level with it.
    EXPECT_NEAR(sceneRect(recent).left(), sceneRect(file).right(), 1);
    EXPECT_NEAR(sceneRect(recent).top(), sceneRect(file).top() + 48, 1);
    shot("menu_bar_submenu");

    // On the way into the submenu it stays open.
    hover(*window, row(recent, 1));
    settle();
    EXPECT_EQ(openMenus(*window).size(), 2u);
    click(row(recent, 1));
    EXPECT_EQ(events(14, "click"), 1u);
    EXPECT_TRUE(openMenus(*window).empty());
    EXPECT_EQ(events(12, "close"), 1u);
    EXPECT_EQ(events(10, "close"), 1u);
}

TEST_F(MenuBarTest, HoveringAlongTheBarSwitchesMenusAndAPlainEntryClosesThem) {
    showBar();
    click(geometry(10).center());
    hover(*window, geometry(20).center());
    settle();
    ASSERT_EQ(openMenus(*window).size(), 1u);
    EXPECT_EQ(events(10, "close"), 1u);
    EXPECT_EQ(events(20, "open"), 1u);
    EXPECT_NEAR(openMenuRect(*window).left(), geometry(20).left(), 1);
    hover(*window, geometry(30).center());
    settle();
    EXPECT_TRUE(openMenus(*window).empty());
    EXPECT_EQ(events(20, "close"), 1u);
    // Without an open menu, hovering opens nothing; the plain entry is a button.
    hover(*window, geometry(20).center());
    settle();
    EXPECT_TRUE(openMenus(*window).empty());
    click(geometry(30).center());
    EXPECT_EQ(events(30, "click"), 1u);
}

TEST_F(MenuBarTest, AnEntryThatKeepsTheMenuOpenOnlyClicks) {
    showBar();
    click(geometry(20).center());
    click(row(openMenu(*window), 1));
    EXPECT_EQ(events(22, "click"), 1u);
    EXPECT_EQ(openMenus(*window).size(), 1u);
    // A press outside closes it.
    click(QPointF(700, 500));
    EXPECT_TRUE(openMenus(*window).empty());
    EXPECT_EQ(events(20, "close"), 1u);
}

TEST_F(MenuBarTest, TheKeyboardWalksTheBarTheMenusAndTheSubmenus) {
    showBar();
    call(element(10)->control(), "focus");
    settle();
    ASSERT_TRUE(focused(10));
    // Down opens the menu on its first entry.
    key(Qt::Key_Down);
    ASSERT_EQ(openMenus(*window).size(), 1u);
    EXPECT_EQ(events(11, "focus"), 1u);
    shot("menu_bar_keyboard");
    key(Qt::Key_Down);
    EXPECT_EQ(events(11, "blur"), 1u);
    EXPECT_EQ(events(12, "focus"), 1u);
    // Right opens the submenu on its first entry; Left closes it again.
    key(Qt::Key_Right);
    ASSERT_EQ(openMenus(*window).size(), 2u);
    EXPECT_EQ(events(13, "focus"), 1u);
    key(Qt::Key_Down);
    EXPECT_EQ(events(14, "focus"), 1u);
    key(Qt::Key_Left);
    EXPECT_EQ(openMenus(*window).size(), 1u);
    EXPECT_EQ(events(12, "close"), 1u);
    // Right on an entry without a submenu goes along the bar to the next menu; Left comes back.
    key(Qt::Key_Up);
    key(Qt::Key_Right);
    ASSERT_EQ(openMenus(*window).size(), 1u);
    EXPECT_EQ(events(10, "close"), 1u);
    EXPECT_EQ(events(20, "open"), 1u);
    EXPECT_EQ(events(21, "focus"), 1u);
    key(Qt::Key_Left);
    EXPECT_EQ(events(20, "close"), 1u);
    EXPECT_EQ(events(10, "open"), 2u);
    // Enter chooses: the submenu's entry is clicked and every menu closes.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(openMenus(*window).size(), 2u);
    key(Qt::Key_Space);
    EXPECT_EQ(events(13, "click"), 1u);
    EXPECT_TRUE(openMenus(*window).empty());
    // The focus is back on the bar, whose side arrows move it along.
    EXPECT_TRUE(focused(10));
    key(Qt::Key_Right);
    EXPECT_TRUE(focused(20));
    key(Qt::Key_Right);
    EXPECT_TRUE(focused(30));
    key(Qt::Key_Return);
    EXPECT_EQ(events(30, "click"), 1u);
}

TEST_F(MenuBarTest, EscapeClosesOneLevelAtATime) {
    showBar();
    call(element(10)->control(), "focus");
    settle();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    ASSERT_EQ(openMenus(*window).size(), 2u);
    key(Qt::Key_Escape);
    EXPECT_EQ(openMenus(*window).size(), 1u);
    EXPECT_EQ(events(10, "close"), 0u);
    key(Qt::Key_Escape);
    EXPECT_TRUE(openMenus(*window).empty());
    EXPECT_EQ(events(10, "close"), 1u);
    EXPECT_TRUE(focused(10));
}

TEST_F(MenuBarTest, RightToLeftMirrorsTheBarTheMenusAndTheArrows) {
    showBar(true);
    EXPECT_GT(geometry(10).left(), geometry(20).right() - 1);
    click(geometry(10).center());
    ASSERT_EQ(openMenus(*window).size(), 1u);
    QQuickItem* file = openMenus(*window)[0];
    EXPECT_NEAR(sceneRect(file).right(), geometry(10).right(), 1);
    hover(*window, row(file, 1));
    settle();
    ASSERT_EQ(openMenus(*window).size(), 2u);
    EXPECT_NEAR(sceneRect(openMenus(*window)[1]).right(), sceneRect(file).left(), 1);
    shot("menu_bar_rtl");
    // Right goes back: it closes the submenu; Left opens it again.
    key(Qt::Key_Right);
    EXPECT_EQ(openMenus(*window).size(), 1u);
    key(Qt::Key_Left);
    EXPECT_EQ(openMenus(*window).size(), 2u);
}

TEST_F(MenuBarTest, ASubmenuButtonOnItsOwnOpensAMenuThatScrollsWhenTooLong) {
    std::string items;
    for (int i = 0; i < 30; ++i)
        items += (i ? ", " : "") + std::string(R"({"_c": "MenuItemButton", "_i": )") + std::to_string(100 + i) +
                 R"(, "content": "Item )" + std::to_string(i) + R"(", "on_click": true})";
    showInView(R"([{"_c": "SubmenuButton", "_i": 10, "content": "Lines", "controls": [)" + items + "]}]",
               R"("padding": 20, "bgcolor": "#ffffff")");
    click(geometry(10).center());
    ASSERT_TRUE(openMenu(*window));
    const QRectF menu = openMenuRect(*window);
    EXPECT_NEAR(menu.top(), geometry(10).bottom(), 1);
    EXPECT_LE(menu.bottom(), window->height() - 8 + 0.5);
    shot("submenu_button_long");
    // The wheel brings the last entry into the menu's foot.
    wheel(*window, menu.center(), 40);
    settle();
    click(QPointF(menu.center().x(), menu.bottom() - 8 - 24));
    EXPECT_EQ(events(129, "click"), 1u);
    // The keys reach it too.
    click(geometry(10).center());
    key(Qt::Key_End);
    key(Qt::Key_Return);
    EXPECT_EQ(events(129, "click"), 2u);
}

TEST_F(MenuBarTest, TheProgramChangingOpenMenusClosesWhatLostItsPlace) {
    showBar();
    click(geometry(10).center());
    hover(*window, row(openMenus(*window)[0], 1));
    settle();
    ASSERT_EQ(openMenus(*window).size(), 2u);
    // Recent goes: its submenu closes, the menu shows what is left.
    change(10, R"({"controls": [{"_c": "MenuItemButton", "_i": 17, "content": "Open", "on_click": true}]})");
    ASSERT_EQ(openMenus(*window).size(), 1u);
    EXPECT_EQ(events(12, "close"), 1u);
    click(row(openMenus(*window)[0], 0));
    EXPECT_EQ(events(17, "click"), 1u);
    // File goes from the bar with its menu open: the menu goes with it.
    click(geometry(20).center());
    ASSERT_EQ(openMenus(*window).size(), 1u);
    change(5, R"({"controls": [{"_c": "MenuItemButton", "_i": 30, "content": "Help", "on_click": true}]})");
    EXPECT_TRUE(openMenus(*window).empty());
    click(geometry(30).center());
    EXPECT_EQ(events(30, "click"), 1u);
}

TEST_F(MenuBarTest, ASubmenuWithoutRoomAtTheEndOpensTowardsTheStart) {
    showInView(R"([{"_c": "SubmenuButton", "_i": 10, "content": "Till", "controls": [
                    {"_c": "SubmenuButton", "_i": 11, "content": "Drawer", "controls": [
                        {"_c": "MenuItemButton", "_i": 12, "content": "Open drawer"}]}]}])",
               R"("padding": {"left": 700, "top": 20}, "bgcolor": "#ffffff")");
    click(geometry(10).center());
    ASSERT_EQ(openMenus(*window).size(), 1u);
    QQuickItem* till = openMenus(*window)[0];
    // The menu itself keeps within the window.
    EXPECT_LE(sceneRect(till).right(), window->width() - 8 + 0.5);
    hover(*window, row(till, 0));
    settle();
    ASSERT_EQ(openMenus(*window).size(), 2u);
    EXPECT_NEAR(sceneRect(openMenus(*window)[1]).right(), sceneRect(till).left(), 1);
}

TEST_F(MenuBarTest, AMenuItemButtonOnItsOwnIsAButton) {
    showInView(R"([{"_c": "MenuItemButton", "_i": 10, "content": "Reprint", "leading": 67879,
                    "on_click": true, "on_hover": true}])",
               R"("padding": 20, "bgcolor": "#ffffff")");
    EXPECT_EQ(geometry(10).height(), 40);
    hover(*window, geometry(10).center());
    settle();
    EXPECT_EQ(sent->eventsOf(10, "hover"), std::vector<Value>{Value(true)});
    click(geometry(10).center());
    EXPECT_EQ(events(10, "click"), 1u);
}

}  // namespace
}  // namespace zuna::test
