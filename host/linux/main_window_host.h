#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "app/startup/startup_paths.h"
#include "app/startup/startup_settings.h"
#include "host/core/order_window_registry.h"
#include "host/linux/order_windows.h"

namespace zuna {
class BootHost;
struct StartupState;
}  // namespace zuna

namespace kovira {

// The main window with the application in it, and the order windows the
// Python program opens through the exports, for as long as it exists.
class MainWindowHost {
public:
    MainWindowHost(zuna::StartupState& state, const zuna::StartupPaths& paths,
                   zuna::StartupSettings settings = zuna::generatedSettings());
    ~MainWindowHost();

    // Shows the window maximized and starts the application in it; once
    // drawn it is shown maximized again unless ZUNA_HIDE_WINDOW_ON_START is
    // set (to anything).
    void start();

    QQuickWindow& window() { return window_; }
    OrderWindowRegistry& registry() { return registry_; }
    zuna::BootHost& root() { return *root_; }

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    QtOrderWindowPlatform platform_;
    OrderWindowRegistry registry_;
    std::unique_ptr<zuna::BootHost> root_;
};

}  // namespace kovira
