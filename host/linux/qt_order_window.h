#pragma once

#include <QObject>
#include <memory>

#include "app/startup/startup_paths.h"
#include "host/core/order_window_registry.h"

class QQmlEngine;
class QQuickWindow;

namespace zuna {
class OrderWindowApp;
}

namespace kovira {

class QtOrderWindowPlatform;

// One order window: a hidden Qt Quick window titled "Kovira" at (30, 30),
// 1120 × 800, with its own engine running the order-window application,
// which announces its bridge port on the window's channel. Registered while
// it exists; closing it by the user destroys it.
class QtOrderWindow final : public QObject, public OrderWindow {
    Q_OBJECT
public:
    QtOrderWindow(int64_t id, OrderWindowRegistry& registry, QtOrderWindowPlatform& platform,
                  const zuna::StartupPaths& paths);
    ~QtOrderWindow() override;

    void present() override;
    void focus() override;
    void destroy() override;

    QQuickWindow& window() const { return *window_; }
    zuna::OrderWindowApp& app() const { return *app_; }

private:
    int64_t id_;
    OrderWindowRegistry& registry_;
    QtOrderWindowPlatform& platform_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<zuna::OrderWindowApp> app_;
    WindowHandle handle_ = 0;
    bool destroyed_ = false;
};

}  // namespace kovira
