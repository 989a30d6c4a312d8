// The chip: toggling with its check mark, plain clicks, the delete button,
// the keyboard, and the errors of a chip set up wrongly.
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "ui/method_call.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;

class ChipTest : public BoxFixture {
protected:
    // props is spliced into chip 5's JSON after its label, so it must start with a comma; chip 6
    // stands beside it.
    void showChip(const std::string& props) {
        showInView(R"([{"_c": "Row", "_i": 4, "controls": [{"_c": "Chip", "_i": 5, "label": "Drinks")" + props +
                       R"(}, {"_c": "Chip", "_i": 6, "label": "Other"}]}])",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // Reads the flag stored on the control, which the chip writes back itself when toggled.
    Value selected() const { return session().controlIndex().get(5)->property("selected"); }
};

TEST_F(ChipTest, ASelectableChipWritesItsFlagBackBeforeSelectAndShowsItsCheckMark) {
    showChip(R"(, "on_select": true)");
    const double unselectedWidth = geometry(5).width();
    EXPECT_EQ(geometry(5).height(), 32);
    click(geometry(5).center());
    EXPECT_EQ(selected(), Value(true));
    // The check mark comes in before the label, so the chip grows.
    EXPECT_GT(geometry(5).width(), unselectedWidth + 17);
    const QImage image = shot("chip_selected");
    // Six in from the right edge and half way down the 32-high chip lies on the selected fill,
    // SecondaryContainer.
    EXPECT_TRUE(sameColor(image.pixelColor((geometry(5).topRight() + QPointF(-6, 16)).toPoint()),
                          color(theme(5).scheme(ColorRole::SecondaryContainer))));
    click(geometry(5).center());
    // Each toggle writes selected first and then sends select, for both true and false.
    EXPECT_EQ(sent->traffic(5, "selected"), (Strings{"selected=true", "select=true", "selected=false", "select=false"}));
    // The keyboard toggles it too.
    EXPECT_EQ(call(session().controlIndex().get(5), "focus"), Value());
    settle();
    // Space on the focused chip toggles it back to selected.
    key(Qt::Key_Space);
    EXPECT_EQ(selected(), Value(true));
}

TEST_F(ChipTest, TheDeleteButtonSendsDeleteAndNothingElse) {
    showChip(R"(, "on_click": true, "on_delete": true)");
    const QRectF chip = geometry(5);
    // Sixteen in from the right hits the delete button, sixteen from the left the chip body.
    click(QPointF(chip.right() - 16, chip.center().y()));
    click(QPointF(chip.left() + 16, chip.center().y()));
    // The delete press sends only delete, with no click, and the body press sends click.
    EXPECT_EQ(sent->traffic(5), (Strings{"delete=null", "click=null"}));
    // Disabled, it sends nothing.
    change(5, R"({"disabled": true})");
    click(QPointF(chip.right() - 16, chip.center().y()));
    click(QPointF(chip.left() + 16, chip.center().y()));
    // Still only the two events from before: a disabled chip sends neither.
    EXPECT_EQ(sent->traffic(5).size(), 2u);
}

TEST_F(ChipTest, AChipSetUpWronglyShowsWhy) {
    struct Case {
        const char* control;
        const char* error;
    };
    const Case cases[] = {
        {R"({"_c": "Chip", "_i": 5, "label": "x", "on_select": true, "on_click": true})",
         "Chip cannot have both on_select and on_click events specified"},
        {R"({"_c": "Chip", "_i": 5})", "Chip.label must be provided and visible"},
        {R"({"_c": "Chip", "_i": 5, "label": {"_c": "Text", "_i": 9, "value": "x", "visible": false}})",
         "Chip.label must be provided and visible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A fresh capture per case keeps one case's errors from satisfying the next.
        LogCapture log;
        showInView(std::string("[") + c.control + "]");
        EXPECT_TRUE(log.hasLine(std::string("ErrorControl build: ") + c.error));
    }
}

}  // namespace
}  // namespace zuna::test
