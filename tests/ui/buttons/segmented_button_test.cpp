// The segmented button: its selection rules, their errors, and its look.
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

const QColor white(255, 255, 255);

class SegmentedButtonTest : public BoxFixture {
protected:
    // Segments "cash" (6), "card" (7) and "voucher" (8) in button 5.
    void showSegments(const std::string& props) {
        showInView(R"([{"_c": "Row", "_i": 4, "controls": [{"_c": "SegmentedButton", "_i": 5, )" + props +
                       R"(, "segments": [{"_c": "Segment", "_i": 6, "value": "cash", "label": "Cash"},
                                         {"_c": "Segment", "_i": 7, "value": "card", "label": "Card"},
                                         {"_c": "Segment", "_i": 8, "value": "voucher", "label": "Voucher"}]}]}])",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // A point inside the nth segment, clear of its label: all segments are as wide as the widest.
    QPointF segment(int n, double x = 6) const {
        const QRectF g = geometry(5);
        const double each = (g.width() + 2) / 3;
        return QPointF(g.left() + n * (each - 1) + x, g.center().y());
    }
    // The press's ripple fades over some 400 ms; colours are read after it.
    void waitForInk() { runFor(std::chrono::milliseconds(600)); }
    bool filled(const QImage& image, int n) const {
        return sameColor(image.pixelColor(segment(n).toPoint()), color(theme(5).scheme(ColorRole::SecondaryContainer)));
    }
    Value selected() const { return session().controlIndex().get(5)->property("selected"); }
};

TEST_F(SegmentedButtonTest, TheSelectionRulesEachHaveTheirError) {
    struct Case {
        const char* props;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"("selected": [])",
         "SegmentedButton.selected must contain at least one value because allow_empty_selection=False"},
        {R"("selected": ["cash", "card"])",
         "SegmentedButton.selected must contain exactly one value because allow_multiple_selection=False"},
        {R"("selected": ["cash", "card", "voucher", "x"], "allow_multiple_selection": true)",
         "The length of SegmentedButton.selected must be less than or equal to the number of visible segments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        LogCapture log;
        showSegments(c.props);
        EXPECT_TRUE(log.hasLine(std::string("ErrorControl build: ") + c.error));
    }
    LogCapture log;
    showInView(R"([{"_c": "SegmentedButton", "_i": 9, "selected": ["a"]}])");
    EXPECT_TRUE(log.hasLine("ErrorControl build: SegmentedButton.segments must be contain at least one visible segment"));
    // Allowed to be empty, no selection is shown normally.
    showSegments(R"("selected": [], "allow_empty_selection": true)");
    EXPECT_EQ(geometry(5).height(), 40);
    const QImage image = grab();
    for (int n : {0, 1, 2}) EXPECT_TRUE(sameColor(image.pixelColor(segment(n).toPoint()), white)) << n;
}

TEST_F(SegmentedButtonTest, OneSelectedMovesWithAPress) {
    showSegments(R"("selected": ["cash"], "on_change": true)");
    EXPECT_TRUE(filled(grab(), 0));
    click(segment(1));
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{lit(R"(["card"])")}));
    EXPECT_EQ(selected(), lit(R"(["card"])"));
    waitForInk();
    const QImage image = shot("segmented_single");
    EXPECT_FALSE(filled(image, 0));
    EXPECT_TRUE(filled(image, 1));
    // The selected segment cannot be pressed away when one must stay selected.
    click(segment(1));
    EXPECT_EQ(sent->eventsOf(5, "change").size(), 1u);
}

TEST_F(SegmentedButtonTest, SeveralSelectedTogglesEachButKeepsOne) {
    showSegments(R"("selected": ["cash"], "allow_multiple_selection": true, "on_change": true)");
    click(segment(2));
    click(segment(0));
    click(segment(2));  // the last one selected stays
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{lit(R"(["cash", "voucher"])"), lit(R"(["voucher"])")}));
    waitForInk();
    EXPECT_TRUE(filled(shot("segmented_multiple"), 2));
}

}  // namespace
}  // namespace zuna::test
