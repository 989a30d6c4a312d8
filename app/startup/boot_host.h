#pragma once

#include <qcoro/qcorotask.h>

#include <QObject>
#include <memory>

#include "startup/startup_paths.h"
#include "startup/startup_settings.h"

class QQmlEngine;
class QQuickItem;

namespace zuna {

class BootOverlay;
class DeepLinkBootstrap;
class ProdApp;
struct StartupState;
class ZunaApp;

// The root of the application in a window: the boot overlay on top from the
// first frame; under it, once the start is prepared, the application root.
// Developer mode connects to the page URL of the arguments; production mode
// starts the packaged Python program over the in-process bridge. The
// application stays unbuilt when the preparation fails; the boot status then
// holds the error, which the overlay shows. The state's window-management
// plug-in (the host's window) goes to the session.
class BootHost : public QObject {
    Q_OBJECT
public:
    BootHost(StartupState& state, StartupPaths paths, QQuickItem* parentItem, QQmlEngine& engine,
             StartupSettings settings = generatedSettings(), QObject* parent = nullptr);
    ~BootHost() override;

    void start();
    ZunaApp* app() const { return app_.get(); }
    // Where the host hands over routes the platform sends the application;
    // installed by start(), read by the top-level page.
    DeepLinkBootstrap& deepLinks() const { return *deepLinks_; }
    BootOverlay* overlay() const { return overlay_.get(); }

private:
    QCoro::Task<void> run();

    StartupState& state_;
    StartupPaths paths_;
    QQuickItem* parentItem_;
    QQmlEngine& engine_;
    StartupSettings settings_;
    std::shared_ptr<DeepLinkBootstrap> deepLinks_;
    std::unique_ptr<BootOverlay> overlay_;
    std::unique_ptr<ProdApp> prodApp_;
    std::unique_ptr<ZunaApp> app_;
};

}  // namespace zuna
