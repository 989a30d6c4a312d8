// The window and a service driven by a real Python program over TCP.

#include <QGuiApplication>
#include <QMouseEvent>

#include "../ui_fixture.h"
#include "echo_extension.h"
#include "support/python_program.h"
#include "support/tree_search.h"

namespace zuna::test {
namespace {

// Fixture that starts tests/ui/programs/window.py as a separate program over TCP and opens the
// window on the page URL it reports. It waits until the program's "destroy" and "echo" controls
// are built, so every test starts with both controls clickable.
class WindowSessionTest : public UiFixture {
protected:
    void SetUp() override {
        // Qt quits the application by default when its last window closes, and one test hides the
        // only window; this keeps the event loop alive for runUntil.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // Port 0 leaves the choice of port open, so the page URI is read back from the program
        // after it starts rather than built here.
        program = std::make_unique<PythonProgram>(
            PythonProgram::repositoryPath("tests/ui/programs/window.py"),
            PythonProgram::Transport::tcp, QStringLiteral("127.0.0.1:0"));
        // If the program fails to start, its output becomes the failure message.
        ASSERT_TRUE(program->start()) << program->output().toStdString();
        ZunaBackendOptions options;
        options.pageUri = program->pageUrl();
        options.extensions = {echo};
        open(std::move(options));
        ASSERT_TRUE(runUntil([this] { return shown("destroy") && shown("echo"); },
                             std::chrono::seconds(10)));
    }

    // False when no control in the page has the key, and also when the control exists but has no
    // host item yet.
    bool shown(const char* key) const {
        const ControlPtr c = findByKey(Value(page()), key);
        return c && host(c->id());
    }
    // Empty both when no control has the key and when its "value" is missing.
    std::string text(const char* key) const {
        const ControlPtr c = findByKey(Value(page()), key);
        return c ? c->get<std::string>("value", "") : "";
    }
    // Press and release are sent straight to the window at the control's centre, so no real
    // pointer is needed. The release carries NoButton because no button is held after it.
    void click(const char* key) {
        const QPointF at = geometry(findByKey(Value(page()), key)->id()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &release);
    }

    // Shared with the backend options so the test can still read the extension's journal
    // afterwards.
    std::shared_ptr<EchoExtension> echo = std::make_shared<EchoExtension>();
    std::unique_ptr<PythonProgram> program;
};

TEST_F(WindowSessionTest, TheProgramSizesAndTitlesTheWindow) {
    ASSERT_TRUE(runUntil([&] { return window->size() == QSize(640, 480); }))
        << window->width() << "x" << window->height();
    EXPECT_EQ(window->title(), QStringLiteral("Window test"));
    // The program hears of the new size through its window's state.
    EXPECT_TRUE(runUntil([&] { return text("events").find("resized") != std::string::npos; }));
}

// The program asks to prevent closing. A close must then reach the program as a "close" entry in
// its events text while the window stays visible, and only the program's destroy hides it.
TEST_F(WindowSessionTest, ClosingIsPreventedAndReportedUntilTheProgramDestroysTheWindow) {
    ASSERT_TRUE(runUntil([&] { return windowManager->isPreventClose(); }));
    window->close();  // the user's close button
    ASSERT_TRUE(runUntil([&] { return text("events").find("close") != std::string::npos; }))
        << text("events");
    EXPECT_TRUE(window->isVisible());
    click("destroy");
    ASSERT_TRUE(runUntil([&] { return !window->isVisible(); }));
}

TEST_F(WindowSessionTest, AServiceCalledInThePatchThatCreatesItAnswers) {
    click("echo");
    ASSERT_TRUE(runUntil([&] { return text("echoed") == "echo: hello"; })) << text("echoed");
    ASSERT_EQ(echo->journal->size(), 1u);
    // rfind with position 0 checks only for the "init " prefix.
    EXPECT_EQ(echo->journal->front().rfind("init ", 0), 0u);
}

}  // namespace
}  // namespace zuna::test
