/*
 * Removes the product's stored credentials and folder at uninstall. runUninstallCleanup first
 * waits until no instance is running, then repeats cleanPass. Each pass deletes every credential
 * that isProductCredential matches, re-lists to check none remain, and deletes the folder. Success
 * needs two clean passes in a row, with the configured interval between passes.
 */
#include "uninstall_cleanup.h"

#include <array>

namespace kovira {
namespace {

std::vector<std::string> productTargets(const std::vector<std::string>& all, std::string_view vendor) {
    std::vector<std::string> found;
    for (const auto& target : all) {
        if (isProductCredential(target, vendor)) found.push_back(target);
    }
    return found;
}

bool waitForNoInstance(CleanupPlatform& platform, const CleanupSettings& settings) {
    for (int attempt = 0; attempt < settings.attempts; ++attempt) {
        // Only a definite notRunning ends the wait, while running and unknown both retry. With 120
        // attempts of 250 ms, the wait lasts about 30 seconds.
        if (platform.probeInstance() == CleanupPlatform::InstanceProbe::notRunning) return true;
        platform.sleep(settings.interval);
    }
    return false;
}

bool cleanPass(CleanupPlatform& platform, const CleanupSettings& settings) {
    const auto before = platform.credentialTargets();
    if (!before) return false;
    for (const auto& target : productTargets(*before, settings.vendorPrefix)) {
        // A credential that is already gone (notFound) is not a failure. Only failed ends the
        // pass.
        if (platform.deleteCredential(target) == CleanupPlatform::DeleteResult::failed) return false;
    }
    const auto after = platform.credentialTargets();
    if (!after || !productTargets(*after, settings.vendorPrefix).empty()) return false;
    return platform.deleteProductFolder();
}

}  // namespace

bool isProductCredential(std::string_view target, std::string_view vendorPrefix) {
    static constexpr std::array<std::string_view, 3> kSuffixes = {
        "trusted-session.", "offline-device.", "terminal-revocation."};
    static constexpr std::array<std::string_view, 4> kForms = {"", "credential@", "device-key@",
                                                               "anchor@"};
    for (std::string_view form : kForms) {
        if (!target.starts_with(form)) continue;
        std::string_view rest = target.substr(form.size());
        if (!rest.starts_with(vendorPrefix)) continue;
        rest.remove_prefix(vendorPrefix.size());
        for (std::string_view suffix : kSuffixes) {
            if (rest.starts_with(suffix)) return true;
        }
    }
    return false;
}

bool runUninstallCleanup(CleanupPlatform& platform, const CleanupSettings& settings) {
    if (!waitForNoInstance(platform, settings)) return false;
    bool previousClean = false;
    for (int pass = 0; pass < settings.attempts; ++pass) {
        const bool clean = cleanPass(platform, settings);
        // A failed pass resets the run. For example, clean, failed, clean, clean succeeds on the
        // fourth pass.
        if (clean && previousClean) return true;
        previousClean = clean;
        platform.sleep(settings.interval);
    }
    return false;
}

}  // namespace kovira
