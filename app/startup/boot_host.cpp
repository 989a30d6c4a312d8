#include "startup/boot_host.h"

#include <QPointer>

#include "startup/boot_sequence.h"
#include "startup/prod_app.h"
#include "startup/startup_state.h"
#include "zuna_app.h"

namespace zuna {

BootHost::BootHost(StartupState& state, StartupPaths paths, QQuickItem* parentItem, QQmlEngine& engine,
                   QObject* parent)
    : QObject(parent), state_(state), paths_(std::move(paths)), parentItem_(parentItem), engine_(engine) {}

BootHost::~BootHost() {
    app_.reset();
    prodApp_.reset();
}

void BootHost::start() {
    run();
}

QCoro::Task<void> BootHost::run() {
    QPointer<BootHost> self(this);
    const bool ready = co_await boot(state_, paths_);
    if (!self || !ready) co_return;
    ZunaBackendOptions options;
    if (!state_.args.isEmpty()) {
        options.pageUri = state_.pageUrl;
        options.assetsDir = state_.assetsDir;
        options.bootScreenName = "kovira";
        options.bootStatus = state_.bootStatus;
    } else {
        prodApp_ = std::make_unique<ProdApp>(state_);
        prodApp_->start();
        options = prodApp_->backendOptions();
        options.nestedBridges = state_.nestedBridgeProvider;
    }
    options.windowManager = state_.windowManager;
    app_ = std::make_unique<ZunaApp>(std::move(options), parentItem_, engine_);
}

}  // namespace zuna
