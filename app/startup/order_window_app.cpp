/*
 * Connects an order window to the Python program that is already running. start() initializes each
 * extension and creates a bridge endpoint. run() then announces the port, unpacks the app archive
 * for its assets, and builds the ZunaApp over that same endpoint. If the announcement or the
 * unpacking throws, run() ends with only a debug log line and no app.
 */
#include "startup/order_window_app.h"

#include <QDir>
#include <QPointer>
#include <exception>

#include "controls/core/zuna_extension.h"
#include "pyhost/bridge.h"
#include "startup/bridges.h"
#include "startup/prepare_app.h"
#include "transport/bridge_endpoint.h"
#include "utils/debug_log.h"
#include "zuna_app.h"

namespace zuna {

OrderWindowApp::OrderWindowApp(StartupPaths paths, std::vector<std::shared_ptr<ZunaExtension>> extensions,
                               std::shared_ptr<WindowManager> windowManager, QQuickItem* parentItem,
                               QQmlEngine& engine, AnnounceReady announce, QObject* parent)
    : QObject(parent),
      paths_(std::move(paths)),
      extensions_(std::move(extensions)),
      windowManager_(std::move(windowManager)),
      parentItem_(parentItem),
      engine_(engine),
      announce_(std::move(announce)) {}

OrderWindowApp::~OrderWindowApp() {
    // The application is released before the endpoint and the other members.
    app_.reset();
}

int64_t OrderWindowApp::port() const {
    // 0 until start() creates the endpoint.
    return endpoint_ ? endpoint_->port() : 0;
}

void OrderWindowApp::start() {
    for (const auto& extension : extensions_) extension->initialize();
    endpoint_ = pyhost::createEndpoint();
    // run() is not awaited; start() returns while the announcement is pending.
    run();
}

QCoro::Task<void> OrderWindowApp::run() {
    // The QPointer is checked after each suspension, because the window may be destroyed while the
    // host answers or while unpacking runs.
    QPointer<OrderWindowApp> self(this);
    const int64_t port = endpoint_->port();
    const QString pageUrl = "inproc://" + QString::number(port);
    QString appDir;
    try {
        // Tasks made before the co_await: GCC 12 mishandles temporaries inside it.
        QCoro::Task<void> announced = announce_(port);
        co_await announced;
        if (!self) co_return;
        QCoro::Task<QString> unpacked = unpackApp(paths_);
        appDir = co_await unpacked;
    } catch (const std::exception& e) {
        // Refused or unprepared: the window stays empty and the host decides its fate.
        if (self) debugLog("Order window on " + pageUrl.toStdString() + " not started: " + e.what());
        co_return;
    }
    if (!self) co_return;
    ZunaBackendOptions options;
    options.pageUri = pageUrl;
    options.assetsDir = QDir(appDir).filePath("assets");
    options.extensions = extensions_;
    // Pyodide is off: traffic goes over the bridge endpoint instead.
    options.forcePyodide = false;
    // The builder captures the same endpoint whose port was announced, so the app connects where
    // the host was told.
    options.channelBuilder = bridgeChannelBuilder(endpoint_);
    options.dataChannelFactory = bridgeDataChannelFactory();
    options.windowManager = windowManager_;
    app_ = std::make_unique<ZunaApp>(std::move(options), parentItem_, engine_);
}

}  // namespace zuna
