// AlertDialog in a real window: shown over a scrim, centred, keyboard kept
// inside; the open handshake whichever way it closes; the error when it has
// nothing to show.

#include "controls/dialogs/alert_dialog_control.h"
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {
namespace {

class AlertDialogTest : public BoxFixture {
protected:
    // A page with a button, and the dialog (its properties given) among the
    // page's dialogs; the view finds them when it is first built.
    void showDialog(const std::string& props, const std::string& type = "AlertDialog") {
        change(1, R"({"_overlay": {"_c": "Overlay", "_i": 8, "controls": []},
                      "_dialogs": {"_c": "Dialogs", "_i": 9, "controls": [
            {"_c": ")" + type + R"(", "_i": 20, "on_dismiss": true, )" + props + R"(}]}})");
        showInView(R"([{"_c": "FilledButton", "_i": 4, "content": "Pay"}])", R"("padding": 20)");
        waitFade();
    }
    static std::string paymentDialog(const std::string& more = "") {
        return R"("open": true, "title": "Card payment", )" + more + R"(
            "content": {"_c": "TextField", "_i": 21, "label": "Amount", "on_change": true},
            "actions": [{"_c": "TextButton", "_i": 22, "content": "Cancel"},
                        {"_c": "FilledButton", "_i": 23, "content": "Confirm"}])";
    }
    void waitFade() { runFor(std::chrono::milliseconds(300)); }
    bool focusedInside(int64_t id) const {
        const QQuickItem* item = host(id)->item();
        for (QQuickItem* i = window->activeFocusItem(); i; i = i->parentItem())
            if (i == item) return true;
        return false;
    }
};

TEST_F(AlertDialogTest, ShowsCentredOverAScrimWithTheKeyboardKeptInside) {
    showDialog(R"("open": false, "title": "Card payment")");
    const QColor page = shot("dialog_page").pixelColor(700, 550);
    change(20, paymentDialog().insert(0, "{") + "}");
    waitFade();
    const QImage image = shot("dialog_open");

    // The scrim darkens the page; the dialog's surface is the theme's, round
    // a row through its middle, and centred in the window.
    EXPECT_LT(image.pixelColor(700, 550).lightness(), page.lightness() - 40);
    const int y = int(geometry(21).center().y());
    const QColor surface = role(20, ColorRole::SurfaceContainerHigh);
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (!sameColor(image.pixelColor(x, y), surface, 2)) continue;
        if (left < 0) left = x;
        right = x;
    }
    ASSERT_GE(left, 0);
    EXPECT_NEAR((left + right) / 2.0, 400, 1.5);
    EXPECT_GE(right - left + 1, 280);
    EXPECT_LE(right - left + 1, 560);
    // Rounded by 28: its top-left corner shows the scrim, 28 in is surface.
    int top = 0;
    while (top < image.height() && !sameColor(image.pixelColor(400, top), surface, 2)) ++top;
    EXPECT_FALSE(sameColor(image.pixelColor(left + 2, top + 2), surface, 8));
    EXPECT_TRUE(sameColor(image.pixelColor(left + 28, top + 28), surface, 2));

    // The field, then the actions, then round again; the page's button never.
    const int64_t order[] = {21, 22, 23, 21};
    for (int64_t id : order) {
        key(Qt::Key_Tab);
        EXPECT_TRUE(focusedInside(id)) << "Tab to " << id;
    }
    EXPECT_FALSE(focusedInside(4));
    key(Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    key(Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
    EXPECT_EQ(sent->traffic(21).back(), "change=12");
}

TEST_F(AlertDialogTest, EveryWayOfClosingWritesOpenBackThenDismissesOnce) {
    enum class Way { Escape, Barrier, Program };
    struct Case {
        const char* name;
        std::string more;
        Way way;
        bool closes;
    };
    const Case cases[] = {
        {"escape", "", Way::Escape, true},
        {"barrier", "", Way::Barrier, true},
        {"modal_barrier", R"("modal": true,)", Way::Barrier, false},
        {"program", "", Way::Program, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        showDialog(paymentDialog(c.more));
        LogCapture log;
        switch (c.way) {
            case Way::Escape: key(Qt::Key_Escape); break;
            case Way::Barrier: click(QPointF(20, 580)); break;
            case Way::Program: change(20, R"({"open": false})"); break;
        }
        waitFade();
        if (!c.closes) {
            EXPECT_TRUE(sent->traffic(20, "open").empty());
            key(Qt::Key_Tab);
            EXPECT_TRUE(focusedInside(21)) << "still shown";
            key(Qt::Key_Escape);
            waitFade();
            continue;
        }
        // Written back before the event, so that the program may open it again.
        EXPECT_EQ(sent->traffic(20, "open"), (std::vector<std::string>{"open=false", "dismiss=null"}));
        EXPECT_TRUE(log.has("Dismissing AlertDialog(20)"));
        EXPECT_FALSE(focusedInside(21));
        // Opening it again shows it again.
        change(20, R"({"open": true})");
        waitFade();
        key(Qt::Key_Tab);
        EXPECT_TRUE(focusedInside(21));
        key(Qt::Key_Escape);
        waitFade();
    }
}

TEST_F(AlertDialogTest, OpensOverAViewThatReplacedTheFirst) {
    showDialog(R"("open": false, "title": "Void the sale?", "actions": [{"_c": "TextButton", "_i": 22, "content": "Void"}])");
    // Another view on top, as navigation does: it shows the dialogs now.
    page()->update(Map{{"views", lit(R"([{"_c": "View", "_i": 30, "route": "/till", "controls": [
        {"_c": "Text", "_i": 31, "value": "Till"}]}])")}}, true);
    settle();
    change(20, R"({"open": true})");
    waitFade();
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusedInside(22));
    key(Qt::Key_Escape);
    waitFade();
    EXPECT_EQ(sent->traffic(20, "open"), (std::vector<std::string>{"open=false", "dismiss=null"}));
}

// The iOS alert by its own name, and the Material one made adaptive on an
// Apple platform: 270 wide, its two actions side by side in cells of 44.
TEST_F(AlertDialogTest, TheIosAlertSplitsItsActionsIntoCells) {
    struct Case {
        const char* name;
        std::string type, more;
    };
    const Case cases[] = {{"cupertino_alert", "CupertinoAlertDialog", ""},
                          {"adaptive_alert", "AlertDialog", R"("adaptive": true,)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change(1, R"({"platform": "ios"})");
        showDialog(c.more + R"( "open": true, "title": "Void the sale?",
            "content": {"_c": "Text", "_i": 21, "value": "The ticket is cleared."},
            "actions": [{"_c": "CupertinoDialogAction", "_i": 22, "content": "Keep", "is_default_action": true},
                        {"_c": "CupertinoDialogAction", "_i": 23, "content": "Void", "is_destructive_action": true}])",
                   c.type);
        const QImage image = shot(c.name);
        const QRectF keep = geometry(22), voiding = geometry(23);
        EXPECT_EQ(keep.size(), QSizeF(135, 44));
        EXPECT_EQ(voiding.size(), QSizeF(135, 44));
        EXPECT_EQ(voiding.left(), keep.right());
        EXPECT_NEAR(keep.left() + 135, 400, 1) << "centred";
        // The destructive action's label is red somewhere in its cell.
        bool red = false;
        for (int x = int(voiding.left()); x < int(voiding.right()) && !red; ++x)
            for (int y = int(voiding.top()); y < int(voiding.bottom()) && !red; ++y) {
                const QColor px = image.pixelColor(x, y);
                red = px.red() > 200 && px.green() < 120 && px.blue() < 120;
            }
        EXPECT_TRUE(red);
        key(Qt::Key_Escape);
        waitFade();
    }
}

TEST_F(AlertDialogTest, NothingToDisplayIsAnError) {
    LogCapture log;
    showDialog(R"("open": true)");
    EXPECT_TRUE(log.has("ErrorControl build: AlertDialog has nothing to display. Provide at minimum one of the "
                        "following: title, content, actions."));
}

}  // namespace
}  // namespace zuna::test
