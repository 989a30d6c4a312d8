/*
 * Runs the embedded Python program and turns how it ended into a coroutine result. Each launch is
 * a shared Launch record held by three parties: the exit-endpoint listeners, the runner's
 * completion callback and the waiting finish coroutine. PythonLaunch keeps only weak references to
 * these records, so its destructor can wake any launch that is still waiting. Whichever of the
 * exit signal and the runner's report is handled first sets `ended` and completes `done`; the
 * other only stops listening. Exit code 100 yields the console log, any other code goes to
 * exitProcess_, and a runner error is rethrown from finish.
 */
#include "startup/python_launch.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "pyhost/host_executable.h"
#include "pyhost/interpreter.h"
#include "pyhost/program_runner.h"
#include "startup/completion.h"
#include "startup/launch_script.h"
#include "startup/startup_state.h"
#include "transport/bridge_endpoint.h"
#include "transport/byte_stream.h"
#include "utils/debug_log.h"

namespace zuna {

// One launch: its result and what it listens to.
struct PythonLaunch::Launch {
    QString consoleLogPath;
    std::shared_ptr<BridgeEndpoint> exitEndpoint;
    // Empty once listening has stopped; stopListening checks it so the stream is never cancelled
    // twice.
    std::optional<ByteStream::Subscription> exitSubscription;
    QByteArray exitText;
    bool ended = false;  // the exit code or the runner's report was handled
    // Completed by whichever handler ends the launch first, or by the destructor.
    Completion done;
    // Set only by the destructor; finish turns it into LaunchAbandoned.
    bool abandoned = false;
    // The console log's text after exit code 100; stays empty when the runner's report arrives
    // first.
    std::optional<QString> result;
    std::optional<QString> launchError;
};

// The text is decoded as Latin-1 and trimmed, so " 100\n" gives 100; empty or non-numeric text
// such as "abc", or a number beyond int range, fails toInt and gives 0.
int exitCodeFromText(const QByteArray& text) {
    bool parsed = false;
    const int code = QString::fromLatin1(text).trimmed().toInt(&parsed, 10);
    return parsed ? code : 0;
}

namespace {

// Also breaks the cycle launch -> endpoint -> listener -> launch.
void stopListening(PythonLaunch::Launch& launch) {
    // Returns early when listening already stopped, e.g. after onDone reset the subscription
    // itself or when a second handler runs.
    if (!launch.exitSubscription) return;
    launch.exitEndpoint->messages().cancel(*launch.exitSubscription);
    launch.exitSubscription.reset();
}

}  // namespace

void terminateProcess(int code) {
    // std::_Exit does not flush stdio buffers, so buffered output would otherwise be lost.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

PythonLaunch::PythonLaunch(StartupState& state, ExitProcess exitProcess, QObject* parent)
    : QObject(parent), state_(state), exitProcess_(std::move(exitProcess)) {}

PythonLaunch::~PythonLaunch() {
    // Waiting coroutines end now rather than linger, frames and all.
    for (const auto& weak : launches_) {
        // Only launches still alive are woken; expired ones already finished.
        if (const auto launch = weak.lock()) {
            stopListening(*launch);
            // Set before complete so that the resumed finish sees it and throws LaunchAbandoned.
            launch->abandoned = true;
            launch->done.complete();
        }
    }
}

std::shared_ptr<PythonLaunch::Launch> PythonLaunch::newLaunch() {
    // Prunes expired entries so the list does not grow with every launch.
    std::erase_if(launches_, [](const auto& weak) { return weak.expired(); });
    auto launch = std::make_shared<Launch>();
    launches_.push_back(launch);
    return launch;
}

QCoro::Task<std::optional<QString>> PythonLaunch::finish(std::shared_ptr<Launch> launch) {
    co_await launch->done;
    // Abandonment is checked first, so a destroyed owner wins over any stored error or result.
    if (launch->abandoned) throw LaunchAbandoned();
    if (launch->launchError) throw std::runtime_error(launch->launchError->toStdString());
    co_return launch->result;
}

QCoro::Task<std::optional<QString>> PythonLaunch::runPythonApp(QStringList arguments) {
    // In this case only the destructor can complete the fresh launch, so the caller waits until
    // the PythonLaunch is destroyed and then gets LaunchAbandoned.
    if (pyhost::isInitialized()) {
        debugLog("Python is already initialized: the app is not launched again");
        co_return co_await finish(newLaunch());  // nothing will complete it
    }
    co_return co_await runPython(state_.appDir, std::move(arguments), state_.environmentVariables,
                                 state_.consoleLogPath);
}

QCoro::Task<std::optional<QString>> PythonLaunch::runPython(QString appDir, QStringList arguments,
                                                            EnvironmentTable& environment,
                                                            QString consoleLogPath) {
    const QString script =
        launchScript({consoleLogPath, "main", arguments,
                      QString::fromStdString(pyhost::hostExecutable().string())});

    const std::shared_ptr<Launch> launch = newLaunch();
    launch->consoleLogPath = consoleLogPath;
    launch->exitEndpoint = state_.exitEndpoint;
    if (!launch->exitEndpoint) throw std::runtime_error("The exit bridge endpoint does not exist");
    // Errors do not cancel the subscription; the handler does.
    QPointer<PythonLaunch> self(this);
    // Each handler holds the launch by shared_ptr and the owner through a QPointer, so a destroyed
    // PythonLaunch skips the call. The first data message already ends listening, so the code is
    // read from that message alone.
    launch->exitSubscription = launch->exitEndpoint->messages().listen(
        [self, launch](const QByteArray& bytes) {
            launch->exitText += bytes;
            if (self) self->onExitSignal(launch);
        },
        [self, launch](const QString& error) {
            debugLog("Exit bridge error: " + error.toStdString());
            if (self) self->onExitSignal(launch);
        },
        [self, launch] {
            launch->exitSubscription.reset();  // the stream forgets its listeners itself
            if (self) self->onExitSignal(launch);
        });

    const QDir dir(appDir);
    // main.py runs only when it exists and no main.pyc lies beside it; otherwise the path is
    // main.pyc, even if neither exists.
    const QString program = dir.filePath(QFile::exists(dir.filePath("main.py")) &&
                                                 !QFile::exists(dir.filePath("main.pyc"))
                                             ? "main.py"
                                             : "main.pyc");
    pyhost::runProgram({program.toStdString(), environment.toStdMap(), script.toStdString(),
                        [post = mailbox_.poster(), self, launch](std::optional<std::string> error) {
                            // Handled on this loop, after any exit code the
                            // program sent before it ended.
                            post([self, launch, error = std::move(error)] {
                                if (self) self->onProgramFinished(launch, error);
                            });
                        }});

    co_return co_await finish(launch);
}

void PythonLaunch::onExitSignal(const std::shared_ptr<Launch>& launch) {
    // Listening stops before the guard, so a late exit message after the runner's report still
    // frees the subscription.
    stopListening(*launch);
    if (launch->ended) return;
    launch->ended = true;

    const int code = exitCodeFromText(launch->exitText);
    // Only 100 yields a result; e.g. 0 or 1 go to exitProcess_, which by default never returns.
    // When a substitute returns, done stays uncompleted and finish keeps waiting.
    if (code != 100) {
        exitProcess_(code);
        return;
    }
    QFile log(launch->consoleLogPath);
    // An unreadable log gives an empty string, not an empty optional.
    launch->result = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    launch->done.complete();
}

void PythonLaunch::onProgramFinished(const std::shared_ptr<Launch>& launch,
                                     std::optional<std::string> error) {
    stopListening(*launch);  // a program that ended sends nothing more
    if (launch->ended) return;
    launch->ended = true;
    // Without an error, result stays empty and finish yields no value.
    if (error) launch->launchError = QString::fromStdString(*error);
    launch->done.complete();
}

}  // namespace zuna
