#include "host/linux/main_window_host.h"

#include "app/services/qt_window_manager.h"
#include "app/startup/boot_host.h"
#include "app/startup/startup_state.h"
#include "host/core/order_window_exports.h"

namespace kovira {

MainWindowHost::MainWindowHost(zuna::StartupState& state, const zuna::StartupPaths& paths,
                               zuna::StartupSettings settings)
    : platform_(paths), registry_(platform_) {
    window_.setTitle(QStringLiteral("Kovira"));
    window_.resize(1280, 800);
    platform_.setRegistry(registry_);
    platform_.registerMainWindow(window_);
    setExportedRegistry(&registry_);
    // The window-management plug-in: the window service and the session's
    // window state read and drive this window through it.
    state.windowManager = std::make_shared<zuna::QtWindowManager>(&window_);
    root_ = std::make_unique<zuna::BootHost>(state, paths, window_.contentItem(), engine_, std::move(settings));
}

MainWindowHost::~MainWindowHost() {
    // The mechanism ends with the main window: exports answer 0 from here on.
    setExportedRegistry(nullptr);
    platform_.unregisterMainWindow();
    root_.reset();
}

void MainWindowHost::start() {
    root_->start();
    window_.showMaximized();
    const bool hideOnStart = qEnvironmentVariableIsSet("ZUNA_HIDE_WINDOW_ON_START");
    QObject::connect(
        &window_, &QQuickWindow::frameSwapped, &window_,
        [this, hideOnStart] {
            if (!hideOnStart) window_.showMaximized();
        },
        Qt::SingleShotConnection);
}

}  // namespace kovira
