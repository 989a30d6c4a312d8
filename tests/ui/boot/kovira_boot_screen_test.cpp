// The product's boot screen in a real window: images, texts and codes by
// status, timeout, language and the desktop's look.
#include <QQuickWindow>

#include "boot_fixture.h"
#include "kovira_boot/kovira_boot_screen.h"
#include "services/qt_window_manager.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

// Passed to every screen, so the timeout test waits only a fraction of a second; the message test
// waits this long plus 50 ms to prove that a message is not replaced by the timeout code.
constexpr auto kShortTimeout = 150ms;

class KoviraBootScreenTest : public BootFixture {
protected:
    // The request carries the desktop look and, when given, the window manager that the close
    // button acts on. The screen fills the window's content item at z 10 so it draws above
    // anything else there, and settle() lets the QML load before parts are read.
    KoviraBootScreen& open(PlatformLook look = {}, std::shared_ptr<WindowManager> manager = nullptr) {
        BootScreenRequest r = request("kovira", {}, look);
        r.window = std::move(manager);
        screen = std::make_unique<KoviraBootScreen>(r, kShortTimeout, "help@kovira.test");
        screen->fillParent(window->contentItem());
        screen->item()->setZ(10);
        settle();
        return *screen;
    }
    // The source URL of the "busy" image: the `.webp` file while starting with animations, the
    // `.png` still image after a failure or when animations are off, and a `-dark` variant on a
    // dark desktop.
    QString image() const { return part(*screen, "busy")->property("source").toUrl().toString(); }

    std::unique_ptr<KoviraBootScreen> screen;
};

TEST_F(KoviraBootScreenTest, StartingShowsOnlyTheAnimatedImage) {
    open();
    EXPECT_EQ(image(), "qrc:/kovira_boot/kovira-busy.webp");
    EXPECT_EQ(part(*screen, "busy")->property("status").toInt(), 1) << "the image loads (Image.Ready)";
    EXPECT_EQ(screen->item()->property("imageLabel").toString(), "Starting Kovira");
    for (const char* name : {"failure", "support", "code", "close"}) EXPECT_FALSE(shows(*screen, name)) << name;
    const QImage shot = this->shot("kovira_boot_starting");
    // Pixel (5, 5) lies in the screen's background, which is light by default.
    EXPECT_TRUE(sameColor(shot.pixelColor(5, 5), QColor(0xF8, 0xFA, 0xFC)));
}

TEST_F(KoviraBootScreenTest, NoReadyStatusBeforeTheTimeoutShowsTheTimeoutCodeThenAMessageTheErrorCode) {
    open();
    // Nothing sets a status here, so the code part appears only once the 150 ms timeout fires; 2 s
    // leaves room for a slow machine.
    ASSERT_TRUE(runUntil([&] { return shows(*screen, "code"); }, 2s));
    EXPECT_EQ(image(), "qrc:/kovira_boot/kovira-busy.png") << "a failed start stands still";
    EXPECT_EQ(text(*screen, "code"), "Diagnostic code: STARTUP-TIMEOUT-001");
    EXPECT_TRUE(text(*screen, "failure").endsWith(
        "Kovira could not start. Close the app and try again. If this continues, contact support."));
    EXPECT_EQ(text(*screen, "support"), "help@kovira.test");
    EXPECT_EQ(screen->item()->property("closeLabel").toString(), "Close");
    shot("kovira_boot_timeout");

    // A message that arrives after the timeout replaces the timeout code with the error code.
    setStatus(BootStage::startingUp, "Traceback: the program failed");
    EXPECT_EQ(text(*screen, "code"), "Diagnostic code: STARTUP-001");
    EXPECT_EQ(text(*screen, "failure").indexOf("Traceback"), -1) << "the message itself is never shown";
}

TEST_F(KoviraBootScreenTest, AMessageBeforeTheTimeoutShowsTheErrorCode) {
    open();
    setStatus(BootStage::preparing, "Cannot create the data directory");
    EXPECT_TRUE(shows(*screen, "close"));
    EXPECT_EQ(text(*screen, "code"), "Diagnostic code: STARTUP-001");
    // Waits past the timeout to show that an earlier message keeps its code.
    runFor(kShortTimeout + 50ms);
    EXPECT_EQ(text(*screen, "code"), "Diagnostic code: STARTUP-001") << "a message outranks the timeout";
}

TEST_F(KoviraBootScreenTest, ArabicOnADarkDesktop) {
    open(PlatformLook{.dark = true, .language = "ar"});
    setStatus(BootStage::startingUp, "failed");
    EXPECT_EQ(image(), "qrc:/kovira_boot/kovira-busy-dark.png");
    EXPECT_EQ(screen->item()->property("imageLabel").toString(), QString::fromUtf8("جارٍ بدء كوفيرا"));
    // The expected text begins with U+200F, the right-to-left mark, so the sentence is laid out
    // right to left.
    EXPECT_EQ(text(*screen, "failure"),
              QString::fromUtf8("\u200Fتعذر بدء كوفيرا. أغلق التطبيق وحاول مرة أخرى. إذا استمرت المشكلة، تواصل مع الدعم."))
        << "right to left";
    EXPECT_EQ(screen->item()->property("closeLabel").toString(), QString::fromUtf8("إغلاق"));
    EXPECT_EQ(text(*screen, "code"), "Diagnostic code: STARTUP-001") << "codes stay in English";
    const QImage shot = this->shot("kovira_boot_arabic_dark");
    // On a dark desktop the same background pixel takes the dark colour.
    EXPECT_TRUE(sameColor(shot.pixelColor(5, 5), QColor(0x0F, 0x17, 0x2A)));
}

TEST_F(KoviraBootScreenTest, AnimationsDisabledShowTheStillImageWhileStarting) {
    open(PlatformLook{.animationsDisabled = true});
    EXPECT_EQ(image(), "qrc:/kovira_boot/kovira-busy.png");
    EXPECT_FALSE(shows(*screen, "failure"));
}

TEST_F(KoviraBootScreenTest, ReadyShowsNothing) {
    open();
    // A ready status hides the screen's item altogether.
    setStatus(BootStage::startingUp, std::nullopt, true);
    EXPECT_FALSE(screen->item()->isVisible());
}

TEST_F(KoviraBootScreenTest, CloseDestroysTheWindowEvenWhenClosingIsPrevented) {
    auto manager = std::make_shared<QtWindowManager>(window.get());
    // Blocks until the coroutine finishes, so closing is already prevented before the screen opens
    // and its close button is clicked.
    QCoro::waitFor(manager->setPreventClose(true));
    open({}, manager);
    setStatus(BootStage::startingUp, "failed");
    QQuickItem* close = part(*screen, "close");
    ASSERT_TRUE(close);
    // The button's centre is mapped into scene coordinates because click() takes a point in the
    // window.
    click(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)));
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zuna::test
