#pragma once

#include <QQuickWindow>

#include "app/startup/startup_paths.h"
#include "app/startup/startup_settings.h"
#include "host/core/order_window_registry.h"
#include "host/linux/client_window.h"
#include "host/linux/order_windows.h"

namespace zuna {
class BootHost;
struct StartupState;
}  // namespace zuna

namespace kovira {

// The product's main window: the client window titled "Kovira", and the
// order windows the Python program opens through the exports, for as long
// as it exists.
class MainWindowHost {
public:
    MainWindowHost(zuna::StartupState& state, const zuna::StartupPaths& paths,
                   zuna::StartupSettings settings = zuna::generatedSettings());
    ~MainWindowHost();

    // As ClientWindow::start.
    void start() { client_.start(); }

    QQuickWindow& window() { return client_.window(); }
    OrderWindowRegistry& registry() { return registry_; }
    zuna::BootHost& root() { return client_.root(); }

private:
    QtOrderWindowPlatform platform_;
    OrderWindowRegistry registry_;
    // Last, so that the application ends before the order-window registry.
    ClientWindow client_;
};

}  // namespace kovira
