// The framework's default boot screen and the choice between screens.
#include <QClipboard>
#include <QGuiApplication>

#include "boot_fixture.h"
#include "support/run_loop.h"
#include "controls/boot/resolve_boot_screen.h"
#include "controls/boot/zuna_boot_screen.h"
#include "kovira_boot/kovira_boot_extension.h"
#include "kovira_boot/kovira_boot_screen.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

// Opens the framework's own boot screen from literal options, with a 100 ms timeout, and measures
// its named QML parts.
class ZunaBootScreenTest : public BootFixture {
protected:
    // Each call replaces the previous screen, so one test can open several configurations in turn.
    ZunaBootScreen& open(std::string_view options, PlatformLook look = {}) {
        screen = std::make_unique<ZunaBootScreen>(request("zuna", lit(options).map(), look), 100ms);
        screen->fillParent(window->contentItem());
        screen->item()->setZ(10);
        settle();
        return *screen;
    }
    double height(const char* name) const { return part(*screen, name)->height(); }

    std::unique_ptr<ZunaBootScreen> screen;
};

TEST_F(ZunaBootScreenTest, TheLoadingViewHasAGapOnlyBetweenSpinnerAndText) {
    struct Case {
        const char* options;
        bool spinner;
        double gap;
    };
    // Both a spinner_size of 0 and no spinner_size leave no spinner and no gap; a spinner of 40
    // adds a 10 gap, so the column's height is 40 + 10 + the text's height.
    for (const Case& c : {Case{R"({"spinner_size": 0, "startup_message": "Loading"})", false, 0},
                          Case{R"({"startup_message": "Loading"})", false, 0},
                          Case{R"({"spinner_size": 40, "startup_message": "Loading"})", true, 10}}) {
        SCOPED_TRACE(c.options);
        open(c.options);
        const double spinner = c.spinner ? 40 : 0;
        // A loaded machine may lay the text, then its column, out a frame later.
        runUntil([&] {
            return height("loadingText") > 0 &&
                   height("loading") == spinner + c.gap + height("loadingText");
        }, 5s);
        EXPECT_EQ(shows(*screen, "spinner"), c.spinner);
        EXPECT_EQ(text(*screen, "loadingText"), "Loading");
        EXPECT_DOUBLE_EQ(height("loading"), spinner + c.gap + height("loadingText"));
    }
}

TEST_F(ZunaBootScreenTest, EachStageShowsItsOwnMessageOption) {
    open(R"({"spinner_size": 24, "prepare_message": "Preparing", "startup_message": "Starting"})");
    // Before any status is set, the screen shows the startup stage's message; the preparing stage
    // switches it to prepare_message.
    EXPECT_EQ(text(*screen, "loadingText"), "Starting");
    setStatus(BootStage::preparing, std::nullopt);
    EXPECT_EQ(text(*screen, "loadingText"), "Preparing");
    EXPECT_TRUE(shows(*screen, "spinner"));
}

TEST_F(ZunaBootScreenTest, ColoursFollowTheChosenBrightness) {
    const char* options = R"({"theme_mode": "DARK", "bgcolor_dark": "#102030", "bgcolor_light": "#f0e0d0"})";
    open(options);
    // "DARK", given in upper case, picks the dark background even though the desktop look is light
    // by default.
    EXPECT_TRUE(sameColor(shot("zuna_boot_dark").pixelColor(5, 5), QColor(0x10, 0x20, 0x30))) << "mode wins";
    // With "system", the brightness comes from the desktop look, dark here.
    open(R"({"theme_mode": "system", "bgcolor_dark": "#102030", "bgcolor_light": "#f0e0d0"})", PlatformLook{.dark = true});
    EXPECT_TRUE(sameColor(grab().pixelColor(5, 5), QColor(0x10, 0x20, 0x30))) << "the desktop's brightness";
    // No mode and a light desktop, so bgcolor_light would apply; because it does not parse, the
    // background is neither that colour nor the dark one.
    open(R"({"bgcolor_dark": "#102030", "bgcolor_light": "not a colour"})");
    EXPECT_NE(screen->item()->property("color").value<QColor>(), QColor(0x10, 0x20, 0x30))
        << "a bad colour leaves the theme's";
}

TEST_F(ZunaBootScreenTest, AMessageShowsTheErrorCardWhoseCopyButtonFillsTheClipboard) {
    open(R"({"spinner_size": 24})");
    // A message switches the screen from the loading column to the error card, keeping its line
    // breaks; the card's width stays at 600 or less.
    setStatus(BootStage::preparing, "Cannot unpack the program\nline 2");
    EXPECT_TRUE(shows(*screen, "error"));
    EXPECT_FALSE(shows(*screen, "loading"));
    EXPECT_EQ(text(*screen, "title"), "Error starting app");
    EXPECT_EQ(text(*screen, "message"), "Cannot unpack the program\nline 2");
    EXPECT_LE(part(*screen, "error")->width(), 600);
    shot("zuna_boot_error");

    QQuickItem* copy = part(*screen, "copy");
    ASSERT_TRUE(copy && copy->isVisible() && copy->width() > 0);
    // Clicking copy puts the whole message on the clipboard and shows a notice that goes away by
    // itself within 1 s.
    click(copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2)));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Cannot unpack the program\nline 2");
    EXPECT_TRUE(shows(*screen, "notice"));
    EXPECT_TRUE(runUntil([&] { return !shows(*screen, "notice"); }, 1s)) << "the notice goes after a while";

    // The title depends on the stage: "starting" while preparing, "running" once the stage is
    // startingUp.
    setStatus(BootStage::startingUp, "The app exited unexpectedly.");
    EXPECT_EQ(text(*screen, "title"), "Error running app");
    setStatus(BootStage::startingUp, std::nullopt, true);
    // A ready status leaves this screen visible; only the overlay reacts to it.
    EXPECT_TRUE(screen->item()->isVisible()) << "the overlay, not the screen, goes away";
}

TEST_F(ZunaBootScreenTest, TheFirstExtensionThatAnswersTheNameWins) {
    const std::vector<std::shared_ptr<ZunaExtension>> extensions{std::make_shared<KoviraBootExtension>()};
    // The Kovira extension answers only "kovira". "zuna" falls back to ZunaBootScreen, as does
    // "kovira" when no extensions are given.
    EXPECT_TRUE(dynamic_cast<KoviraBootScreen*>(resolveBootScreen(extensions, request("kovira")).get()));
    EXPECT_TRUE(dynamic_cast<ZunaBootScreen*>(resolveBootScreen(extensions, request("zuna")).get()));
    EXPECT_TRUE(dynamic_cast<ZunaBootScreen*>(resolveBootScreen({}, request("kovira")).get()));
}

TEST_F(ZunaBootScreenTest, APageWithoutViewsShowsTheBootScreenUntilTheFirstView) {
    // Searches visual children from the page's item, because items placed from C++ have no object
    // parent.
    auto bootScreen = [&] { return findItem(element(page()->id())->item(), "bootScreen"); };
    ASSERT_TRUE(runUntil([&] { return bootScreen() != nullptr; }));
    show(R"([{"_c": "View", "_i": 3, "controls": []}])");
    EXPECT_FALSE(bootScreen());
    show("[]");
    EXPECT_TRUE(runUntil([&] { return bootScreen() != nullptr; }));
    // A view that comes quickly never lets the screen flash up.
    show(R"([{"_c": "View", "_i": 4, "controls": []}])");
    show("[]");
    show(R"([{"_c": "View", "_i": 5, "controls": []}])");
    runFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(bootScreen());
}

}  // namespace
}  // namespace zuna::test
