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

QQuickItem* ItemFactory::create(const QString& type, QQuickItem* parent) {
    QQmlComponent*& component = components_[type];
    if (!component) {
        component = new QQmlComponent(&engine_);
        component->setData(("import QtQuick\n" + type + " {}").toUtf8(), QUrl());
        if (component->isError()) debugLog("QML component error: " + component->errorString().toStdString());
    }
    QObject* object = component->create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        item = new QQuickItem();
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParentItem(parent);
    return item;
}

}  // namespace zuna
