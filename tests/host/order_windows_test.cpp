// Order windows on Linux with the real embedded Python program: it opens
// windows through the exported functions, refuses one, serves another its
// own page, presents it, and hears when the user closes it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <mutex>
#include <string>
#include <vector>

#include "app/controls/core/control_host.h"
#include "app/startup/boot_host.h"
#include "app/startup/startup_state.h"
#include "app/zuna_app.h"
#include "fresh_process.h"
#include "host/core/order_window_exports.h"
#include "host/linux/main_window_host.h"
#include "program_archive.h"
#include "support/run_loop.h"
#include "support/tree_search.h"
#include "utils/debug_log.h"

namespace kovira {
namespace {

using namespace std::chrono_literals;
using zuna::test::runUntil;

// Returns the first visible top-level window whose KoviraOrderView property is 1, or null.
QQuickWindow* orderWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->property("KoviraOrderView").toInt() == 1 && window->isVisible()) {
            return qobject_cast<QQuickWindow*>(window);
        }
    }
    return nullptr;
}

// Whether a Qt Quick text item under the root shows exactly that text.
bool showsText(QQuickItem* root, const QString& text) {
    // Depth-first over the item tree; hidden items never count as a match.
    if (!root) return false;
    if (root->property("text").toString() == text && root->isVisible()) return true;
    for (QQuickItem* child : root->childItems()) {
        if (showsText(child, text)) return true;
    }
    return false;
}

TEST(OrderWindowsTest, TheProgramRefusesOneServesAnotherAndHearsItClose) {
    if (zuna::test::ranInFreshProcess()) return;
    // Clears every ZUNA_ variable so the caller's environment cannot change how the host starts.
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
        if (name.startsWith("ZUNA_")) qunsetenv(name.toLocal8Bit().constData());
    }
    // The log is written from the Python program's thread too.
    std::mutex logMutex;
    std::vector<std::string> log;
    zuna::DebugLog::setEnabled(true);
    // Lines are appended under the mutex because the Python thread writes to the log as well.
    zuna::DebugLog::setSink([&](std::string_view line) {
        std::lock_guard lock(logMutex);
        log.emplace_back(line);
    });

    QTemporaryDir dir;
    // Every path the host uses lies inside the temporary directory.
    const zuna::StartupPaths paths{dir.filePath("host/data"), dir.filePath("user/share"),
                                   dir.filePath("user/cache"), dir.filePath("tmp")};
    ASSERT_TRUE(zuna::test::writeProgramArchive(paths.assetsDir, "orders"));
    zuna::StartupState state;
    state.args = {"--debug"};  // production mode, the log kept on
    {
        // The block ends the host's life before the last check, which then runs without the main
        // window.
        MainWindowHost host(state, paths);
        host.start();
        // Reads the "value" of the control keyed "status" on the current page; empty while no app
        // or control exists.
        auto status = [&] {
            zuna::ZunaApp* app = host.root().app();
            zuna::ControlPtr text = app ? zuna::test::findByKey(zuna::Value(app->session().page()), "status") : nullptr;
            return text ? text->get<std::string>("value", "") : std::string();
        };

        // The program reports through this status in turn: "refused 8", then "presented 7", then
        // "closed 7".
        ASSERT_TRUE(runUntil([&] { return status() == "refused 8"; }, 30s)) << status();
        auto logged = [&](const std::string& text) {
            std::lock_guard lock(logMutex);
            for (const std::string& line : log) {
                if (line.find(text) != std::string::npos) return true;
            }
            return false;
        };
        // The same refusal text the registry sends when a window is refused.
        EXPECT_TRUE(logged("unavailable: Order window unavailable"))
            << "the refused window's client heard it was unavailable";

        ASSERT_TRUE(runUntil([&] { return status() == "presented 7"; }, 30s)) << status();
        QQuickWindow* window = nullptr;
        ASSERT_TRUE(runUntil([&] { return (window = orderWindow()) != nullptr; }));
        EXPECT_EQ(window->title(), "Kovira");
        EXPECT_NE(KoviraWindowHandle(7), nullptr);
        EXPECT_EQ(KoviraWindowHandle(8), nullptr) << "the refused window is gone";
        EXPECT_TRUE(runUntil([&] { return showsText(window->contentItem(), "order 7"); }, 10s))
            << "the order window shows what the program serves it";

        // Closing through Qt, as a user would, must reach the program as the close of id 7.
        window->close();
        ASSERT_TRUE(runUntil([&] { return status() == "closed 7"; }, 10s)) << status();
        EXPECT_EQ(KoviraWindowHandle(7), nullptr);
        EXPECT_EQ(KoviraOpenOrderWindow(0), 0) << "ids start at 1";
    }
    EXPECT_EQ(KoviraOpenOrderWindow(9), 0) << "without the main window the exports answer 0";
    // The sink captures local variables by reference, so it is removed before they go out of
    // scope.
    zuna::DebugLog::setSink(nullptr);
}

}  // namespace
}  // namespace kovira
