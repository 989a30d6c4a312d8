#include "host/linux/main_window_host.h"

#include "host/core/order_window_exports.h"

namespace kovira {

MainWindowHost::MainWindowHost(zuna::StartupState& state, const zuna::StartupPaths& paths,
                               zuna::StartupSettings settings)
    : platform_(paths),
      registry_(platform_),
      client_(QStringLiteral("Kovira"), state, paths, std::move(settings)) {
    platform_.setRegistry(registry_);
    platform_.registerMainWindow(client_.window());
    setExportedRegistry(&registry_);
}

MainWindowHost::~MainWindowHost() {
    // The mechanism ends with the main window: exports answer 0 from here on.
    setExportedRegistry(nullptr);
    platform_.unregisterMainWindow();
}

}  // namespace kovira
