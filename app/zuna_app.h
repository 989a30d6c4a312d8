#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "zuna_backend.h"

class QQmlEngine;
class QQuickItem;

namespace zuna {

class BuildOwner;
class ControlHost;
class ItemFactory;
class ZunaExtension;

// The root of one client: creates the session, builds the page's element
// under the given item through the control host, and lays the tree out to
// the item's size whenever something changed.
class ZunaApp : public QObject {
    Q_OBJECT
public:
    // The core extension is appended to the options' extensions unless
    // they end with it.
    ZunaApp(ZunaBackendOptions options, QQuickItem* parentItem, QQmlEngine& engine, QObject* parent = nullptr);
    ~ZunaApp() override;

    ZunaBackend& session() const { return *session_; }
    BuildOwner& owner() const { return *owner_; }
    ControlHost* pageHost() const { return pageHost_.get(); }

private:
    void showPage();
    void layoutPass();

    QQuickItem* parentItem_;
    QQmlEngine& engine_;
    std::vector<std::shared_ptr<ZunaExtension>> extensions_;
    std::unique_ptr<BuildOwner> owner_;
    std::unique_ptr<ItemFactory> items_;
    std::unique_ptr<ZunaBackend> session_;
    std::unique_ptr<ControlHost> pageHost_;
    uint64_t sessionListener_ = 0;
};

}  // namespace zuna
