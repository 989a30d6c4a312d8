#pragma once

#include <qcoro/qcorotask.h>

#include <QObject>
#include <memory>

#include "startup/startup_paths.h"

class QQmlEngine;
class QQuickItem;

namespace zuna {

class ProdApp;
struct StartupState;
class ZunaApp;

// The root of the application in a window: prepares the start, then mounts
// the application root under the item. Developer mode connects to the page
// URL of the arguments; production mode starts the packaged Python program
// over the in-process bridge. The application stays unbuilt when the
// preparation fails; the boot status then holds the error. The state's
// window-management plug-in (the host's window) goes to the session.
class BootHost : public QObject {
    Q_OBJECT
public:
    BootHost(StartupState& state, StartupPaths paths, QQuickItem* parentItem, QQmlEngine& engine,
             QObject* parent = nullptr);
    ~BootHost() override;

    void start();
    ZunaApp* app() const { return app_.get(); }

private:
    QCoro::Task<void> run();

    StartupState& state_;
    StartupPaths paths_;
    QQuickItem* parentItem_;
    QQmlEngine& engine_;
    std::unique_ptr<ProdApp> prodApp_;
    std::unique_ptr<ZunaApp> app_;
};

}  // namespace zuna
