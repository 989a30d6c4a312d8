#pragma once

#include <QObject>
#include <QWindow>
#include <memory>
#include <mutex>
#include <set>

#include "app/startup/startup_paths.h"
#include "host/core/order_window_registry.h"

namespace kovira {

// Order windows as Qt Quick windows of their own, each with its own QML
// engine and application, on the main thread. Window handles are the
// windows' native ids.
class QtOrderWindowPlatform final : public OrderWindowPlatform {
public:
    explicit QtOrderWindowPlatform(zuna::StartupPaths paths);
    ~QtOrderWindowPlatform() override;

    // The registry this platform works for; set once, before any command.
    void setRegistry(OrderWindowRegistry& registry) { registry_ = &registry; }

    // The main window, registered under id 0 until it is destroyed.
    void registerMainWindow(QWindow& window);
    void unregisterMainWindow();

    bool postDrainMessage(WindowHandle target) override;
    bool windowExists(WindowHandle window) override;
    std::unique_ptr<OrderWindow> openOrderWindow(int64_t id) override;

    // Kept for windowExists, which may be asked from any thread.
    WindowHandle remember(QWindow& window);
    void forget(WindowHandle handle);

private:
    zuna::StartupPaths paths_;
    OrderWindowRegistry* registry_ = nullptr;
    QObject mainThread_;  // drains the queue on the main thread
    std::mutex mutex_;
    std::set<WindowHandle> windows_;
    WindowHandle mainWindow_ = 0;
};

}  // namespace kovira
