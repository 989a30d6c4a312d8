/*
 * Loads a QML component into a QQuickItem that the screen owns, then lets subclasses push status
 * into it through follow and refresh. fillParent reparents the item and keeps it sized to its
 * parent.
 */
#include "boot_screen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "startup/boot_status.h"
#include "utils/debug_log.h"

namespace zuna {

BootScreen::BootScreen(const BootScreenRequest& request, const QUrl& qml) : request_(request) {
    QQmlComponent component(request.engine, qml);
    QObject* object = component.create();
    // A load error is only logged; construction goes on with whatever object was created.
    if (component.isError()) debugLog("Boot screen: " + component.errorString().toStdString());
    item_.reset(qobject_cast<QQuickItem*>(object));
    // A screen that cannot load still covers the application.
    if (!item_) {
        // An object that is not a QQuickItem is deleted here, and an empty item stands in for the
        // screen.
        delete object;
        item_ = std::make_unique<QQuickItem>();
    }
    // C++ ownership stops the QML engine from garbage-collecting an item the unique_ptr will
    // delete.
    QQmlEngine::setObjectOwnership(item_.get(), QQmlEngine::CppOwnership);
    item_->setObjectName("bootScreen");
}

BootScreen::~BootScreen() {
    // A listener id of 0 means follow never ran, so there is nothing to unlisten.
    if (listener_) request_.status->unlisten(listener_);
}

void BootScreen::follow() {
    listener_ = request_.status->listen([this] { refresh(); });
    refresh();
}

void BootScreen::fillParent(QQuickItem* parent) {
    item_->setParentItem(parent);
    keepFilling(item_.get(), parent);
}

void keepFilling(QQuickItem* item, QQuickItem* parent) {
    item->setSize(parent->size());
    // The item is the connection's context, so the width and height links drop when the item is
    // destroyed.
    QObject::connect(parent, &QQuickItem::widthChanged, item, [item, parent] { item->setWidth(parent->width()); });
    QObject::connect(parent, &QQuickItem::heightChanged, item, [item, parent] { item->setHeight(parent->height()); });
}

}  // namespace zuna
