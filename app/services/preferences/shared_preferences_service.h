#pragma once

#include <optional>

#include "controls/core/method_listener.h"
#include "services/zuna_service.h"

namespace zuna {

// The "SharedPreferences" control's service: get, set, contains_key,
// get_keys, remove and clear on the process's preference store.
class SharedPreferencesService final : public ZunaService {
public:
    using ZunaService::ZunaService;

    void init() override;
    void update() override;
    void dispose() override;

private:
    std::string logName() const;

    std::optional<MethodListener> methods_;
};

}  // namespace zuna
