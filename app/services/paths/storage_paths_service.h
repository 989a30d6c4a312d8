#pragma once

#include <memory>
#include <optional>

#include "controls/core/method_listener.h"
#include "services/paths/well_known_folders.h"
#include "services/zuna_service.h"

namespace zuna {

// The "StoragePaths" control's service: the well-known folders' paths, the
// console log's file, and nil for the folders this platform does not have.
class StoragePathsService final : public ZunaService {
public:
    StoragePathsService(ControlPtr control, std::shared_ptr<const WellKnownFolders> folders);

    void init() override;
    void dispose() override;

private:
    std::shared_ptr<const WellKnownFolders> folders_;
    std::optional<MethodListener> methods_;
};

}  // namespace zuna
