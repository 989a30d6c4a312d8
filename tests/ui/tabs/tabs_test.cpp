// Tabs, its bar and its pages: what a tap, a key, a drag and the program's
// changes do to the selection, and what the program hears of it.
#include <cmath>

#include "support/log_capture.h"
#include "ui/method_call.h"
#include "ui/scrolling/pointer.h"
#include "ui/tabs/tabs_fixture.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;
using Traffic = std::vector<std::string>;

// Gives the tests below the TabsFixture helpers (showTabs, tabAt, controller and the traffic
// filters) under their own suite name.
class TabsTest : public TabsFixture {};

TEST_F(TabsTest, ATapReportsTheClickThenTabsWritesBackAndReportsTheChange) {
    showTabs();
    click(tabAt(2));
    // 200ms lets the selection finish moving, so the change event has been sent before the traffic
    // is read.
    runFor(200ms);
    EXPECT_EQ(sent->traffic(12), (Traffic{"click=2"}));
    EXPECT_EQ(sent->traffic(10, "selected_index"), (Traffic{"selected_index=2", "change=2"}));
    EXPECT_EQ(controller().index(), 2);
    EXPECT_EQ(controller().value(), 2);
    // The click went out before the selection was reported.
    std::vector<std::string> order;
    // Walks the sent messages in order, keeping only those aimed at the Tabs (10) or its bar (12).
    // Updates name their control by "id" and events by "target". Hover events are dropped so that
    // the pointer reaching the tab does not disturb the expected order.
    for (const Message& m : sent->messages) {
        const bool update = m.action == MessageAction::updateControl;
        const Value* target = m.body.find(update ? "id" : "target");
        // A message with no integer target, or one for any other control, is skipped.
        if (!target || !target->isInt() || (target->asInt() != 10 && target->asInt() != 12))
            continue;
        const Value* name = m.body.find("name");
        if (update)
            order.push_back("update");
        else if (name && name->text() != "hover")
            order.push_back(std::string(name->text()));
    }
    EXPECT_EQ(order, (Traffic{"click", "update", "change"}));
    // The pages slid along: the third one fills the view.
    EXPECT_NEAR(geometry(33).left(), geometry(13).left(), 0.5);
}

// The hover test below shows that the third showTabs argument makes tabAt(1) the disabled tab, so
// its tap writes nothing back and sends no click.
TEST_F(TabsTest, ADisabledTabIsNeverSelectedAndSendsNoClick) {
    showTabs(R"("length": 3)", "", R"("disabled": true)");
    click(tabAt(1));
    runFor(200ms);
    EXPECT_TRUE(sent->traffic(12).empty());
    EXPECT_TRUE(sent->traffic(10, "selected_index").empty());
    EXPECT_EQ(controller().index(), 0);
    // A disabled bar takes no input at all.
    change(12, R"({"disabled": true})");
    // With the bar itself disabled, even an enabled tab's tap is ignored.
    click(tabAt(2));
    runFor(200ms);
    EXPECT_TRUE(sent->traffic(12).empty());
    EXPECT_EQ(controller().index(), 0);
}

// Only the enabled first tab is reported. The disabled second one stays silent, and moving to an
// empty point of the window ends the hover with the last entered index, 0.
TEST_F(TabsTest, HoverReportsEnteringAndLeavingATab) {
    showTabs(R"("length": 3)", "", R"("disabled": true)");
    hover(*window, tabAt(0));
    settle();
    hover(*window, tabAt(1));  // disabled: nothing
    settle();
    hover(*window, QPointF(400, 500));
    settle();
    EXPECT_EQ(sent->traffic(12),
              (Traffic{"hover={hovering: true, index: 0}", "hover={hovering: false, index: 0}"}));
}

// Negative indices count back from the end and the result is clamped to 0..length-1. With length
// 3, -1 gives 2, 7 gives 2 and -5 gives 0.
TEST_F(TabsTest, TheStartingIndexCountsFromTheEndAndIsClamped) {
    struct Case {
        const char* tabs;
        int index;
    } cases[] = {
        {R"("length": 3, "selected_index": -1)", 2},
        {R"("length": 3, "selected_index": 7)", 2},
        {R"("length": 3, "selected_index": 1)", 1},
        {R"("length": 3, "selected_index": -5)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs);
        // Clearing the views first makes each case build a fresh Tabs instead of patching the
        // previous one.
        show("[]");
        showTabs(c.tabs);
        EXPECT_EQ(controller().index(), c.index);
        // The pages and the bar start there too, without moving.
        EXPECT_NEAR(geometry(31 + c.index).left(), geometry(13).left(), 0.5);
    }
    // Checked once after all cases: no starting index, clamped or not, was written back to the
    // program.
    EXPECT_TRUE(sent->traffic(10, "selected_index").empty());
}

// A program-set index shows in index() at once, while value() moves between 0 and 2.
// selected_index and change go out only after the 300ms animation ends.
TEST_F(TabsTest, TheProgramsIndexAnimatesAndIsReportedOnceAtTheEnd) {
    showTabs(R"("length": 3, "animation_duration": 300)");
    change(10, R"({"selected_index": 2})");
    runFor(60ms);
    // On its way: the index is already the new one, the position between.
    EXPECT_EQ(controller().index(), 2);
    EXPECT_GT(controller().value(), 0.0);
    EXPECT_LT(controller().value(), 2.0);
    EXPECT_TRUE(sent->traffic(10, "selected_index").empty());
    runFor(400ms);
    EXPECT_EQ(controller().value(), 2.0);
    EXPECT_EQ(sent->traffic(10, "selected_index"), (Traffic{"selected_index=2", "change=2"}));
    // The bar's tap did not happen: no click.
    EXPECT_TRUE(sent->traffic(12).empty());
}

// A new length re-sends the kept index even though the index did not change.
TEST_F(TabsTest, ANewLengthKeepsTheSelectedTabAndWritesItBack) {
    showTabs(R"("length": 3, "selected_index": 1)");
    change(10, R"({"length": 4})");
    EXPECT_EQ(controller().length(), 4);
    EXPECT_EQ(controller().index(), 1);
    EXPECT_EQ(sent->traffic(10, "selected_index"), (Traffic{"selected_index=1"}));
    // Fewer tabs than the selected one: the last tab.
    change(10, R"({"length": 3, "selected_index": 3})");
    // Index 3 with length 3 clamps to 2; shrinking to one tab then leaves only tab 0.
    change(10, R"({"length": 1})");
    EXPECT_EQ(controller().index(), 0);
}

// move_to answers nil and animates like a program change. An unknown method, or a missing or
// non-integer index, answers with an error string.
TEST_F(TabsTest, MoveToAnimatesAndOtherMethodsFail) {
    showTabs(R"("length": 3)");
    const ControlPtr tabs = session().controlIndex().get(10);
    EXPECT_TRUE(
        call(tabs, "move_to", lit(R"({"index": 2, "duration": 200, "curve": "linear"})")).isNil());
    runFor(50ms);
    EXPECT_GT(controller().value(), 0.0);
    EXPECT_LT(controller().value(), 2.0);
    runFor(300ms);
    EXPECT_EQ(sent->traffic(10, "selected_index"), (Traffic{"selected_index=2", "change=2"}));
    struct Case {
        const char* method;
        const char* args;
        const char* answer;
    } cases[] = {
        {"jump", "{}", "error: Unknown Tabs method: jump"},
        {"move_to", "{}", R"(error: move_to needs an integer "index")"},
        {"move_to", R"({"index": "one"})", R"(error: move_to needs an integer "index")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        EXPECT_EQ(call(tabs, c.method, lit(c.args)), Value(c.answer));
    }
}

// The first click focuses tab 0 and reports click=0. Return and Space select the focused tab, so
// the clicks 2 and then 1 follow the moves Right, Right and Left.
TEST_F(TabsTest, TheArrowKeysMoveBetweenTabsAndEnterSelects) {
    showTabs();
    click(tabAt(0));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    shot("tabs_focus");
    key(Qt::Key_Return);
    runFor(200ms);
    EXPECT_EQ(controller().index(), 2);
    key(Qt::Key_Left);
    key(Qt::Key_Space);
    runFor(200ms);
    EXPECT_EQ(sent->traffic(12), (Traffic{"click=0", "click=2", "click=1"}));
    EXPECT_EQ(controller().index(), 1);
}

// The drag starts 200px right of the view's centre and moves left in 20px steps up to 500px. The
// expected 500.0/800 takes a page to be 800 wide, the window's width, so value() nears 0.625 while
// index() still reads 0.
TEST_F(TabsTest, DraggingThePagesMovesTheIndicatorAndSettlesOnAPage) {
    showTabs();
    const QRectF view = geometry(13);
    const QPointF from(view.center().x() + 200, view.center().y());
    mouse(*window, QEvent::MouseButtonPress, from);
    for (int dx = 20; dx <= 500; dx += 20) {
        mouse(*window, QEvent::MouseMove, from - QPointF(dx, 0));
        runFor(10ms);
    }
    // Mid-drag: the indicator follows the pages, the selection stays.
    EXPECT_NEAR(controller().value(), 500.0 / 800, 0.05);
    EXPECT_EQ(controller().index(), 0);
    shot("tabs_dragging");
    runFor(100ms);  // held still: no fling
    mouse(*window, QEvent::MouseButtonRelease, from - QPointF(500, 0));
    runFor(500ms);
    // Released past half a page, the view settles on page 1 and reports it once.
    EXPECT_EQ(controller().index(), 1);
    EXPECT_NEAR(geometry(32).left(), view.left(), 0.5);
    EXPECT_EQ(sent->traffic(10, "selected_index"), (Traffic{"selected_index=1", "change=1"}));
    // A short drag springs back, and nothing is reported.
    drag(*window, view.center(), view.center() + QPointF(40, 0));
    // A 40px drag is well under half a page, so the view springs back and the selected_index count
    // stays at the two messages above.
    runFor(500ms);
    EXPECT_EQ(controller().index(), 1);
    EXPECT_EQ(sent->traffic(10, "selected_index").size(), 2u);
}

// With the view disabled, a 400px swipe leaves the first page in place.
TEST_F(TabsTest, ADisabledViewCannotBeSwiped) {
    showTabs();
    change(13, R"({"disabled": true})");
    const QRectF view = geometry(13);
    drag(*window, view.center() + QPointF(200, 0), view.center() - QPointF(200, 0));
    runFor(400ms);
    EXPECT_EQ(controller().index(), 0);
    EXPECT_NEAR(geometry(31).left(), view.left(), 0.5);
}

// Each part is placed at the top level: a bar and a view outside any Tabs, and a Tabs without
// content. The log must hold one ErrorControl line for each, and the Tabs still logs its own
// build.
TEST_F(TabsTest, PartsOutsideTabsAndTabsWithoutContentShowTheirErrors) {
    LogCapture log;
    showInView(R"([{"_c": "TabBar", "_i": 12, "tabs": [{"_c": "Tab", "_i": 21, "label": "A"}]},
                   {"_c": "TabBarView", "_i": 13, "height": 100, "controls": []},
                   {"_c": "Tabs", "_i": 10, "length": 2}])");
    EXPECT_TRUE(log.has("ErrorControl build: TabBar must be used within a Tabs control"));
    EXPECT_TRUE(log.has("ErrorControl build: TabBarView must be used within a Tabs control"));
    EXPECT_TRUE(log.has("ErrorControl build: Tabs.content must be provided and visible"));
    EXPECT_TRUE(log.has("TabsControl build: 10"));
}

// Inside a Column the view has no height bound, so it builds as an error. Giving it a height
// rebuilds it as a real view 120 high.
TEST_F(TabsTest, AViewWithAnUnboundedHeightShowsItsError) {
    LogCapture log;
    showInView(
        R"([{"_c": "Tabs", "_i": 10, "length": 1, "content": {"_c": "Column", "_i": 11, "controls": [
                     {"_c": "TabBarView", "_i": 13, "controls": [{"_c": "Text", "_i": 31, "value": "A"}]}]}}])");
    EXPECT_TRUE(log.has("ErrorControl build: Error displaying TabBarView: height is unbounded."));
    log.clear();
    change(13, R"({"height": 120})");
    EXPECT_FALSE(log.has("Error displaying TabBarView"));
    EXPECT_EQ(geometry(13).height(), 120);
}

// The indicator's colour and thickness come from the bar properties; the log also holds the build
// lines of bar 12 and tab 21.
TEST_F(TabsTest, EachBuildLogsTheIndicatorsBorderSide) {
    LogCapture log;
    showTabs(R"("length": 3)", R"("indicator_color": "#ff0000ff", "indicator_thickness": 4)");
    EXPECT_TRUE(log.has("TabBar indicator: BorderSide(color: #ff0000ff, width: 4.0)"));
    EXPECT_TRUE(log.has("TabBarControl build: 12"));
    EXPECT_TRUE(log.has("TabControl build: 21"));
}

}  // namespace
}  // namespace zuna::test

namespace zuna::test {
namespace {

// Numbers no one means still give a window that lays out and draws.
TEST_F(TabsTest, HostileNumbersAreKeptInBounds) {
    // Every tabs set is paired with every bars set: the largest int64 values, negatives, 1e308
    // sizes and an unknown alignment. The test asks only for a finite bar height of at most the
    // window's 600 and a finite value() after a tap.
    const char* tabs[] = {
        R"("length": 9223372036854775807, "selected_index": -9223372036854775807, "animation_duration": 9223372036854775807)",
        R"("length": -4, "selected_index": 2, "animation_duration": -100)",
    };
    const char* bars[] = {
        R"("indicator_thickness": 1e308, "divider_height": -5, "label_padding": 1e308)",
        R"("indicator_thickness": -1, "indicator": {"border_side": {"width": 1e308}}, "tab_alignment": "bogus")",
    };
    for (const char* t : tabs) {
        for (const char* b : bars) {
            SCOPED_TRACE(std::string(t) + " / " + b);
            show("[]");
            showTabs(t, b, R"("height": -3, "icon_margin": 1e308)");
            click(tabAt(1));
            runFor(50ms);
            const QRectF bar = geometry(12);
            EXPECT_TRUE(std::isfinite(bar.height()) && bar.height() <= 600);
            EXPECT_TRUE(std::isfinite(controller().value()));
        }
    }
    // The Tabs from the last pair built answers nil to move_to, even for out-of-range index and
    // duration or a numeric curve.
    const ControlPtr control = session().controlIndex().get(10);
    for (const char* args : {R"({"index": 9223372036854775807, "duration": 9223372036854775807})",
                             R"({"index": -9223372036854775807, "curve": 5})"}) {
        EXPECT_TRUE(call(control, "move_to", lit(args)).isNil());
    }
}

}  // namespace
}  // namespace zuna::test

namespace zuna::test {
namespace {

// Each expected height is the tallest tab plus 2 for the indicator: 46 for a label or an icon
// alone, 72 for both, or the tab's own height of 60.
TEST_F(TabsTest, TheBarIsAsHighAsItsTallestTabAndTheIndicator) {
    struct Case {
        const char* tab;
        double bar;
    } cases[] = {
        {R"("label": "Tea")", 46 + 2},
        {R"("icon": 72142)", 46 + 2},
        {R"("label": "Tea", "icon": 72142)", 72 + 2},
        {R"("label": "Tea", "height": 60)", 60 + 2},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // New ids on each pass keep any element from the previous case from being reused.
        id += 10;
        showInView(R"([{"_c": "Tabs", "_i": )" + std::to_string(id) +
                   R"(, "length": 2, "content": {"_c": "TabBar", "_i": )" + std::to_string(id + 1) +
                   R"(, "tabs": [{"_c": "Tab", "_i": )" + std::to_string(id + 2) + ", " + c.tab +
                   R"(}, {"_c": "Tab", "_i": )" + std::to_string(id + 3) +
                   R"(, "label": "Coffee"}]}}])");
        EXPECT_EQ(geometry(id + 1).height(), c.bar);
    }
}

// Twelve tabs, ids 20 to 31, are too wide for the bar. The last one starts past the bar's right
// edge until selecting index 11 scrolls it fully inside.
TEST_F(TabsTest, AScrollableBarBringsTheSelectedTabIntoView) {
    std::string tabs;
    for (int i = 0; i < 12; ++i) {
        if (i) tabs += ",";
        tabs += R"({"_c": "Tab", "_i": )" + std::to_string(20 + i) + R"(, "label": "Category )" +
                std::to_string(i) + "\"}";
    }
    showInView(
        R"([{"_c": "Tabs", "_i": 10, "length": 12, "content": {"_c": "TabBar", "_i": 12, "tabs": [)" +
        tabs + "]}}]");
    const QRectF bar = geometry(12);
    EXPECT_GT(geometry(31).left(), bar.right());  // the last tab lies beyond the end
    change(10, R"({"selected_index": 11})");
    runFor(500ms);
    EXPECT_LE(geometry(31).right(), bar.right() + 0.5);
    EXPECT_GE(geometry(31).left(), bar.left());
    shot("tabs_scrolled");
    // A sideways wheel scrolls the bar back.
    wheel(*window, bar.center(), -20, Qt::Horizontal);
    runFor(300ms);
    // After the -20 wheel step, tab 20 rests 16px in from the bar's left edge, its resting offset
    // at the start.
    EXPECT_NEAR(geometry(20).left(), bar.left() + 16, 0.5);  // inside its label padding
}

}  // namespace
}  // namespace zuna::test
