/*
 * Sets up one client root. The constructor completes the options, creates the session, ties the
 * parent item's size changes to layout scheduling and subscribes to the session, then shows the
 * page. showPage replaces the ControlHost with one for the session's current page control and
 * schedules a layout. The BuildOwner later runs layoutPass, which lays the tree out under tight
 * constraints equal to the parent item's size.
 */
#include "zuna_app.h"

#include <QQuickItem>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/core/item_factory.h"
#include "controls/paint/image_cache.h"
#include "controls/zuna_core_extension.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"

namespace zuna {

ZunaApp::ZunaApp(ZunaBackendOptions options, QQuickItem* parentItem, QQmlEngine& engine, QObject* parent)
    : QObject(parent),
      parentItem_(parentItem),
      engine_(engine),
      owner_(std::make_unique<BuildOwner>()),
      items_(std::make_unique<ItemFactory>(engine)) {
    // A nested application gets its parent's list, which ends with the core already.
    if (options.extensions.empty() || !dynamic_cast<ZunaCoreExtension*>(options.extensions.back().get())) {
        // Appended last, so the core extension is asked after every application extension.
        options.extensions.push_back(std::make_shared<ZunaCoreExtension>());
    }
    // Kept here because the options are moved into the session below, and the build context points
    // at this copy.
    extensions_ = options.extensions;
    // Made before the move so the session receives it.
    if (!options.imageCache) options.imageCache = std::make_shared<ImageCache>();
    session_ = std::make_unique<ZunaBackend>(std::move(options));
    // The owner decides when layout runs; this only supplies what a pass does.
    owner_->setLayoutPass([this] { layoutPass(); });
    // Any change of the item's width or height schedules a new layout pass.
    connect(parentItem_, &QQuickItem::widthChanged, owner_.get(), &BuildOwner::scheduleLayout);
    connect(parentItem_, &QQuickItem::heightChanged, owner_.get(), &BuildOwner::scheduleLayout);
    // Only a new page object builds a new tree; controls rebuild themselves.
    sessionListener_ = session_->listen([this] {
        if (pageHost_ && pageHost_->control() != session_->page()) showPage();
    });
    showPage();
}

ZunaApp::~ZunaApp() {
    // Unsubscribing first means no session notification can call showPage while the members are
    // being torn down.
    session_->unlisten(sessionListener_);
    // The host is built on the session's page and a context pointing at the session, so it is
    // destroyed before the session.
    pageHost_.reset();
    session_.reset();
}

void ZunaApp::showPage() {
    BuildContext context;
    context.session = session_.get();
    context.owner = owner_.get();
    context.items = items_.get();
    context.engine = &engine_;
    context.extensions = &extensions_;
    // The old tree is destroyed before the new host is built under the same parent item.
    pageHost_.reset();
    pageHost_ = std::make_unique<ControlHost>(session_->page(), context, parentItem_, nullptr);
    owner_->scheduleLayout();
}

void ZunaApp::layoutPass() {
    if (!pageHost_) return;
    const Size size{parentItem_->width(), parentItem_->height()};
    // Nothing is laid out while the item has no area; the next size change schedules another pass.
    if (size.width <= 0 || size.height <= 0) return;
    pageHost_->layout(tight(size));
    pageHost_->setOffset(Offset{0, 0});
}

}  // namespace zuna
