#pragma once

#include <optional>
#include <string>

namespace zuna {

// The operating system's well-known per-user folders. Each platform answers
// by its own conventions (qt_well_known_folders.h: the XDG ones on Linux).
class WellKnownFolders {
public:
    enum class Folder {
        ApplicationCache,    // the application's cache; the console log lives here
        ApplicationSupport,  // the application's data
        Documents,
        Downloads,
        Temporary,
    };

    virtual ~WellKnownFolders() = default;
    // The folder's path, or nothing where the platform has no such folder.
    virtual std::optional<std::string> folder(Folder which) const = 0;
};

}  // namespace zuna
