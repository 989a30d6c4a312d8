#pragma once

#include <QString>

#include "host/core/uninstall_cleanup.h"
#include "secret_service_credentials.h"

namespace kovira {

// The uninstall clean-up on Linux: the instance lock, the Secret Service
// credentials, and the product folder under the user's data directory.
class LinuxCleanupPlatform : public CleanupPlatform {
public:
    LinuxCleanupPlatform(QString instanceDirectory, QString productFolder);

    InstanceProbe probeInstance() override;
    std::optional<std::vector<std::string>> credentialTargets() override;
    DeleteResult deleteCredential(const std::string& target) override;
    bool deleteProductFolder() override;
    void sleep(std::chrono::milliseconds duration) override;

private:
    QString instanceDirectory_;
    QString productFolder_;
    SecretServiceCredentials credentials_;
};

// "$XDG_DATA_HOME/Kovira", by default ~/.local/share/Kovira.
QString productFolder();

// The product's settings: the vendor prefix given to the build, 120
// attempts 250 ms apart.
CleanupSettings productCleanupSettings();

}  // namespace kovira
