#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include "pyhost/interpreter.h"

namespace zuna::test {

// A launch needs a process whose interpreter has not started yet (CTest runs
// every test in a process of its own anyway). When this process already has
// one, the current test runs again in a child process and its outcome is
// checked here; true means "done, return".
inline bool ranInFreshProcess() {
    if (!pyhost::isInitialized()) return false;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    // The earlier launch made its data directory current, and it is gone.
    child.setWorkingDirectory(QDir::tempPath());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    const bool finished = child.waitForFinished(120000);
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << "child: " << child.errorString().toStdString() << ", exit " << child.exitCode() << "\n"
        << child.readAll().toStdString();
    return true;
}

}  // namespace zuna::test
