// The modal route under dialogs and sheets, in a real window: its barrier,
// the keyboard kept inside the top route, dismissal requests and the focus
// handed back, one route over another.

#include <QQuickItem>

#include "controls/dialogs/modal_route.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {
namespace {

class ModalRouteTest : public BoxFixture {
protected:
    // A page with one button, focused from the keyboard.
    void showFocusedButton() {
        showInView(R"([{"_c": "FilledButton", "_i": 4, "content": "Below"}])", R"("padding": 20)");
        key(Qt::Key_Tab);
        ASSERT_TRUE(focusedInside(host(4)->item()));
    }
    bool focusedInside(const QQuickItem* item) const {
        for (QQuickItem* i = window->activeFocusItem(); i; i = i->parentItem())
            if (i == item) return true;
        return false;
    }
    // A panel on the route with two items that Tab stops at.
    struct Panel {
        QQuickItem* box;
        QQuickItem* first;
        QQuickItem* second;
    };
    static Panel fill(ModalRoute& route) {
        auto* box = new QQuickItem(route.surface());
        box->setPosition(QPointF(300, 200));
        box->setSize(QSizeF(200, 100));
        Panel p{box, new QQuickItem(box), new QQuickItem(box)};
        for (QQuickItem* item : {p.first, p.second}) {
            item->setSize(QSizeF(50, 50));
            item->setActiveFocusOnTab(true);
        }
        return p;
    }
    void waitFade() { runFor(std::chrono::milliseconds(250)); }
};

TEST_F(ModalRouteTest, KeepsTheKeyboardInsideAsksToDismissAndGivesTheFocusBack) {
    showFocusedButton();
    const QColor page = shot("route_before").pixelColor(700, 500);

    ModalRoute route;
    int dismissals = 0, closed = 0;
    route.onDismissRequest = [&] { ++dismissals; };
    route.onClosed = [&] { ++closed; };
    ASSERT_TRUE(route.open(window.get(), {Color::fromArgb(0x80000000), true}));
    const Panel panel = fill(route);
    waitFade();
    EXPECT_FALSE(focusedInside(host(4)->item())) << "the route takes the focus";
    // Half-black over the page.
    const QColor covered = shot("route_open").pixelColor(700, 500);
    EXPECT_NEAR(covered.red(), page.red() / 2, 4);

    // Tab goes round the route's own items, both ways.
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        QQuickItem* focused;
    };
    const Step steps[] = {{Qt::Key_Tab, Qt::NoModifier, panel.first},
                          {Qt::Key_Tab, Qt::NoModifier, panel.second},
                          {Qt::Key_Tab, Qt::NoModifier, panel.first},
                          {Qt::Key_Backtab, Qt::ShiftModifier, panel.second}};
    for (const Step& s : steps) {
        key(s.key, s.modifiers);
        EXPECT_EQ(window->activeFocusItem(), s.focused);
    }

    // Escape and a press on the barrier ask; a press on the panel does not.
    key(Qt::Key_Escape);
    EXPECT_EQ(dismissals, 1);
    click(QPointF(400, 250));
    EXPECT_EQ(dismissals, 1);
    click(QPointF(50, 550));
    EXPECT_EQ(dismissals, 2);
    route.setDismissible(false);
    click(QPointF(50, 550));
    EXPECT_EQ(dismissals, 2) << "not dismissible: the barrier only stops the press";
    EXPECT_TRUE(route.isOpen()) << "asking is all the route does";

    route.close();
    EXPECT_TRUE(focusedInside(host(4)->item())) << "the focus is back at once";
    EXPECT_EQ(closed, 0) << "closed only once faded";
    waitFade();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(sameColor(shot("route_closed").pixelColor(700, 500), page));
    click(QPointF(50, 550));
    EXPECT_EQ(dismissals, 2);
}

TEST_F(ModalRouteTest, ANewerRouteCoversTheOlderAndClosingItReturnsToIt) {
    showFocusedButton();
    ModalRoute lower, upper;
    int lowerAsked = 0, upperAsked = 0;
    lower.onDismissRequest = [&] { ++lowerAsked; };
    upper.onDismissRequest = [&] { ++upperAsked; };
    ASSERT_TRUE(lower.open(window.get(), {Color::fromArgb(0x40000000), true}));
    const Panel below = fill(lower);
    waitFade();
    key(Qt::Key_Tab);
    ASSERT_EQ(window->activeFocusItem(), below.first);

    ASSERT_TRUE(upper.open(window.get(), {Color::fromArgb(0x40000000), true}));
    const Panel above = fill(upper);
    waitFade();
    EXPECT_GT(upper.surface()->parentItem()->z(), lower.surface()->parentItem()->z());
    key(Qt::Key_Tab);
    EXPECT_EQ(window->activeFocusItem(), above.first) << "Tab stays in the top route";
    key(Qt::Key_Escape);
    click(QPointF(50, 550));
    EXPECT_EQ(upperAsked, 2);
    EXPECT_EQ(lowerAsked, 0);

    upper.close();
    EXPECT_EQ(window->activeFocusItem(), below.first);
    waitFade();
    key(Qt::Key_Escape);
    EXPECT_EQ(lowerAsked, 1);
}

}  // namespace
}  // namespace zuna::test
