#include "host/linux/main_window_host.h"

#include "app/startup/boot_host.h"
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
