#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/uninstall_cleanup.h"

namespace kovira::win32 {

// The current user's Windows Credential Manager.
class CredentialStore {
public:
    // Target names of all the user's credentials (no filter); an empty list
    // when there are none, nothing when they cannot be enumerated.
    std::optional<std::vector<std::string>> targets();
    // Deletes a generic credential by target name.
    CleanupPlatform::DeleteResult removeGeneric(const std::string& target);
};

}  // namespace kovira::win32
