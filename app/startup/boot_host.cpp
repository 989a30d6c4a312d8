/*
 * Drives one window's start-up. start() initializes every configured extension, installs the
 * deep-link bootstrap and puts the boot overlay up. It then leaves the rest to the run coroutine,
 * which awaits boot() and builds the ZunaApp only if preparation succeeded and the host still
 * exists. The app's options depend on whether arguments remain after preparation. The overlay, the
 * production launcher and the app are owned here.
 */
#include "startup/boot_host.h"

#include <QPointer>

#include "controls/core/zuna_extension.h"
#include "routing/deep_link_bootstrap.h"
#include "startup/boot_overlay.h"
#include "startup/boot_sequence.h"
#include "startup/prod_app.h"
#include "startup/startup_state.h"
#include "zuna_app.h"

namespace zuna {

BootHost::BootHost(StartupState& state, StartupPaths paths, QQuickItem* parentItem, QQmlEngine& engine,
                   StartupSettings settings, QObject* parent)
    : QObject(parent),
      state_(state),
      paths_(std::move(paths)),
      parentItem_(parentItem),
      engine_(engine),
      settings_(std::move(settings)),
      deepLinks_(std::make_shared<DeepLinkBootstrap>()) {}

// The overlay is released first, then the application, then the production launcher, before the
// remaining members go in their default order.
BootHost::~BootHost() {
    overlay_.reset();
    app_.reset();
    prodApp_.reset();
}

void BootHost::start() {
    // Once for the application, before the first UI is shown.
    for (const auto& extension : settings_.extensions) extension->initialize();
    deepLinks_->install();
    overlay_ = std::make_unique<BootOverlay>(settings_.extensions, settings_.bootScreenOptions, state_.bootStatus,
                                             engine_, parentItem_, state_.windowManager);
    // start() does not wait for run(); the application is built later, once preparation finishes.
    run();
}

QCoro::Task<void> BootHost::run() {
    // The QPointer notices if the host is destroyed while boot() is pending, so nothing after the
    // await touches a dead object.
    QPointer<BootHost> self(this);
    const bool ready = co_await boot(state_, paths_);
    if (!self || !ready) co_return;
    ZunaBackendOptions options;
    // Arguments left after prepareApp removed "--debug" mean developer mode, where the options
    // come straight from the state. Otherwise ProdApp launches the Python program and supplies the
    // options, plus the nested bridge provider that initBridges stored.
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
    // These four are set in both modes.
    options.bootScreenOptions = settings_.bootScreenOptions;
    options.extensions = settings_.extensions;
    options.windowManager = state_.windowManager;
    options.deepLinks = deepLinks_;
    app_ = std::make_unique<ZunaApp>(std::move(options), parentItem_, engine_);
}

}  // namespace zuna
