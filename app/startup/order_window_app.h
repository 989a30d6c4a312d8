#pragma once

#include <qcoro/qcorotask.h>

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "startup/startup_paths.h"

class QQmlEngine;
class QQuickItem;

namespace zuna {

class BridgeEndpoint;
class WindowManager;
class ZunaApp;
class ZunaExtension;

// Tells the host the order window's bridge port and waits for its answer;
// throws std::exception with the host's error when it refuses.
using AnnounceReady = std::function<QCoro::Task<void>(int64_t port)>;

// The application in an order window: no preparation, no Python launch and
// no boot overlay. The program that already runs serves the window over a
// bridge endpoint of its own, whose port is announced to the host; once the
// host accepts on the program's behalf, the application root connects.
class OrderWindowApp : public QObject {
    Q_OBJECT
public:
    OrderWindowApp(StartupPaths paths, std::vector<std::shared_ptr<ZunaExtension>> extensions,
                   std::shared_ptr<WindowManager> windowManager, QQuickItem* parentItem, QQmlEngine& engine,
                   AnnounceReady announce, QObject* parent = nullptr);
    ~OrderWindowApp() override;

    void start();
    // The endpoint's port once started.
    int64_t port() const;
    ZunaApp* app() const { return app_.get(); }

private:
    QCoro::Task<void> run();

    StartupPaths paths_;
    std::vector<std::shared_ptr<ZunaExtension>> extensions_;
    std::shared_ptr<WindowManager> windowManager_;
    QQuickItem* parentItem_;
    QQmlEngine& engine_;
    AnnounceReady announce_;
    std::shared_ptr<BridgeEndpoint> endpoint_;
    std::unique_ptr<ZunaApp> app_;
};

}  // namespace zuna
