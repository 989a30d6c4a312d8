/*
 * Prepares a client before the Python program runs. prepareApp branches on the arguments left
 * after "--debug" is removed. Developer mode reads positional arguments. Production mode unpacks
 * the archive on a worker thread through unpackApp, then creates the directories and fills the
 * environment table in order. Failures are thrown as std::runtime_error with text meant for the
 * boot screen.
 */
#include "startup/prepare_app.h"

#include <qcoro/qcorofuture.h>

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>
#include <stdexcept>

#include "pyhost/app_archive.h"
#include "services/desktop_window.h"
#include "startup/bridges.h"
#include "startup/startup_paths.h"
#include "startup/startup_state.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {

struct Unpacked {
    QString appDir;
    QString error;
};

// Runs on a worker thread. Exceptions are turned into an error string so they cross the future;
// unpackApp rethrows them on the loop.
Unpacked unpackNow(const std::string& assetsDir, const std::string& targetDir) {
    try {
        return {QString::fromStdString(pyhost::prepareApp(assetsDir, targetDir).string()), {}};
    } catch (const std::exception& e) {
        return {{}, QString::fromStdString(e.what())};
    }
}

}  // namespace

// Unpacking the first start's archive takes a while: not on the UI loop.
QCoro::Task<QString> unpackApp(const StartupPaths& paths) {
    // Made before the co_await: GCC 12 mishandles temporaries inside it.
    QFuture<Unpacked> future =
        QtConcurrent::run(&unpackNow, paths.assetsDir.toStdString(),
                          QDir(paths.appSupportDir).filePath("app").toStdString());
    const Unpacked unpacked = co_await future;
    // An empty error string means the unpacking succeeded.
    if (!unpacked.error.isEmpty()) throw std::runtime_error(unpacked.error.toStdString());
    co_return unpacked.appDir;
}

namespace {

void writePidFile(const QString& path) {
    QFile file(path);
    // Writes this process's PID as decimal text over any earlier content; failing to open or write
    // throws with Qt's error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QByteArray::number(QCoreApplication::applicationPid())) < 0) {
        throw std::runtime_error("Cannot write the PID file " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
}

void prepareDeveloperMode(StartupState& state) {
    debugLog("Zuna app is running in Developer mode");
    // The caller only gets here with at least one argument, so args[0], the page URL, exists.
    state.pageUrl = state.args[0];
    // With two arguments only the PID file is written; the assets directory needs a third.
    if (state.args.size() >= 2) {
        debugLog("PID file: " + state.args[1].toStdString());
        writePidFile(state.args[1]);
    }
    if (state.args.size() >= 3) {
        state.assetsDir = state.args[2];
        debugLog("Assets directory: " + state.assetsDir.toStdString());
    }
}

QCoro::Task<void> prepareProductionMode(StartupState& state, const StartupPaths& paths) {
    // Unpacking comes first because the assets directory is derived from the app directory.
    state.appDir = co_await unpackApp(paths);
    state.assetsDir = QDir(state.appDir).filePath("assets");

    const QString dataDir = QDir(paths.appSupportDir).filePath("data");
    // The data directory becomes the process's working directory; failing to create it or to
    // switch to it throws.
    if (!QDir().mkpath(dataDir) || !QDir::setCurrent(dataDir)) {
        throw std::runtime_error("Cannot create the data directory " + dataDir.toStdString());
    }
    EnvironmentTable& env = state.environmentVariables;
    // putIfAbsent keeps any value already in the process environment.
    env.putIfAbsent("ZUNA_APP_STORAGE_DATA", dataDir);
    env.putIfAbsent("ZUNA_APP_STORAGE_CACHE", paths.cacheDir);
    env.putIfAbsent("ZUNA_APP_STORAGE_TEMP", paths.tempDir);

    // The cache directory must exist before the console log path inside it is handed out.
    if (!QDir().mkpath(paths.cacheDir)) {
        throw std::runtime_error("Cannot create the cache directory " +
                                 paths.cacheDir.toStdString());
    }
    state.consoleLogPath = QDir(paths.cacheDir).filePath("console.log");
    env.putIfAbsent("ZUNA_APP_CONSOLE", state.consoleLogPath);
    env.putIfAbsent("ZUNA_PLATFORM", "linux");
    // Bridges are created last, and their inproc URL becomes the page URL.
    state.pageUrl = initBridges(state);
}

}  // namespace

QCoro::Task<void> prepareApp(StartupState& state, const StartupPaths& paths) {
    // Only the first "--debug" is removed; any further one stays among the arguments.
    const qsizetype debug = state.args.indexOf("--debug");
    if (debug >= 0) state.args.removeAt(debug);
    DebugLog::setEnabled(debug >= 0);
    // Start-up never shows or focuses the window itself: the host created it
    // as it should be until the Python program's window properties say otherwise.
    co_await setupDesktop(state.windowManager.get(), true);

    if (!state.args.isEmpty()) {
        prepareDeveloperMode(state);
    } else {
        co_await prepareProductionMode(state, paths);
    }
    // Known in production mode and in developer mode with a third argument; otherwise nothing is
    // added.
    if (!state.assetsDir.isEmpty()) {
        state.environmentVariables.putIfAbsent("ZUNA_ASSETS_DIR", state.assetsDir);
    }
}

}  // namespace zuna
