#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

// Whether a stored credential's target name belongs to the product: it
// starts with the vendor prefix (a dotted name ending in a dot, a setting)
// followed by "trusted-session.", "offline-device." or
// "terminal-revocation.", either directly or after "credential@",
// "device-key@" or "anchor@".
bool isProductCredential(std::string_view target, std::string_view vendorPrefix);

// The system calls the clean-up makes.
class CleanupPlatform {
public:
    enum class InstanceProbe { running, notRunning, unknown };
    enum class DeleteResult { deleted, notFound, failed };

    virtual ~CleanupPlatform() = default;
    // Whether the product's instance lock exists.
    virtual InstanceProbe probeInstance() = 0;
    // Target names of all the user's credentials; nothing when they cannot be
    // listed (no credentials at all is an empty list).
    virtual std::optional<std::vector<std::string>> credentialTargets() = 0;
    virtual DeleteResult deleteCredential(const std::string& target) = 0;
    // Deletes the product folder and checks that it is gone.
    virtual bool deleteProductFolder() = 0;
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

struct CleanupSettings {
    std::string vendorPrefix;
    int attempts = 120;  // for the instance wait and for the passes
    std::chrono::milliseconds interval{250};
};

// Waits until no instance runs, then repeats passes (delete the product's
// credentials, check none is left, delete the folder) until two passes in a
// row are clean. False when an instance keeps running or no two consecutive
// passes come out clean.
bool runUninstallCleanup(CleanupPlatform& platform, const CleanupSettings& settings);

}  // namespace kovira
