#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <memory>

#include "app/startup/startup_paths.h"
#include "app/startup/startup_settings.h"

namespace zuna {
class BootHost;
struct StartupState;
}  // namespace zuna

namespace kovira {

// One window with the Zuna client in it: its own QML engine and the
// application root, which connects to the page address of the state's
// arguments or, without arguments, starts the packaged program. What the
// product adds around it (single instance, order windows) is its owner's.
class ClientWindow {
public:
    ClientWindow(const QString& title, zuna::StartupState& state, const zuna::StartupPaths& paths,
                 zuna::StartupSettings settings = zuna::generatedSettings());
    ~ClientWindow();

    // Shows the window maximized and starts the application in it; once
    // drawn it is shown maximized again unless ZUNA_HIDE_WINDOW_ON_START is
    // set (to anything).
    void start();

    QQuickWindow& window() { return window_; }
    zuna::BootHost& root() { return *root_; }

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    // Last, so that the application ends before the window and engine it lives in.
    std::unique_ptr<zuna::BootHost> root_;
};

}  // namespace kovira
