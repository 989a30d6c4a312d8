/*
 * Runs the packaged Python program in production mode and reports its end on the boot status.
 * start() begins run() only once. run() awaits the launcher, and when the program ends or fails it
 * sets startingUp with the returned log, a fixed text or the error. backendOptions builds the
 * ZunaApp options from the state.
 */
#include "startup/prod_app.h"

#include <QPointer>
#include <exception>

#include "startup/bridges.h"
#include "startup/startup_state.h"

namespace zuna {

ProdApp::ProdApp(StartupState& state, ExitProcess exitProcess, QObject* parent)
    : QObject(parent), state_(state), launch_(state, std::move(exitProcess)) {}

void ProdApp::start() {
    // started_ makes repeated calls do nothing.
    if (started_) return;
    started_ = true;
    run();  // runs on by itself; its outcome lands on the boot status
}

QCoro::Task<void> ProdApp::run() {
    QPointer<ProdApp> self(this);
    // The boot status outlives this element if it is unmounted meanwhile.
    const std::shared_ptr<BootStatusObservable> bootStatus = state_.bootStatus;
    std::optional<std::string> message;
    try {
        const std::optional<QString> log = co_await launch_.runPythonApp(state_.entryArguments);
        // A returned log becomes the message; no log gives the fixed text.
        message = log ? log->toStdString() : "The app exited unexpectedly.";
    } catch (const LaunchAbandoned&) {
        // An abandoned launch leaves the boot status untouched.
        co_return;
    } catch (const std::exception& e) {
        message = e.what();
    }
    // The status is set only while this ProdApp still exists.
    if (self) bootStatus->set({BootStage::startingUp, message, false});
}

ZunaBackendOptions ProdApp::backendOptions() const {
    ZunaBackendOptions options;
    options.pageUri = state_.pageUrl;
    options.assetsDir = state_.assetsDir;
    options.bootScreenName = "kovira";
    options.bootStatus = state_.bootStatus;
    options.forcePyodide = false;
    // Without a protocol endpoint the channel builder is left at its default.
    if (state_.protocolEndpoint)
        options.channelBuilder = bridgeChannelBuilder(state_.protocolEndpoint);
    options.dataChannelFactory = bridgeDataChannelFactory();
    return options;
}

}  // namespace zuna
