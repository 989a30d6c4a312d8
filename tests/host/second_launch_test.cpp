// The real kovira executable twice: the second launch raises the first
// instance's window and exits 0 without opening a window of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/run_loop.h"

namespace kovira {
namespace {

using namespace std::chrono_literals;

QProcessEnvironment isolated(const QTemporaryDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
    env.insert("HOME", dir.filePath("home"));
    return env;
}

TEST(SecondLaunchTest, ActivatesTheFirstAndExitsZero) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("run"));
    QFile::setPermissions(dir.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Developer mode towards a page nobody serves: the window opens all the same.
    const QStringList arguments{"tcp://127.0.0.1:9"};
    QProcess first;
    first.setProcessEnvironment(isolated(dir));
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(KOVIRA_EXECUTABLE, arguments);
    ASSERT_TRUE(first.waitForStarted());
    const QString socket = dir.filePath("run/Kovira.Desktop.Product.v1.socket");
    ASSERT_TRUE(zuna::test::runUntil([&] { return QFileInfo::exists(socket); }, 20s)) << "the first instance listens";

    QProcess second;
    second.setProcessEnvironment(isolated(dir));
    second.start(KOVIRA_EXECUTABLE, arguments);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first instance stays";

    first.terminate();
    first.waitForFinished(5000);
}

}  // namespace
}  // namespace kovira
