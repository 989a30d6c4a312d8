#pragma once

#include "credential_store.h"
#include "host/core/uninstall_cleanup.h"

namespace kovira::win32 {

// The uninstall clean-up on Windows: the instance mutex, the Credential
// Manager, and the folder "Kovira" under the user's local application data.
class Win32CleanupPlatform : public CleanupPlatform {
public:
    InstanceProbe probeInstance() override;
    std::optional<std::vector<std::string>> credentialTargets() override;
    DeleteResult deleteCredential(const std::string& target) override;
    bool deleteProductFolder() override;
    void sleep(std::chrono::milliseconds duration) override;

private:
    CredentialStore credentials_;
};

// The product's settings: the vendor prefix given to the build, 120
// attempts 250 ms apart.
CleanupSettings productCleanupSettings();

}  // namespace kovira::win32
