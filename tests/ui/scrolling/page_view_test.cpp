// PageView: pages as long as the view, the page methods, "change" with the
// index stored first, and the unbounded paging axis.

#include "controls/scrolling/page_view_control.h"
#include "scroll_fixture.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

// Each call to showPages goes through present, which swaps the view's controls, so a test can call
// it again for a fresh PageView with id 4; pageInView compares top-left corners and so works for
// either paging direction.
class PageViewTest : public ScrollFixture {
protected:
    // Pages 10, 11, ... of a 600 × 300 PageView (id 4).
    void showPages(std::string_view props, int n = 4) {
        // The pages get ids 10, 11, … and no size of their own, so the PageView alone decides how
        // big they are.
        const std::string pages = controlList(n, [](int i) {
            return R"({"_c": "Container", "_i": )" + std::to_string(10 + i) + "}";
        });
        present(R"([{"_c": "PageView", "_i": 4, "width": 600,
            "height": 300, "on_change": true, )" +
                std::string(props) + R"(, "controls": )" + pages + "}]");
    }
    // The page whose start is at the view's start, or -1.
    int pageInView() const {
        // It scans ids 10 to 19, more than showPages builds by default. host() is checked first so
        // that pages that are unbuilt or absent are skipped before their geometry is read. It
        // returns -1 when the view rests between two pages.
        for (int i = 0; i < 10; ++i) {
            if (host(10 + i) && geometry(10 + i).topLeft() == geometry(4).topLeft()) return i;
        }
        return -1;
    }
    // All "change" events sent so far are returned, so the cases below look only at the last one.
    std::vector<Value> changes() const { return sent->events("change"); }
};

TEST_F(PageViewTest, APageFillsTheViewAndOnlyPagesInViewAreBuilt) {
    // With selected_index 1, page 11 covers the view exactly, and only that page is built; setting
    // the index from the start sends no "change".
    showPages(R"("selected_index": 1)");
    EXPECT_EQ(geometry(11), geometry(4));
    EXPECT_EQ(elementOf<PageViewControl>(4)->builtPageCount(), 1u);
    EXPECT_TRUE(changes().empty());
    // With implicit_scrolling the neighbours on both sides are built as well: pages 10, 11 and 12
    // make three.
    showPages(R"("implicit_scrolling": true, "selected_index": 1)");
    EXPECT_EQ(elementOf<PageViewControl>(4)->builtPageCount(), 3u);
}

TEST_F(PageViewTest, MethodsMoveBetweenPagesAndChangeIsSentWithTheIndexStoredFirst) {
    showPages(R"("animation_duration": 50)");
    struct Case {
        const char* method;
        const char* args;
        int page;
    };
    // jump_to takes a distance and not an index: 1800 over 600-wide pages is 1800 / 600 = 3, so it
    // lands on page 3, the last of the four.
    const Case cases[] = {
        {"jump_to_page", R"({"index": 2})", 2},
        {"previous_page", R"({"duration": 0})", 1},
        {"next_page", "null", 2},  // animated by "animation_duration"
        {"go_to_page", R"({"index": 0, "duration": 80, "curve": "easeOut"})", 0},
        {"jump_to", R"({"value": 1800})", 3},
        {"next_page", R"({"duration": 0})", 3},  // already on the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // A method that succeeds returns nil; runUntil then waits out any animation before the
        // page is checked.
        EXPECT_TRUE(invoke(4, c.method, c.args).isNil());
        EXPECT_TRUE(runUntil([&] { return pageInView() == c.page; }));
        ASSERT_FALSE(changes().empty());
        EXPECT_EQ(changes().back(), Value(int64_t(c.page)));
        // The index the control stores must match the one it sent in "change".
        EXPECT_EQ(control(4)->property("selected_index"), Value(int64_t(c.page)));
    }
    // An unknown method comes back as an error string and not as nil.
    EXPECT_EQ(invoke(4, "fly"), Value("error: Unknown PageView method: fly"));
}

TEST_F(PageViewTest, ANewSelectedIndexFromTheProgramJumpsWithoutAnEcho) {
    showPages("\"reverse\": false");
    change(4, R"({"selected_index": 3})");
    // The program's index is shown at once without runUntil, and it raises no "change".
    EXPECT_EQ(pageInView(), 3);
    EXPECT_TRUE(changes().empty());
}

// The user's page is stored as "selected_index" on the client alone: the
// program's next index may be the one it sent before, and still moves.
TEST_F(PageViewTest, TheProgramsIndexMovesEvenWhenItIsTheOneItSentBefore) {
    showPages(R"("selected_index": 0)");
    EXPECT_TRUE(invoke(4, "jump_to_page", R"({"index": 2})").isNil());
    ASSERT_TRUE(runUntil([&] { return pageInView() == 2; }));
    // The program's last index was also 0, yet the view must still leave the page the user chose.
    change(4, R"({"selected_index": 0})");
    EXPECT_EQ(pageInView(), 0);
}

TEST_F(PageViewTest, TheWheelTurnsOnePage) {
    showPages("\"horizontal\": true");
    // One sideways notch turns exactly one page and sends a single "change" carrying 1.
    wheelOver(4, 1, Qt::Horizontal);
    EXPECT_TRUE(runUntil([&] { return pageInView() == 1; }));
    EXPECT_EQ(changes(), std::vector<Value>{Value(int64_t(1))});
    // Before the first page there is nothing: the wheel goes on below.
    wheelOver(4, -1, Qt::Horizontal);
    EXPECT_TRUE(runUntil([&] { return pageInView() == 0; }));
    wheelOver(4, -1, Qt::Horizontal);
    // The 50 ms gives an animation time to start, so that staying on page 0 is not just a matter
    // of timing.
    runFor(std::chrono::milliseconds(50));
    EXPECT_EQ(pageInView(), 0);
}

TEST_F(PageViewTest, AViewportFractionCentresThePages) {
    // Pages take half of the 600 width, so they are 300 wide. The first is centred at (600 − 300)
    // / 2 = 150, and the next follows at 150 + 300 = 450.
    showPages(R"("viewport_fraction": 0.5)");
    EXPECT_EQ(geometry(10).translated(-geometry(4).topLeft()), QRectF(150, 0, 300, 300));
    EXPECT_EQ(geometry(11).translated(-geometry(4).topLeft()), QRectF(450, 0, 300, 300));
}

TEST_F(PageViewTest, AnUnboundedPagingAxisShowsTheError) {
    LogCapture log;
    // PageView 4 pages sideways inside a Row, which gives no bounded width. PageView 6 pages
    // downward in the view with no height. Each one logs its own error, and page 10 is never
    // built.
    present(R"([
        {"_c": "Row", "_i": 5, "controls": [{"_c": "PageView", "_i": 4, "height": 100, "controls": [
            {"_c": "Container", "_i": 10}]}]},
        {"_c": "PageView", "_i": 6, "horizontal": false, "controls": [{"_c": "Container", "_i": 11}]}])");
    EXPECT_TRUE(log.hasLine("ErrorControl build: Error displaying PageView: width is unbounded."));
    EXPECT_TRUE(log.hasLine("ErrorControl build: Error displaying PageView: height is unbounded."));
    EXPECT_TRUE(log.hasLine("PageView build: 4"));
    EXPECT_EQ(host(10), nullptr);
}

}  // namespace
}  // namespace zuna::test
