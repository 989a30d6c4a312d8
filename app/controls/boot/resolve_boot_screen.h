#pragma once

#include <memory>
#include <vector>

#include "boot_screen.h"

namespace zuna {

class ZunaExtension;

// The first boot screen an extension makes for the request, else the
// framework's default screen.
std::unique_ptr<BootScreen> resolveBootScreen(const std::vector<std::shared_ptr<ZunaExtension>>& extensions,
                                              const BootScreenRequest& request);

}  // namespace zuna
