/*
 * Sets up one client window: it gets a title and a size, the session gets a window manager that
 * drives it, and a boot host is built on its content item and engine. start then launches that
 * host and shows the window.
 */
#include "host/linux/client_window.h"

#include "app/services/qt_window_manager.h"
#include "app/startup/boot_host.h"
#include "app/startup/startup_state.h"

namespace kovira {

ClientWindow::ClientWindow(const QString& title, zuna::StartupState& state,
                           const zuna::StartupPaths& paths, zuna::StartupSettings settings) {
    window_.setTitle(title);
    window_.resize(1280, 800);
    // The window-management plug-in: the window service and the session's
    // window state read and drive this window through it.
    state.windowManager = std::make_shared<zuna::QtWindowManager>(&window_);
    root_ = std::make_unique<zuna::BootHost>(state, paths, window_.contentItem(), engine_,
                                             std::move(settings));
}

ClientWindow::~ClientWindow() = default;

void ClientWindow::start() {
    root_->start();
    window_.showMaximized();
    // Read on each start; when set, only the first showMaximized applies and the repeat after the
    // first swapped frame is skipped.
    const bool hideOnStart = qEnvironmentVariableIsSet("ZUNA_HIDE_WINDOW_ON_START");
    QObject::connect(
        &window_, &QQuickWindow::frameSwapped, &window_,
        [this, hideOnStart] {
            if (!hideOnStart) window_.showMaximized();
        },
        Qt::SingleShotConnection);
}

}  // namespace kovira
