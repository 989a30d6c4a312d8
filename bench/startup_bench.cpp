// Scripted start-up benchmark (not a test): prints figures, checks nothing.
//
//   startup_bench [runs]
//
// 1. Start-up: runs itself `runs` times as a fresh process over one
//    application archive; each child prepares the app (the first one unpacks
//    it), launches the program and registers a session, and reports the time
//    from its process start to the registration reply.
// 2. Bridge round trip: a small packet to a Python echo handler and back to
//    this loop, many times.
#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "pyhost/bridge.h"
#include "pyhost/program_runner.h"
#include "startup/boot_sequence.h"
#include "startup/prod_app.h"
#include "startup/startup_paths.h"
#include "startup/startup_state.h"
#include "support/run_loop.h"
#include "transport/byte_stream.h"
#include "zip_writer.h"
#include "zuna_backend.h"

namespace {

using namespace std::chrono;
using namespace zuna;

// The start stamp comes from the parent process, so the result assumes steady_clock ticks are
// nanoseconds and that both processes count from the same epoch.
double msSince(int64_t startNs) {
    return (steady_clock::now().time_since_epoch().count() - startNs) / 1e6;
}

// Every path sits under one root, so each child started over the same root finds whatever earlier
// runs left there.
StartupPaths pathsIn(const QString& root) {
    return {root + "/host/data", root + "/user/share", root + "/user/cache", root + "/tmp"};
}

// Zips the served test program together with the framework sources, which go under a "zuna/"
// prefix. The archive lands at assetsDir/app/app.zip.
void packArchive(const StartupPaths& paths) {
    const std::filesystem::path source(ZUNA_SOURCE_DIR);
    auto entries = pyhost::test::folderEntries(source / "tests/startup/programs/served", "");
    auto framework = pyhost::test::folderEntries(source / "python/zuna", "zuna/");
    entries.insert(entries.end(), framework.begin(), framework.end());
    QDir().mkpath(paths.assetsDir + "/app");
    pyhost::test::writeZip((paths.assetsDir + "/app/app.zip").toStdString(), entries);
}

// One start in this process: prints "times", then milliseconds from the
// process start to main(), of preparing, from the process start to the
// launch, and to the registration reply.
int child(const QString& root, int64_t startNs) {
    // Taken first, so it covers the process launch and the QCoreApplication built in main before
    // this call.
    const double mainMs = msSince(startNs);
    const StartupPaths paths = pathsIn(root);
    StartupState state;
    QElapsedTimer prepare;
    prepare.start();
    // waitFor runs the boot coroutine to completion before continuing. The prepare timer therefore
    // spans the whole preparation, including the unpacking on the first run.
    if (!QCoro::waitFor(boot(state, paths))) {
        std::fprintf(stderr, "boot failed: %s\n", state.bootStatus->value().message->c_str());
        return 1;
    }
    const double prepareMs = prepare.nsecsElapsed() / 1e6;
    QFile(paths.appSupportDir + "/data/serve").open(QIODevice::WriteOnly);  // serve at once
    ProdApp app(state, [](int) {});
    app.start();
    ZunaBackend session(app.backendOptions());
    session.updatePageSize({800, 600});
    session.onRouteUpdated("/");
    const double launchedMs = msSince(startNs);
    // On a 30 s timeout no "times" line is printed, and the parent reports the run as failed.
    if (!test::runUntil([&] { return !session.isLoading(); }, seconds(30))) return 1;
    std::printf("times %.1f %.1f %.1f %.1f\n", mainMs, prepareMs, launchedMs, msSince(startNs));
    std::fflush(stdout);
    // _Exit skips destructors and exit handlers. That is why stdout is flushed explicitly just
    // before it.
    std::_Exit(0);  // the program's thread runs on; nothing to tear down
}

struct StartTimes {
    double main = 0, prepare = 0, launched = 0, registered = 0;
};

void print(const char* label, const StartTimes& t) {
    std::printf(
        "%s: process start to main %.1f ms, prepare (unpack) %.1f ms, to launch %.1f ms, "
        "to registration reply %.1f ms\n",
        label, t.main, t.prepare, t.launched, t.registered);
}

// Runs children one after another over the same temporary root. The first run is printed on its
// own because it unpacks the archive; the rest are gathered for the medians.
void startUp(int runs) {
    QTemporaryDir dir;
    packArchive(pathsIn(dir.path()));
    std::vector<StartTimes> later;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        // Stamped just before the launch, so the child's "main" figure includes spawning the
        // process.
        const auto startNs = steady_clock::now().time_since_epoch().count();
        process.start(QCoreApplication::applicationFilePath(),
                      {"--child", dir.path(), QString::number(startNs)});
        process.waitForFinished(60000);
        StartTimes times;
        bool reported = false;
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Only a line with "times" and exactly four numbers is accepted; if several match, the
            // last one wins.
            if (fields.size() != 5 || fields[0] != "times") continue;
            times = {fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(),
                     fields[4].toDouble()};
            reported = true;
        }
        // Stops at the first failing run and prints that child's stderr.
        if (!reported) {
            std::printf("run %d failed: %s\n", i, process.readAllStandardError().constData());
            return;
        }
        if (i == 0) {
            print("first start", times);
        } else {
            later.push_back(times);
        }
    }
    // Picks the upper middle for even counts; with 5 later runs this is index 2. The list is never
    // empty, because main asks for at least 2 runs.
    const auto median = [&](double StartTimes::*field) {
        std::vector<double> values;
        for (const auto& t : later)
            values.push_back(t.*field);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const std::string label = "later starts, median of " + std::to_string(later.size());
    print(label.c_str(), {median(&StartTimes::main), median(&StartTimes::prepare),
                          median(&StartTimes::launched), median(&StartTimes::registered)});
}

// Starts a Python program from inline source whose handler sends each packet back on the same
// port. Each send waits for its echo before the next, so every sample is one isolated round trip.
void roundTrip(int packets) {
    auto endpoint = pyhost::createEndpoint();
    int received = 0;
    endpoint->messages().listen([&](const QByteArray&) { ++received; });
    const std::string echo = "import pyhost\npyhost.set_handler(" +
                             std::to_string(endpoint->port()) + ", lambda data: pyhost.send(" +
                             std::to_string(endpoint->port()) + ", data))\n";
    bool ready = false;
    pyhost::runProgram({"/nonexistent/bench.py", {}, echo, [&](auto) { ready = true; }});
    test::runUntil([&] { return ready; }, seconds(10));

    const QByteArray packet(16, 'x');
    std::vector<double> micros;
    for (int i = 0; i < packets; ++i) {
        const int before = received;
        const auto start = steady_clock::now();
        endpoint->send(packet);
        while (received == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        micros.push_back(duration<double, std::micro>(steady_clock::now() - start).count());
    }
    // Indexes by truncation. For 5000 samples, p50, p90 and p99 are elements 2500, 4500 and 4950.
    std::sort(micros.begin(), micros.end());
    std::printf(
        "bridge round trip of a %lld-byte packet (%d): p50 %.1f us, p90 %.1f us, p99 %.1f us\n",
        static_cast<long long>(packet.size()), packets, micros[micros.size() / 2],
        micros[micros.size() * 9 / 10], micros[micros.size() * 99 / 100]);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Child mode needs exactly three arguments after the program name: the flag, the root and the
    // start stamp.
    if (args.size() == 4 && args[1] == "--child") return child(args[2], args[3].toLongLong());
    // Defaults to 6 runs and never fewer than 2. A non-numeric argument converts to 0 and so
    // becomes 2.
    startUp(args.size() > 1 ? std::max(2, args[1].toInt()) : 6);
    roundTrip(5000);
    return 0;
}
