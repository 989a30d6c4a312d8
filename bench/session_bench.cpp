// Session figures against the real Python framework on this machine:
// round-trip latency from a client event to the applied patch, and how many
// small patch messages per second the client applies, over TCP and a
// Unix-domain socket.
//
//   session_bench [--rounds N] [--patches N]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/python_program.h"
#include "support/run_loop.h"
#include "support/tree_search.h"
#include "zuna_backend.h"

namespace {

using zuna::ControlPtr;
using zuna::Value;
using zuna::test::PythonProgram;
using zuna::test::findByKey;
using zuna::test::runUntil;


// Takes the values by copy, sorts them and picks the rounded rank. For 2000 values at p 0.99, the
// index is 0.99 × 1999 + 0.5 = 1979.51, which truncates to 1979. The min keeps the index in range
// at p 1.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

// Starts the ping-pong program on the given transport and opens a session to its page. Returns
// false if the program or its page does not appear; otherwise returns whether every burst patch
// was applied within the time limit.
bool measure(const char* name, PythonProgram::Transport transport, const QString& address,
             int rounds, int patches) {
    PythonProgram program(PythonProgram::repositoryPath("bench/programs/pingpong.py"), transport,
                          address);
    if (!program.start()) {
        std::fprintf(stderr, "session_bench: the Python program did not start:\n%s\n",
                     program.output().toUtf8().constData());
        return false;
    }
    zuna::ZunaBackendOptions options;
    options.pageUri = program.pageUrl();
    zuna::ZunaBackend session(std::move(options));
    session.updatePageSize({800, 600});
    session.onRouteUpdated("/");
    ControlPtr pong, ping, blast;
    // The controls are searched again on each poll, because earlier polls may see no page or a
    // page without all three keyed controls.
    const bool ready = runUntil(
        [&] {
            pong = findByKey(Value(session.page()), "pong");
            ping = findByKey(Value(session.page()), "ping");
            blast = findByKey(Value(session.page()), "blast");
            return !session.isLoading() && pong && ping && blast;
        },
        std::chrono::seconds(15));
    if (!ready) {
        std::fprintf(stderr, "session_bench: no page from the Python program\n");
        return false;
    }

    // Latency: click, then wait for the patch that answers it.
    int applied = 0;
    // Every update applied to the pong control bumps the count that both measurements wait on.
    pong->addListener([&] { ++applied; });
    std::vector<double> latencies;
    latencies.reserve(rounds);
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        const int before = applied;
        timer.start();
        ping->triggerEvent("click", Value(i));
        // Blocks in the event loop until the answering patch is applied. Each latency therefore
        // covers the send, the Python handler, the patch's arrival and its application.
        while (applied == before) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        latencies.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // Throughput: from the first applied patch of the burst to the last.
    const int start = applied;
    blast->triggerEvent("click", Value(patches));
    // The timer starts only after the first patch of the burst lands, so the Python side's
    // start-up time is excluded. For that reason the count is taken from the first patch: a
    // complete burst of 200000 counts 199999.
    runUntil([&] { return applied > start; }, std::chrono::seconds(15));
    timer.start();
    const int first = applied;
    // If the 60 s limit is reached, the figures are still printed, but the final check returns
    // false.
    runUntil([&] { return applied - start >= patches; }, std::chrono::seconds(60));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const int counted = applied - first;

    std::printf("%-12s latency p50 %.3f ms, p99 %.3f ms (%d round trips; targets <= 0.3 ms, <= 2 ms)\n",
                name, percentile(latencies, 0.50), percentile(latencies, 0.99), rounds);
    std::printf("%-12s applied %.0f patches/s (%d patch messages; target >= 100000/s)\n", name,
                counted / seconds, counted);
    return applied - start >= patches;
}

}  // namespace

// Flags are read in pairs; a last flag with no value is ignored. atoi gives 0 for text that is not
// a number.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int rounds = 2000, patches = 200000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--rounds")) rounds = std::atoi(argv[i + 1]);
        if (!std::strcmp(argv[i], "--patches")) patches = std::atoi(argv[i + 1]);
    }
    QTemporaryDir dir;
    bool ok = measure("tcp", PythonProgram::Transport::tcp, "127.0.0.1:0", rounds, patches);
    // measure runs before the && so the Unix-socket run happens even when TCP failed. The socket
    // file lives in the temporary directory, which is removed at the end of main.
    ok = measure("unix socket", PythonProgram::Transport::uds, dir.filePath("bench.sock"), rounds,
                 patches) && ok;
    return ok ? 0 : 1;
}
