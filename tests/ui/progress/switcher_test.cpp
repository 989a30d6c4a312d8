// The animated switcher: a change inside its content, or a new content,
// crosses over from the old picture to the new one in the transition asked
// for, and ends on the new content.
#include "controls/animation/animated_switcher_control.h"
#include "pixels.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

class SwitcherTest : public PixelFixture {
protected:
    void showSwitcher(const std::string& props) {
        showInView(R"([{"_c": "Column", "_i": 4, "horizontal_alignment": "start", "controls": [
                        {"_c": "AnimatedSwitcher", "_i": 5, )" +
                       props +
                       R"(, "content": {"_c": "Container", "_i": 6, "width": 200, "height": 100,
                                               "bgcolor": "#ff0000"}}]}])",
                   R"("padding": 0, "bgcolor": "#000000")");
        // The first picture must be on screen before a switch can keep it.
        grab();
    }
    AnimatedSwitcherControl& switcher() const {
        return dynamic_cast<AnimatedSwitcherControl&>(*element(5));
    }
    bool settled() const { return switcher().views() == 1; }
};

TEST_F(SwitcherTest, AChangeInsideTheContentCrossFades) {
    showSwitcher(R"("duration": 3000, "reverse_duration": 3000)");
    EXPECT_TRUE(sameColor(pixel(grab(), 5, 100, 50), kRed));
    change(6, R"({"bgcolor": "#0000ff"})");
    EXPECT_EQ(switcher().views(), 2u);
    // Partway: the old red fading out under the new blue fading in, each
    // plainly there.
    ASSERT_TRUE(runUntil(
        [this] {
            const QColor mid = pixel(grab(), 5, 100, 50);
            return mid.red() > 40 && mid.blue() > 40;
        },
        std::chrono::seconds(3)));
    shot("switcher_fade_mid");
    ASSERT_TRUE(runUntil([this] { return settled(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(sameColor(pixel(shot("switcher_fade_end"), 5, 100, 50), kBlue));
}

TEST_F(SwitcherTest, ANewContentScalesInOverTheOldScalingOut) {
    showSwitcher(R"("duration": 3000, "reverse_duration": 3000, "transition": "SCALE")");
    change(
        5,
        R"({"content": {"_c": "Container", "_i": 7, "width": 200, "height": 100, "bgcolor": "#0000ff"}})");
    // Partway both pictures are smaller than the box: its corner shows the
    // page, its middle the new content on top.
    ASSERT_TRUE(runUntil(
        [this] {
            const QImage mid = grab();
            return sameColor(pixel(mid, 5, 3, 3), kBlack) &&
                   sameColor(pixel(mid, 5, 100, 50), kBlue);
        },
        std::chrono::seconds(3)));
    shot("switcher_scale_mid");
    EXPECT_EQ(switcher().views(), 2u);
    ASSERT_TRUE(runUntil([this] { return settled(); }, std::chrono::seconds(10)));
    const QImage end = grab();
    EXPECT_TRUE(sameColor(pixel(end, 5, 3, 3), kBlue));
    EXPECT_EQ(geometry(7).size(), QSizeF(200, 100));
}

TEST_F(SwitcherTest, RotationTurnsTheNewContentInAndEndsStill) {
    showSwitcher(R"("duration": 3000, "reverse_duration": 3000, "transition": "rotation")");
    change(6, R"({"bgcolor": "#0000ff"})");
    // While turning, the new picture leaves a corner of the box to the old
    // picture or to the page.
    ASSERT_TRUE(
        runUntil([this] { return pixel(grab(), 5, 3, 3).blue() < 64; }, std::chrono::seconds(3)));
    shot("switcher_rotation_mid");
    EXPECT_EQ(switcher().views(), 2u);
    ASSERT_TRUE(runUntil([this] { return settled(); }, std::chrono::seconds(10)));
    const QImage end = grab();
    for (QPointF p : {QPointF(3, 3), QPointF(196, 96), QPointF(100, 50)}) {
        EXPECT_TRUE(sameColor(pixel(end, 5, p.x(), p.y()), kBlue));
    }
}

TEST_F(SwitcherTest, TheSwitcherGrowsToTheLargerPictureWhileBothShow) {
    showSwitcher(R"("duration": 400, "reverse_duration": 400)");
    change(6, R"({"width": 100, "height": 50})");
    EXPECT_EQ(geometry(5).size(), QSizeF(200, 100));  // the old picture still shows
    ASSERT_TRUE(runUntil([this] { return settled(); }, std::chrono::seconds(10)));
    settle();
    EXPECT_EQ(geometry(5).size(), QSizeF(100, 50));
}

TEST_F(SwitcherTest, ChangesInQuickSuccessionKeepFewPictures) {
    showSwitcher(R"("duration": 5000, "reverse_duration": 5000)");
    for (int i = 0; i < 10; ++i) {
        change(6, i % 2 ? R"({"bgcolor": "#ff0000"})" : R"({"bgcolor": "#0000ff"})");
        grab();
        EXPECT_LE(switcher().views(), 4u);
    }
    // A zero duration switches at once.
    change(5, R"({"duration": 0, "reverse_duration": -5})");
    ASSERT_TRUE(runUntil([this] { return settled(); }, std::chrono::seconds(3)));
}

TEST_F(SwitcherTest, WithoutContentItShowsTheError) {
    LogCapture log;
    showInView(R"([{"_c": "AnimatedSwitcher", "_i": 5,
                    "content": {"_c": "Text", "_i": 6, "value": "hidden", "visible": false}}])");
    EXPECT_TRUE(
        log.has("ErrorControl build: AnimatedSwitcher.content must be provided and visible"));
    EXPECT_TRUE(log.hasLine("AnimatedSwitcher build: 5"));
}

}  // namespace
}  // namespace zuna::test
