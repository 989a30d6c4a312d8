// The whole start in a window: a packaged Python program that raises at
// start leaves the product's boot screen in its failure state, while the
// console log keeps the traceback.
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "boot_fixture.h"
#include "fresh_process.h"
#include "kovira_boot/kovira_boot_extension.h"
#include "program_archive.h"
#include "startup/boot_host.h"
#include "startup/boot_overlay.h"
#include "startup/startup_state.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

TEST_F(BootFixture, AProgramThatRaisesAtStartShowsTheFailureWhileTheLogKeepsTheTraceback) {
    if (ranInFreshProcess()) return;
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
        if (name.startsWith("ZUNA_") && name != "ZUNA_UI_SHOTS") qunsetenv(name.toLocal8Bit().constData());
    }
    QTemporaryDir dir;
    const StartupPaths paths{dir.filePath("host/data"), dir.filePath("user/share"), dir.filePath("user/cache"),
                             dir.filePath("tmp")};
    ASSERT_TRUE(writeProgramArchive(paths.assetsDir, "fails"));
    app.reset();  // the host makes its own application root

    StartupState state;
    StartupSettings settings;
    settings.extensions = {std::make_shared<KoviraBootExtension>()};
    BootHost host(state, paths, window->contentItem(), engine, settings);
    host.start();
    auto code = [&] {
        QQuickItem* item = findItem(window->contentItem(), "code");
        return item && item->isVisible() ? item->property("text").toString() : QString();
    };
    ASSERT_TRUE(runUntil([&] { return !code().isEmpty(); }, 20s));
    EXPECT_EQ(code(), "Diagnostic code: STARTUP-001");
    EXPECT_FALSE(host.overlay()->removed());
    shot("boot_host_program_failed");

    QFile log(state.consoleLogPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("Traceback (most recent call last):")) << text.toStdString();
    EXPECT_TRUE(text.contains("ZeroDivisionError: division by zero")) << text.toStdString();
}

}  // namespace
}  // namespace zuna::test
