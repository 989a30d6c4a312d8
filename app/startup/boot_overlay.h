#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <memory>
#include <vector>

#include "controls/boot/platform_look.h"
#include "models/value.h"

class QPropertyAnimation;
class QQmlEngine;
class QQuickItem;

namespace zuna {

class BootScreen;
class BootStatusObservable;
class WindowManager;
class ZunaExtension;

// The boot screen over the whole application until the status says ready.
// Then it fades out over "fade_out_duration" milliseconds (at once without
// one), letting pointer input through while it fades, and never returns.
class BootOverlay : public QObject {
    Q_OBJECT
public:
    BootOverlay(std::vector<std::shared_ptr<ZunaExtension>> extensions, Map options,
                std::shared_ptr<BootStatusObservable> status, QQmlEngine& engine, QQuickItem* parent,
                std::shared_ptr<WindowManager> window = nullptr, PlatformLook look = PlatformLook::current());
    ~BootOverlay() override;

    bool hiding() const { return hiding_; }
    bool removed() const { return removed_; }
    // The layer over the application; null once removed.
    QQuickItem* item() const { return shell_.get(); }

private:
    void onStatus();
    void remove();

    std::shared_ptr<BootStatusObservable> status_;
    Map options_;
    std::unique_ptr<QQuickItem> shell_;
    std::unique_ptr<BootScreen> screen_;
    std::unique_ptr<QPropertyAnimation> fade_;
    uint64_t listener_ = 0;
    QElapsedTimer shown_;
    bool hiding_ = false;
    bool removed_ = false;
};

}  // namespace zuna
