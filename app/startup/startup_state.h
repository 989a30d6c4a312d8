#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "startup/boot_status.h"
#include "transport/embedded_bridge.h"
#include "startup/environment_table.h"

namespace zuna {

class BridgeEndpoint;
class WindowManager;

// The start-up state of one engine instance (the main window's, or an order
// window's): filled by prepareApp and initBridges, read by the launch and by
// the application root.
struct StartupState {
    QStringList entryArguments;  // as the host passed them; the program's sys.argv
    QStringList args;            // a copy; prepareApp removes "--debug" from it
    std::shared_ptr<BootStatusObservable> bootStatus = std::make_shared<BootStatusObservable>();
    EnvironmentTable environmentVariables;
    QString pageUrl;
    QString assetsDir;
    QString appDir;  // production only
    QString consoleLogPath;
    std::shared_ptr<BridgeEndpoint> protocolEndpoint;
    std::shared_ptr<BridgeEndpoint> exitEndpoint;
    NestedBridgeProvider nestedBridgeProvider;
    // The window-management plug-in of the window the application runs in,
    // set by the host; none when there is no desktop window.
    std::shared_ptr<WindowManager> windowManager;
};

}  // namespace zuna
