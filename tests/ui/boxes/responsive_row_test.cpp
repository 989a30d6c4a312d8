// The responsive row in a page 1000 pixels wide: column spans, runs,
// breakpoints that follow the page size, and the unbounded-width error.

#include <optional>
#include <string>
#include <vector>

#include "box_fixture.h"
#include "controls/core/error_control.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class ResponsiveRowTest : public BoxFixture {
protected:
    void SetUp() override { open(ZunaBackendOptions{}, QSize(1000, 600)); }

    // A row (id 4) of 30-pixel-high children with ids 10, 11, ... and the
    // given "col" literals, in a page without padding.
    void showRow(const std::vector<std::string>& cols, const std::string& rowProps = "") {
        std::string children;
        for (size_t i = 0; i < cols.size(); ++i) {
            if (i) children += ", ";
            children += R"({"_c": "Container", "_i": )" + std::to_string(10 + i) +
                        R"(, "height": 30, "bgcolor": "blue", "col": )" + cols[i] + "}";
        }
        showInView(R"([{"_c": "ResponsiveRow", "_i": 4)" + rowProps + R"(, "controls": [)" +
                   children + "]}]");
    }
    QRectF child(size_t i) const { return geometry(int64_t(10 + i)); }
};

TEST_F(ResponsiveRowTest, ChildrenSpanTheirColumnsAndFlowIntoRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> cols;
        std::vector<std::optional<QRectF>> expected;  // nothing: hidden
    };
    // Twelve columns with a spacing of 10: a column is (1000 − 110) ÷ 12
    // wide, a span of n columns takes the n − 1 gaps inside it too, and the
    // gap laid out is 9.9 so that a full run never spills over.
    const double half = 495, third = (1000 - 110) / 12.0 * 4 + 3 * 10;
    const std::vector<Case> cases = {
        {"two halves share a run",
         {"6", "6"},
         {QRectF(0, 0, half, 30), QRectF(half + 9.9, 0, half, 30)}},
        {"col 0 is hidden and not counted",
         {"0", "6", "6"},
         {std::nullopt, QRectF(0, 0, half, 30), QRectF(half + 9.9, 0, half, 30)}},
        {"more than twelve flow into a second run",
         {"6", "4", "4"},
         {QRectF(0, 0, half, 30), QRectF(half + 9.9, 0, third, 30), QRectF(0, 40, third, 30)}},
        {"the default col is the whole row", {"null"}, {QRectF(0, 0, 1000, 30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showRow(c.cols);
        const QPointF origin = geometry(4).topLeft();
        for (size_t i = 0; i < c.expected.size(); ++i) {
            QQuickItem* item = host(int64_t(10 + i))->item();
            ASSERT_EQ(item->isVisible(), c.expected[i].has_value()) << "child " << i;
            if (!c.expected[i]) continue;
            const QRectF r = child(i).translated(-origin);
            EXPECT_NEAR(r.x(), c.expected[i]->x(), 1e-3) << "child " << i;
            EXPECT_NEAR(r.y(), c.expected[i]->y(), 1e-3) << "child " << i;
            EXPECT_NEAR(r.width(), c.expected[i]->width(), 1e-3) << "child " << i;
            EXPECT_EQ(r.height(), 30) << "child " << i;
        }
    }
}

TEST_F(ResponsiveRowTest, NumbersFollowThePageWidthThroughBreakpoints) {
    showRow({R"({"xs": 12, "md": 6})", R"({"xs": 12, "md": 6})"},
            R"(, "spacing": {"xs": 0, "lg": 20})");
    // 1000 pixels: "lg" spacing 20, "md" halves.
    EXPECT_NEAR(child(0).width(), (1000 - 11 * 20) / 12.0 * 6 + 5 * 20, 1e-3);
    EXPECT_NEAR(child(1).left() - child(0).right(), 19.9, 1e-3);
    // Narrower than "md": each child takes a run of its own.
    window->resize(700, 600);
    EXPECT_TRUE(runUntil([&] { return child(0).width() == 700; })) << child(0).width();
    EXPECT_EQ(child(1).top() - child(0).top(), 40);
}

TEST_F(ResponsiveRowTest, OwnBreakpointsReplaceThePagesAndSkipNonNumbers) {
    showRow({R"({"wide": 4, "lg": 12})"}, R"(, "breakpoints": {"wide": 900, "odd": "x"})");
    // "lg" is not one of the row's breakpoints any more.
    EXPECT_NEAR(child(0).width(), (1000 - 110) / 12.0 * 4 + 30, 1e-3);
}

TEST_F(ResponsiveRowTest, ChangingAChildsColumnsMovesItAlone) {
    showRow({"6", "6"});
    change(11, R"({"col": 12})");
    EXPECT_EQ(child(1).width(), 1000);
    EXPECT_EQ(child(1).top() - child(0).top(), 40);
    EXPECT_NEAR(child(0).width(), 495, 1e-3);
}

TEST_F(ResponsiveRowTest, ScrollsDownWhenAskedTo) {
    showRow(std::vector<std::string>(8, "6"), R"(, "height": 100, "scroll": "auto")");
    // Four runs of two in a row 100 high; the scroll view clips the rest.
    EXPECT_EQ(geometry(4).height(), 100);
    EXPECT_EQ(child(6).top() - child(0).top(), 120);
    const double top = child(0).top();
    wheel(*window, geometry(4).center(), 1);
    settle();
    EXPECT_LT(child(0).top(), top);
}

TEST_F(ResponsiveRowTest, StretchedChildrenOfAScrollingRowTakeTheTallestHeight) {
    showInView(
        R"([{"_c": "ResponsiveRow", "_i": 4, "scroll": "auto", "vertical_alignment": "stretch", "controls": [
        {"_c": "Container", "_i": 10, "col": 6, "height": 60},
        {"_c": "Container", "_i": 11, "col": 6, "bgcolor": "red"}]}])");
    EXPECT_EQ(child(1).height(), 60);
}

TEST_F(ResponsiveRowTest, UnboundedWidthShowsTheErrorInsteadOfTheChildren) {
    LogCapture log;
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Row", "_i": 4, "controls": [
            {"_c": "ResponsiveRow", "_i": 5, "controls": [{"_c": "Container", "_i": 6, "height": 30}]}]}]}])");
    EXPECT_TRUE(
        log.hasLine("ErrorControl build: Error displaying ResponsiveRow: width is unbounded."));
    EXPECT_FALSE(host(6)->item()->parentItem()->isVisible());
    EXPECT_GT(geometry(5).width(), 0);
}

}  // namespace
}  // namespace zuna::test
