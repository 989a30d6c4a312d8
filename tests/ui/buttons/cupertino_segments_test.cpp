// The iOS-style segment pickers: equal segments, a choice by tap or arrow
// written back before "change", the thumb under the choice, right to left.
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;

class CupertinoSegmentsTest : public BoxFixture {
protected:
    void showPicker(const char* type, const std::string& props, const std::string& viewProps = "") {
        showInView(std::string(R"([{"_c": "Row", "_i": 4, "controls": [{"_c": ")") + type +
                       R"(", "_i": 5, "on_change": true, "controls": [{"_c": "Text", "_i": 6, "value": "Cash"},)"
                       R"({"_c": "Text", "_i": 7, "value": "Card"}, {"_c": "Text", "_i": 8, "value": "Voucher"}])" +
                       props + "}]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")" + viewProps);
    }
    // The middle of the nth segment from the left.
    QPointF segment(int n) const {
        const QRectF g = geometry(5);
        return QPointF(g.left() + (n + 0.5) * g.width() / 3, g.center().y());
    }
};

TEST_F(CupertinoSegmentsTest, ATapChoosesWritingTheIndexBackFirstAndTheChoiceIsFilled) {
    for (const char* type : {"CupertinoSegmentedButton", "CupertinoSlidingSegmentedButton"}) {
        SCOPED_TRACE(type);
        sent->messages.clear();
        showPicker(type, "");
        // Equal segments: "Voucher" sets the width of all three.
        EXPECT_NEAR(geometry(6).center().x(), segment(0).x(), 2);
        EXPECT_NEAR(geometry(8).center().x(), segment(2).x(), 2);
        click(segment(2));
        click(segment(2));  // the chosen one again: nothing new
        EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=2", "change=2"}));
        runFor(std::chrono::milliseconds(400));  // the thumb slides
        const QImage image = shot(type);
        const QColor under = image.pixelColor((segment(2) + QPointF(0, -geometry(5).height() / 2 + 5)).toPoint());
        const QColor away = image.pixelColor((segment(0) + QPointF(0, -geometry(5).height() / 2 + 5)).toPoint());
        EXPECT_NE(under, away);
    }
}

TEST_F(CupertinoSegmentsTest, ArrowsMoveTheWayTheyPointAndRightToLeftMirrors) {
    showPicker("CupertinoSlidingSegmentedButton", R"(, "selected_index": 1)", R"(, "rtl": true)");
    // The first segment is at the right.
    EXPECT_NEAR(geometry(6).center().x(), segment(2).x(), 2);
    key(Qt::Key_Tab);
    key(Qt::Key_Left);  // towards the end of the row, right to left
    key(Qt::Key_Left);  // already the last
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=2", "change=2"}));
    change(5, R"({"disabled": true})");
    click(segment(2));
    EXPECT_EQ(sent->traffic(5, "selected_index").size(), 2u);
}

}  // namespace
}  // namespace zuna::test
