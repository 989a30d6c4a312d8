/*
 * Asks each extension in order for a boot screen and falls back to the default screen.
 */
#include "resolve_boot_screen.h"

#include "controls/core/zuna_extension.h"
#include "zuna_boot_screen.h"

namespace zuna {

std::unique_ptr<BootScreen> resolveBootScreen(const std::vector<std::shared_ptr<ZunaExtension>>& extensions,
                                              const BootScreenRequest& request) {
    for (const auto& extension : extensions) {
        // The first extension to return a screen wins; later ones are not asked.
        if (auto screen = extension->createBootScreen(request)) return screen;
    }
    return std::make_unique<ZunaBootScreen>(request);
}

}  // namespace zuna
