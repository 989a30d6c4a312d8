#pragma once

#include <QQuickItem>
#include <memory>

#include "controls/boot/boot_screen.h"
#include "startup/boot_status.h"
#include "ui/ui_fixture.h"

namespace zuna::test {

// A window with a client in it and a boot status that the test drives.
class BootFixture : public UiFixture {
protected:
    BootScreenRequest request(std::string name, Map options = {}, PlatformLook look = {}) {
        return BootScreenRequest{std::move(name), std::move(options), status, &engine, std::move(look), nullptr};
    }
    void setStatus(BootStage stage, std::optional<std::string> message, bool ready = false) {
        status->set({stage, std::move(message), ready});
        settle();
    }

    // A named part of a screen's QML, and one of its properties.
    static QQuickItem* part(const BootScreen& screen, const char* name) {
        return screen.item()->findChild<QQuickItem*>(name);
    }
    static QString text(const BootScreen& screen, const char* name) {
        QQuickItem* item = part(screen, name);
        return item ? item->property("text").toString() : QString();
    }
    static bool shows(const BootScreen& screen, const char* name) {
        QQuickItem* item = part(screen, name);
        return item && item->isVisible();
    }

    // An item of that name anywhere under the root, visual children first:
    // items placed from C++ have no object parent.
    static QQuickItem* findItem(QQuickItem* root, const QString& name) {
        if (!root) return nullptr;
        if (root->objectName() == name) return root;
        for (QQuickItem* child : root->childItems()) {
            if (QQuickItem* found = findItem(child, name)) return found;
        }
        return nullptr;
    }

    std::shared_ptr<BootStatusObservable> status = std::make_shared<BootStatusObservable>();
};

}  // namespace zuna::test
