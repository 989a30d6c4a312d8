#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/uninstall_cleanup.h"

namespace kovira {

// The user's stored credentials in the desktop's Secret Service. A stored
// item is named like a Windows credential target: its "service" attribute,
// or "username@service" when it has a user name, so that the same product
// patterns select it.
class SecretServiceCredentials {
public:
    // Every item's target names; nothing when the service cannot be reached.
    std::optional<std::vector<std::string>> targets();
    // Deletes every item that has this target name.
    CleanupPlatform::DeleteResult remove(const std::string& target);
};

}  // namespace kovira
