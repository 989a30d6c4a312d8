#pragma once

#include <QHash>
#include <QString>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace zuna {

// Makes the Qt Quick leaf items that come from QML (text, text input,
// images). Each QML source is compiled once per engine.
class ItemFactory {
public:
    explicit ItemFactory(QQmlEngine& engine);
    ~ItemFactory();
    ItemFactory(const ItemFactory&) = delete;
    ItemFactory& operator=(const ItemFactory&) = delete;

    // A new item of the QML type ("Text"), owned by the caller. A type of
    // another module names its import ("QtQuick.Templates as T") and is
    // qualified ("T.AbstractButton").
    QQuickItem* create(const QString& type, QQuickItem* parent, const QString& import = {});
    // The compiled component of that type, owned by the factory (for
    // properties that take a component, such as a text input's caret).
    QQmlComponent* component(const QString& type, const QString& import = {});

private:
    QQmlEngine& engine_;
    QHash<QString, QQmlComponent*> components_;
};

}  // namespace zuna
