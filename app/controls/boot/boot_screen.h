#pragma once

#include <QObject>
#include <QUrl>
#include <memory>
#include <string>

#include "models/value.h"
#include "platform_look.h"

class QQmlEngine;
class QQuickItem;

namespace zuna {

class BootStatusObservable;
class WindowManager;

// What a boot screen is asked for: its name, the options of the default
// screen, the status it follows, the look of the desktop, and the window's
// management plug-in (none in tests and nested applications).
struct BootScreenRequest {
    std::string name;
    Map options;
    std::shared_ptr<BootStatusObservable> status;
    QQmlEngine* engine = nullptr;
    PlatformLook look;
    std::shared_ptr<WindowManager> window;
};

// A screen shown from the first frame until the Python program's first page
// is ready: a Qt Quick item from one of the client's QML files, refreshed
// whenever the boot status changes.
class BootScreen : public QObject {
    Q_OBJECT
public:
    ~BootScreen() override;

    QQuickItem* item() const { return item_.get(); }
    // Puts the screen into the parent, once, and keeps it the parent's size.
    void fillParent(QQuickItem* parent);

protected:
    BootScreen(const BootScreenRequest& request, const QUrl& qml);
    // Starts following the status; the first refresh comes at once.
    void follow();
    virtual void refresh() = 0;

    const BootScreenRequest& request() const { return request_; }

private:
    BootScreenRequest request_;
    std::unique_ptr<QQuickItem> item_;
    uint64_t listener_ = 0;
};

// Keeps an item the size of its parent for as long as the item lives.
void keepFilling(QQuickItem* item, QQuickItem* parent);

}  // namespace zuna
