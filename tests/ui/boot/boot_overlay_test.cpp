// The boot overlay over a real client: it covers the application until the
// status says ready, then goes at once or fades while letting clicks
// through, and never returns.
#include "boot_fixture.h"
#include "kovira_boot/kovira_boot_extension.h"
#include "startup/boot_overlay.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

// Shows view 3 with a 200 × 200 red box (id 5) whose "on_click" makes clicks on it arrive as
// "click" events in `sent`, so a test can tell whether the overlay still takes the pointer.
class BootOverlayTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
            {"_c": "Container", "_i": 5, "width": 200, "height": 200, "bgcolor": "#ff0000", "on_click": true}]}])");
    }
    // Builds the overlay with the Kovira extension over the window's content item, sharing the
    // fixture's `status`; settle() lets it lay out and draw before the test grabs pixels or
    // clicks.
    void cover(std::string_view options) {
        overlay = std::make_unique<BootOverlay>(
            std::vector<std::shared_ptr<ZunaExtension>>{std::make_shared<KoviraBootExtension>()}, lit(options).map(),
            status, engine, window->contentItem(), nullptr, PlatformLook{});
        settle();
    }
    QPointF box() const { return geometry(5).center(); }
    // True only when the pixel at the box's centre is pure red, that is, when nothing opaque
    // covers the box.
    bool boxShows() { return sameColor(grab().pixelColor(box().toPoint()), QColor(255, 0, 0)); }

    std::unique_ptr<BootOverlay> overlay;
};

TEST_F(BootOverlayTest, WithoutAFadeTheOverlayGoesWithTheReadyStatusAndNeverReturns) {
    cover("{}");
    EXPECT_FALSE(boxShows());
    click(box());
    EXPECT_TRUE(sent->events("click").empty()) << "the overlay takes the pointer";

    // Calls `status->set` directly, not setStatus(), so no settle() runs in between; the checks
    // below prove that removal happens in the same call.
    status->set({BootStage::startingUp, std::nullopt, true});
    EXPECT_TRUE(overlay->removed()) << "in the same turn, before any frame";
    EXPECT_EQ(overlay->item(), nullptr);
    EXPECT_TRUE(boxShows());

    // After removal, neither a message nor a ready flag turned back to false brings the overlay
    // back.
    setStatus(BootStage::startingUp, "a later failure");
    setStatus(BootStage::startingUp, std::nullopt, false);
    EXPECT_EQ(overlay->item(), nullptr);
    EXPECT_TRUE(boxShows());
}

TEST_F(BootOverlayTest, AFadeLetsClicksThroughAndEndsRemoved) {
    cover(R"({"fade_out_duration": 300})");
    status->set({BootStage::startingUp, std::nullopt, true});
    // With a 300 ms fade, the ready status starts hiding at once, but the item stays until the
    // fade ends; the wait below allows 2 s.
    EXPECT_TRUE(overlay->hiding());
    EXPECT_FALSE(overlay->removed());
    click(box());
    EXPECT_EQ(sent->events("click").size(), 1u) << "clicks reach the application while it fades";
    ASSERT_TRUE(runUntil([&] { return overlay->removed(); }, 2s));
    EXPECT_TRUE(boxShows());
}

// The status is ready before the overlay exists, and the fade is given as the string "0".
TEST_F(BootOverlayTest, AReadyStatusAtTheStartRemovesItAtOnce) {
    status->set({BootStage::startingUp, std::nullopt, true});
    cover(R"({"fade_out_duration": "0"})");
    EXPECT_TRUE(overlay->removed());
}

}  // namespace
}  // namespace zuna::test
