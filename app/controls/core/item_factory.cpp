/*
 * Creates Qt Quick items from one-line QML sources ("<imports> Type {}"). Each import and type
 * pair is compiled once into a cached component, which create() instantiates and reparents.
 */
#include "item_factory.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "utils/debug_log.h"

namespace zuna {

ItemFactory::ItemFactory(QQmlEngine& engine) : engine_(engine) {}

ItemFactory::~ItemFactory() {
    qDeleteAll(components_);
}

QQmlComponent* ItemFactory::component(const QString& type, const QString& import) {
    // A reference into the hash, so a new component is stored in place.
    QQmlComponent*& component = components_[import + ' ' + type];
    if (!component) {
        component = new QQmlComponent(&engine_);
        const QString imports = "import QtQuick\n" + (import.isEmpty() ? QString() : "import " + import + '\n');
        component->setData((imports + type + " {}").toUtf8(), QUrl());
        // A failed compile is only logged; create() then gets no object and falls back to a plain
        // item.
        if (component->isError()) debugLog("QML component error: " + component->errorString().toStdString());
    }
    return component;
}

QQuickItem* ItemFactory::create(const QString& type, QQuickItem* parent, const QString& import) {
    QObject* object = component(type, import)->create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        item = new QQuickItem();
    }
    // C++ ownership keeps the QML engine's garbage collector from deleting an item the caller
    // owns.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(parent);
    return item;
}

}  // namespace zuna
