#pragma once

#include <qcoro/qcorotask.h>

#include <QObject>

#include "startup/python_launch.h"
#include "zuna_backend.h"

namespace zuna {

struct StartupState;

// The production application without its window: starts the Python program
// when first mounted, turns a failed program into a boot-status message, and
// gives the session its options over the in-process bridge.
class ProdApp : public QObject {
    Q_OBJECT
public:
    explicit ProdApp(StartupState& state, ExitProcess exitProcess = terminateProcess,
                     QObject* parent = nullptr);

    // The first mount; later calls do nothing.
    void start();

    ZunaBackendOptions backendOptions() const;

private:
    QCoro::Task<void> run();

    StartupState& state_;
    PythonLaunch launch_;
    bool started_ = false;
};

}  // namespace zuna
