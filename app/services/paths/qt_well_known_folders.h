#pragma once

#include "services/paths/well_known_folders.h"

namespace zuna {

// The folders as Qt's standard paths give them (the XDG base and user
// folders on Linux, the known folders on Windows), for the application's
// name and organisation.
class QtWellKnownFolders final : public WellKnownFolders {
public:
    std::optional<std::string> folder(Folder which) const override;
};

}  // namespace zuna
