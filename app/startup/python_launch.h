#pragma once

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "startup/loop_mailbox.h"

namespace zuna {

class EnvironmentTable;
struct StartupState;

// Thrown to a coroutine still waiting for its program when the PythonLaunch
// goes away (the element was unmounted); it ends quietly.
class LaunchAbandoned : public std::exception {
public:
    const char* what() const noexcept override { return "The launch was abandoned"; }
};

// Ends the host process with the Python program's exit code.
using ExitProcess = std::function<void(int code)>;

// The production action: flushes the standard streams and ends the process
// at once. Not std::exit: the program's threads are still running, and
// static destructors must not pull things away from under them.
void terminateProcess(int code);

// The exit code in the text the program sent on the exit endpoint: a decimal
// integer, optionally signed, with blanks around; anything else counts as 0.
int exitCodeFromText(const QByteArray& text);

// Launches the Python program with the launch script and handles its exit
// code from the exit endpoint: 100 yields the console log's text, any other
// code ends the process through `exitProcess`.
class PythonLaunch : public QObject {
    Q_OBJECT
public:
    PythonLaunch(StartupState& state, ExitProcess exitProcess = terminateProcess,
                 QObject* parent = nullptr);
    ~PythonLaunch() override;

    // Never completes when the interpreter already runs in this process
    // (the engine restarted, the program lives on): there is nothing to
    // launch. Throws LaunchAbandoned when this object goes first.
    QCoro::Task<std::optional<QString>> runPythonApp(QStringList arguments);

    // Yields the console log after exit code 100, or nothing when the
    // program ended without telling its code. Throws when the launch itself
    // failed (the interpreter or the launch script could not start), and
    // LaunchAbandoned when this object goes first.
    QCoro::Task<std::optional<QString>> runPython(QString appDir, QStringList arguments,
                                                  EnvironmentTable& environment,
                                                  QString consoleLogPath);

    struct Launch;  // one launch's state; internal

private:
    std::shared_ptr<Launch> newLaunch();
    QCoro::Task<std::optional<QString>> finish(std::shared_ptr<Launch> launch);
    void onExitSignal(const std::shared_ptr<Launch>& launch);
    void onProgramFinished(const std::shared_ptr<Launch>& launch, std::optional<std::string> error);

    StartupState& state_;
    ExitProcess exitProcess_;
    LoopMailbox mailbox_;
    std::vector<std::weak_ptr<Launch>> launches_;
};

}  // namespace zuna
