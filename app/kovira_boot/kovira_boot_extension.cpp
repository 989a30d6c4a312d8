/*
 * An extension that builds no controls. It makes a boot screen only for the one request name it
 * checks, and hands that screen the timeout given at construction and the build's support address.
 */
#include "kovira_boot_extension.h"

#include "controls/core/element.h"
#include "kovira_boot_screen.h"

namespace zuna {

KoviraBootExtension::KoviraBootExtension(std::chrono::milliseconds timeout) : timeout_(timeout) {}

std::unique_ptr<Element> KoviraBootExtension::createWidget(const std::optional<ControlKey>&, const ControlPtr&,
                                                           const BuildContext&) {
    // Always null: no control type is built here.
    return nullptr;
}

std::unique_ptr<BootScreen> KoviraBootExtension::createBootScreen(const BootScreenRequest& request) {
    // Any other boot-screen name gives null.
    if (request.name != "kovira") return nullptr;
    return std::make_unique<KoviraBootScreen>(request, timeout_, KOVIRA_SUPPORT_ADDRESS);
}

}  // namespace zuna
