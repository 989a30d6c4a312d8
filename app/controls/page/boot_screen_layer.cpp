/*
 * Puts a boot screen over the page, resolved from the extensions with the session's boot screen
 * options. A single-shot timer delays building it so that a quick first view never shows it.
 */
#include "boot_screen_layer.h"

#include <QQuickItem>

#include "controls/boot/resolve_boot_screen.h"
#include "controls/core/build_context.h"
#include "zuna_backend.h"

namespace zuna {
namespace {
// Long enough for a local program's first view, short enough to show
// progress before anyone wonders.
constexpr int kGraceMs = 200;
}  // namespace

BootScreenLayer::BootScreenLayer(const BuildContext& context, QQuickItem* parent)
    : context_(context), parent_(parent) {
    grace_.setSingleShot(true);
    grace_.setInterval(kGraceMs);
    QObject::connect(&grace_, &QTimer::timeout, [this] { build(); });
}

BootScreenLayer::~BootScreenLayer() = default;

void BootScreenLayer::setShown(bool shown, bool now) {
    if (!shown) {
        grace_.stop();
        screen_.reset();
        return;
    }
    // An existing screen stays, and a running timer is not restarted, so the grace counts from the
    // first request.
    if (screen_) return;
    // A failure skips the grace and builds at once.
    if (now) {
        grace_.stop();
        build();
    } else if (!grace_.isActive()) {
        grace_.start();
    }
}

void BootScreenLayer::build() {
    const ZunaBackend& session = *context_.session;
    BootScreenRequest request{session.options().bootScreenName, session.options().bootScreenOptions,
                              session.bootStatusPointer(), context_.engine, PlatformLook::current(),
                              session.options().windowManager};
    // Without extensions the screen is resolved against an empty list.
    static const std::vector<std::shared_ptr<ZunaExtension>> none;
    screen_ = resolveBootScreen(context_.extensions ? *context_.extensions : none, request);
    screen_->fillParent(parent_);
    screen_->item()->setZ(1);  // over the views
}

}  // namespace zuna
