// BottomSheet and CupertinoBottomSheet in a real window: slid up along the
// foot over a scrim, sized by their limits, closed by every way the user
// has (drag included) with the open handshake, the error without content;
// an iOS action sheet inside a popup, and inline.

#include "controls/dialogs/bottom_sheet_control.h"
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "ui/scrolling/pointer.h"

namespace zuna::test {
namespace {

class BottomSheetTest : public BoxFixture {
protected:
    // A page with a button, and the sheet (its properties given) among the
    // page's dialogs.
    void showSheet(const std::string& props, const std::string& type = "BottomSheet") {
        change(1, R"({"_overlay": {"_c": "Overlay", "_i": 8, "controls": []},
                      "_dialogs": {"_c": "Dialogs", "_i": 9, "controls": [
            {"_c": ")" + type + R"(", "_i": 20, "on_dismiss": true, )" + props + R"(}]}})");
        showInView(R"([{"_c": "FilledButton", "_i": 4, "content": "Pay"}])", R"("padding": 20)");
        waitSlide();
    }
    // A padded box round a field: the box is the sheet's whole content.
    static std::string tipSheet(const std::string& more = "", const std::string& box = "") {
        return R"("open": true, )" + more + R"( "content": {"_c": "Container", "_i": 21, "padding": 24, )" + box +
               R"( "content": {"_c": "TextField", "_i": 22, "label": "Tip", "on_change": true}})";
    }
    void waitSlide() { runFor(std::chrono::milliseconds(400)); }
    bool focusedInside(int64_t id) const {
        const QQuickItem* item = host(id)->item();
        for (QQuickItem* i = window->activeFocusItem(); i; i = i->parentItem())
            if (i == item) return true;
        return false;
    }
    // The pointer pressed at from, moved down by dy in steps stepMs apart,
    // held still for holdMs, then let go.
    void dragDown(QPointF from, double dy, int steps, int stepMs, int holdMs) {
        mouse(*window, QEvent::MouseButtonPress, from);
        for (int i = 1; i <= steps; ++i) {
            mouse(*window, QEvent::MouseMove, from + QPointF(0, dy * i / steps));
            runFor(std::chrono::milliseconds(stepMs));
        }
        runFor(std::chrono::milliseconds(holdMs));
        mouse(*window, QEvent::MouseButtonRelease, from + QPointF(0, dy));
        settle();
    }
};

TEST_F(BottomSheetTest, SlidesUpAlongTheFootOverAScrimWithTheKeyboardKeptInside) {
    showSheet(R"("open": false)");
    const QColor page = shot("sheet_page").pixelColor(400, 100);
    change(20, "{" + tipSheet() + "}");
    waitSlide();
    const QImage image = shot("sheet_open");

    // Material 3: the scrim darkens the page; at most 640 wide, centred, on
    // the window's foot, in the theme's low surface container.
    EXPECT_LT(image.pixelColor(400, 100).lightness(), page.lightness() - 40);
    const QRectF sheet = geometry(21);
    EXPECT_EQ(sheet.width(), 640);
    EXPECT_EQ(sheet.left(), 80);
    EXPECT_EQ(sheet.bottom(), 600);
    const QColor surface = role(20, ColorRole::SurfaceContainerLow);
    EXPECT_TRUE(sameColor(image.pixelColor(int(sheet.left()) + 10, int(sheet.center().y())), surface));
    // The top corners are rounded by 28, the bottom ones square.
    EXPECT_FALSE(sameColor(image.pixelColor(int(sheet.left()) + 2, int(sheet.top()) + 2), surface, 8));
    EXPECT_TRUE(sameColor(image.pixelColor(int(sheet.left()) + 28, int(sheet.top()) + 28), surface));
    EXPECT_TRUE(sameColor(image.pixelColor(int(sheet.left()) + 1, 598), surface));

    // The field, and round again; the page's button never.
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusedInside(22));
    key(Qt::Key_Tab);
    EXPECT_TRUE(focusedInside(22));
    EXPECT_FALSE(focusedInside(4));
    key(Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    EXPECT_EQ(sent->traffic(22).back(), "change=5");

    // The same wish again shows nothing new.
    change(20, R"({"open": true})");
    waitSlide();
    EXPECT_TRUE(sent->traffic(20, "open").empty());
    EXPECT_EQ(geometry(21), sheet);

    // Opened again, slowly, it is seen on its way up from below the foot.
    change(20, R"({"open": false})");
    waitSlide();
    change(20, R"({"open": true, "animation_style": {"duration": 2000}})");
    runFor(std::chrono::milliseconds(100));
    EXPECT_GT(geometry(21).top(), sheet.top() + 30);
    runFor(std::chrono::milliseconds(2100));
    EXPECT_EQ(geometry(21), sheet);
}

TEST_F(BottomSheetTest, EveryWayOfClosingWritesOpenBackThenDismissesOnce) {
    enum class Way { Escape, Scrim, Program, FarDrag, Fling, ShortDrag };
    struct Case {
        const char* name;
        std::string more;
        Way way;
        bool closes;
    };
    const Case cases[] = {
        {"escape", "", Way::Escape, true},
        {"escape_without_animation", R"("animation_style": {"duration": 0},)", Way::Escape, true},
        {"scrim", "", Way::Scrim, true},
        {"undismissible_scrim", R"("dismissible": false,)", Way::Scrim, false},
        {"program", "", Way::Program, true},
        {"far_drag", R"("draggable": true,)", Way::FarDrag, true},
        {"fling", R"("draggable": true,)", Way::Fling, true},
        {"handle_drag", R"("show_drag_handle": true,)", Way::FarDrag, true},
        {"short_drag", R"("draggable": true,)", Way::ShortDrag, false},
        {"undraggable", "", Way::FarDrag, false},
        {"undismissible_drag", R"("draggable": true, "dismissible": false,)", Way::FarDrag, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        showSheet(tipSheet(c.more));
        const QRectF rest = geometry(21);
        // Pressed on the content; distances in shares of its height above the foot.
        const QPointF grip = in(21, 10, 10);
        const double height = 600 - rest.top();
        LogCapture log;
        switch (c.way) {
            case Way::Escape: key(Qt::Key_Escape); break;
            case Way::Scrim: click(QPointF(20, 20)); break;
            case Way::Program: change(20, R"({"open": false})"); break;
            // Slow, and held still before letting go: only the distance counts.
            case Way::FarDrag: dragDown(grip, height * 0.8, 8, 16, 150); break;
            case Way::ShortDrag: dragDown(grip, height * 0.3, 8, 16, 150); break;
            // A short flick, let go at once.
            case Way::Fling: dragDown(grip, 40, 2, 0, 0); break;
        }
        waitSlide();
        if (!c.closes) {
            EXPECT_TRUE(sent->traffic(20, "open").empty());
            EXPECT_EQ(geometry(21), rest) << "back in place";
            key(Qt::Key_Tab);
            EXPECT_TRUE(focusedInside(22)) << "still shown";
            key(Qt::Key_Escape);
            waitSlide();
            continue;
        }
        // Written back before the event, so that the program may open it again.
        EXPECT_EQ(sent->traffic(20, "open"), (std::vector<std::string>{"open=false", "dismiss=null"}));
        EXPECT_TRUE(log.has("Dismissing BottomSheet(20)"));
        EXPECT_FALSE(focusedInside(22));
        change(20, R"({"open": true})");
        waitSlide();
        EXPECT_EQ(geometry(21), rest);
        key(Qt::Key_Escape);
        waitSlide();
    }
}

TEST_F(BottomSheetTest, SizeFollowsItsLimits) {
    struct Case {
        const char* name;
        std::string more, box;
        QRectF expected;
    };
    const Case cases[] = {
        {"fullscreen", R"("fullscreen": true,)", "", QRectF(0, 0, 800, 600)},
        {"narrow", R"("size_constraints": {"max_width": 400},)", "", QRectF(200, 600 - 104, 400, 104)},
        {"tall", "", R"("height": 1000,)", QRectF(80, 600 - 337.5, 640, 337.5)},
        {"tall_scrollable", R"("scrollable": true,)", R"("height": 1000,)", QRectF(80, 0, 640, 600)},
        {"handle", R"("show_drag_handle": true,)", "", QRectF(80, 600 - 104, 640, 104)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showSheet(tipSheet(c.more, c.box));
        const QImage image = shot(c.name);
        const QRectF box = geometry(21);
        EXPECT_EQ(box.size(), c.expected.size());
        EXPECT_EQ(box.left(), c.expected.left());
        EXPECT_NEAR(box.top(), c.expected.top(), 0.5);
        if (std::string(c.name) == "handle") {
            // A pill in the strip of 48 above the content.
            const QColor pill = image.pixelColor(400, int(box.top()) - 48 + 23);
            EXPECT_FALSE(sameColor(pill, role(20, ColorRole::SurfaceContainerLow), 8));
            EXPECT_TRUE(sameColor(image.pixelColor(400 - 20, int(box.top()) - 48 + 23),
                                  role(20, ColorRole::SurfaceContainerLow)));
        }
        key(Qt::Key_Escape);
        waitSlide();
    }
}

TEST_F(BottomSheetTest, WithoutVisibleContentItIsAnError) {
    const std::string cases[] = {
        R"("open": true)",
        R"("open": true, "content": {"_c": "Text", "_i": 21, "value": "x", "visible": false})",
    };
    for (const std::string& props : cases) {
        SCOPED_TRACE(props);
        LogCapture log;
        showSheet(props);
        EXPECT_TRUE(log.has("ErrorControl build: BottomSheet.content must be visible"));
        EXPECT_TRUE(sent->traffic(20, "open").empty());
    }
}

// iOS: the popup across the whole width, as high as asked, on the system
// background; an action sheet in it sends its actions' clicks and stays up
// until a press beside its blocks.
TEST_F(BottomSheetTest, IosPopupHoldsAPickerOrAnActionSheet) {
    showSheet(R"("open": true, "height": 216, "content": {"_c": "CupertinoPicker", "_i": 21, "controls": [
        {"_c": "Text", "_i": 22, "value": "Cash"}, {"_c": "Text", "_i": 23, "value": "Card"}]})",
              "CupertinoBottomSheet");
    const QImage picker = shot("ios_popup_picker");
    EXPECT_EQ(geometry(21), QRectF(0, 600 - 216, 800, 216));
    EXPECT_TRUE(sameColor(picker.pixelColor(5, 600 - 5), QColor(Qt::white)));
    LogCapture log;
    key(Qt::Key_Escape);
    waitSlide();
    EXPECT_EQ(sent->traffic(20, "open"), (std::vector<std::string>{"open=false", "dismiss=null"}));
    EXPECT_TRUE(log.has("Dismissing CupertinoBottomSheet(20)"));

    sent->messages.clear();
    change(20, R"({"open": true, "height": null, "content": {"_c": "CupertinoActionSheet", "_i": 30,
        "title": "Receipt", "message": "How should the customer get it?",
        "actions": [{"_c": "CupertinoActionSheetAction", "_i": 31, "content": "Print", "is_default_action": true, "on_click": true},
                    {"_c": "CupertinoActionSheetAction", "_i": 32, "content": "Void sale", "is_destructive_action": true, "on_click": true}],
        "cancel": {"_c": "CupertinoActionSheetAction", "_i": 33, "content": "Cancel", "on_click": true}}})");
    waitSlide();
    const QImage image = shot("ios_action_sheet");
    const QRectF print = geometry(31), voiding = geometry(32), cancel = geometry(33);
    // Rows of 57, 600 wide and centred, the cancel 8 below the block and 8 above the foot.
    EXPECT_EQ(print.size(), QSizeF(600, 57));
    EXPECT_EQ(print.left(), 100);
    EXPECT_EQ(voiding.top(), print.bottom());
    EXPECT_EQ(cancel.size(), QSizeF(600, 57));
    EXPECT_EQ(cancel.top(), voiding.bottom() + 8);
    EXPECT_EQ(cancel.bottom(), 592);
    // The destructive label is red somewhere in its row.
    bool red = false;
    for (int x = int(voiding.left()); x < int(voiding.right()) && !red; ++x)
        for (int y = int(voiding.top()); y < int(voiding.bottom()) && !red; ++y) {
            const QColor px = image.pixelColor(x, y);
            red = px.red() > 200 && px.green() < 120 && px.blue() < 120;
        }
    EXPECT_TRUE(red);

    click(print.center());
    EXPECT_EQ(sent->eventsOf(31, "click").size(), 1u);
    // The header is part of the sheet; beside the blocks is the barrier.
    click(QPointF(400, print.top() - 20));
    waitSlide();
    EXPECT_TRUE(sent->traffic(20, "open").empty());
    click(QPointF(50, cancel.center().y()));
    waitSlide();
    EXPECT_EQ(sent->traffic(20, "open"), (std::vector<std::string>{"open=false", "dismiss=null"}));
}

TEST_F(BottomSheetTest, AnActionSheetStandsInlineToo) {
    showInView(R"([{"_c": "CupertinoActionSheet", "_i": 30, "title": "Receipt",
        "actions": [{"_c": "CupertinoActionSheetAction", "_i": 31, "content": "Print", "on_click": true}],
        "cancel": {"_c": "CupertinoActionSheetAction", "_i": 33, "content": "Cancel", "on_click": true}}])",
               R"("padding": 0)");
    shot("ios_action_sheet_inline");
    EXPECT_EQ(geometry(30).width(), 800);
    EXPECT_EQ(geometry(31).left(), 100);
    EXPECT_EQ(geometry(33).bottom() + 8, geometry(30).bottom());
    click(geometry(33).center());
    EXPECT_EQ(sent->eventsOf(33, "click").size(), 1u);
}

}  // namespace
}  // namespace zuna::test
