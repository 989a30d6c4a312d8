// Tooltips beyond hovering: trigger modes, how long they stay, dismissal by
// a press, and the bubble's look from the theme or the record.

#include "controls/core/tooltip.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

// Builds one container with a tooltip and gives tests short access to that tooltip and the
// container's centre.
class TooltipTest : public UiFixture {
protected:
    // A 100×40 container (id 4) at the top left with that tooltip value.
    void showTooltip(std::string_view tooltip) {
        // The tooltip value is spliced in as raw JSON, so callers pass an object, a string literal
        // or null.
        show(std::string(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
            {"_c": "Container", "_i": 4, "width": 100, "height": 40, "bgcolor": "#00ff00", "tooltip": )") +
             std::string(tooltip) + "}]}]");
    }
    const Tooltip& tooltip() { return *host(4)->tooltip(); }
    QPointF centre() { return geometry(4).center(); }
};

TEST_F(TooltipTest, ALongPressShowsItForTheShowDuration) {
    showTooltip(R"({"message": "Refund", "trigger_mode": "longPress", "show_duration": 300, "wait_duration": 5000})");
    mouse(*window, QEvent::MouseButtonPress, centre());
    // After 200 ms of holding it has not shown. The button stays down while runUntil waits for the
    // long press to be recognised.
    runFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(tooltip().shown());
    EXPECT_TRUE(runUntil([&] { return tooltip().shown(); }));
    mouse(*window, QEvent::MouseButtonRelease, centre());
    // 100 ms after the release is still within the show_duration of 300.
    runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(tooltip().shown());  // stays after the release
    // It goes once the show_duration of 300 runs out.
    EXPECT_TRUE(runUntil([&] { return !tooltip().shown(); }));

    // A short press shows nothing.
    mouse(*window, QEvent::MouseButtonPress, centre());
    runFor(std::chrono::milliseconds(100));
    mouse(*window, QEvent::MouseButtonRelease, centre());
    // A 100 ms press is too short to count as a long press, and 600 ms afterwards is past any 300
    // ms showing.
    runFor(std::chrono::milliseconds(600));
    EXPECT_FALSE(tooltip().shown());
}

TEST_F(TooltipTest, ATapShowsItAndAPressElsewhereDismissesIt) {
    struct Case {
        const char* name;
        const char* tooltip;
        bool dismissed;
    };
    const Case cases[] = {
        {"tap to dismiss", R"({"message": "Void", "trigger_mode": "tap", "show_duration": 60000})", true},
        {"kept", R"({"message": "Void", "trigger_mode": "tap", "show_duration": 60000, "tap_to_dismiss": false})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showTooltip(c.tooltip);
        // A tap shows it at once. A show_duration of 60000 keeps it up for the whole case, so only
        // the second press can hide it.
        click(centre());
        ASSERT_TRUE(tooltip().shown());
        click(QPointF(600, 400));
        // A press elsewhere hides it in the first case only; the second sets tap_to_dismiss false.
        EXPECT_EQ(tooltip().shown(), !c.dismissed);
        // An empty page clears the view, so the next case builds container 4 anew.
        show("[]");
    }
}

TEST_F(TooltipTest, ManualNeverShowsByItself) {
    // A wait of 10 and a press held for 700 ms would set off both hover and long press; manual
    // mode answers neither.
    showTooltip(R"({"message": "Hidden", "trigger_mode": "manual", "wait_duration": 10})");
    hover(*window, centre());
    mouse(*window, QEvent::MouseButtonPress, centre());
    runFor(std::chrono::milliseconds(700));
    mouse(*window, QEvent::MouseButtonRelease, centre());
    EXPECT_FALSE(tooltip().shown());
}

TEST_F(TooltipTest, ItOutlivesThePointerByTheExitDuration) {
    showTooltip(R"({"message": "Card", "wait_duration": 10, "exit_duration": 400})");
    hover(*window, centre());
    ASSERT_TRUE(runUntil([&] { return tooltip().shown(); }));
    hover(*window, QPointF(600, 400));
    // 100 ms after the pointer left is within the exit_duration of 400, so it still shows.
    runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(tooltip().shown());
    EXPECT_TRUE(runUntil([&] { return !tooltip().shown(); }));
}

TEST_F(TooltipTest, TheBubbleComesFromTheThemeOrTheRecord) {
    struct Case {
        const char* name;
        const char* tooltip;
        QColor fill;
        bool roundCorner;
    };
    // The default light theme's inverse surface, a given colour on the
    // default rounded bubble, and a decoration whose own corners replace it.
    const Case cases[] = {
        {"theme", R"({"message": "MMMMMMMM", "wait_duration": 10})", QColor(0x31, 0x30, 0x33), true},
        {"bgcolor", R"({"message": "MMMMMMMM", "wait_duration": 10, "bgcolor": "#0000ff"})", QColor(0, 0, 255),
         true},
        {"decoration", R"({"message": "MMMMMMMM", "wait_duration": 10, "bgcolor": "#0000ff",
                           "decoration": {"border_radius": 0, "bgcolor": "#ff00ff"}})",
         QColor(255, 0, 255), false},
    };
    // Built once with no tooltip; each case then adds its tooltip by changing container 4.
    showTooltip("null");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change(4, std::string(R"({"tooltip": )") + c.tooltip + "}");
        hover(*window, centre());
        ASSERT_TRUE(runUntil([&] { return tooltip().shown(); }));
        const QImage image = shot((std::string("tooltip_") + c.name).c_str());
        // The bubble sits 24 below the centre, centred, at least 8 from the edge.
        const int top = int(centre().y()) + 24;
        // A point well inside the bubble must match the expected fill within a tolerance of 6.
        EXPECT_TRUE(sameColor(image.pixelColor(12, top + 12), c.fill, 6));
        // The bubble's left edge sits at 8, so (8, top) is its top-left corner. A rounded corner
        // shows the background there, a square one shows the fill.
        const QColor corner = image.pixelColor(8, top);
        EXPECT_EQ(sameColor(corner, c.fill, 6), !c.roundCorner) << corner.name().toStdString();
        hover(*window, QPointF(600, 400));
        // Waits until the bubble is gone so that the next case starts with none shown.
        ASSERT_TRUE(runUntil([&] { return !tooltip().shown(); }));
    }
}

}  // namespace
}  // namespace zuna::test
