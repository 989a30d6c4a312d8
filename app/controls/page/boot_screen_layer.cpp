#include "boot_screen_layer.h"

#include <QQuickItem>

#include "controls/boot/resolve_boot_screen.h"
#include "controls/core/build_context.h"
#include "zuna_backend.h"

namespace zuna {

BootScreenLayer::BootScreenLayer(const BuildContext& context, QQuickItem* parent)
    : context_(context), parent_(parent) {}

BootScreenLayer::~BootScreenLayer() = default;

void BootScreenLayer::setShown(bool shown) {
    if (shown == (screen_ != nullptr)) return;
    if (!shown) {
        screen_.reset();
        return;
    }
    const ZunaBackend& session = *context_.session;
    BootScreenRequest request{session.options().bootScreenName, session.options().bootScreenOptions,
                              session.bootStatusPointer(), context_.engine, PlatformLook::current(),
                              session.options().windowManager};
    static const std::vector<std::shared_ptr<ZunaExtension>> none;
    screen_ = resolveBootScreen(context_.extensions ? *context_.extensions : none, request);
    screen_->fillParent(parent_);
    screen_->item()->setZ(1);  // over the views
}

}  // namespace zuna
