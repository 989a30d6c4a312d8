#pragma once

#include <memory>
#include <optional>

#include "controls/core/method_listener.h"
#include "services/links/url_handler.h"
#include "services/zuna_service.h"

namespace zuna {

// The "UrlLauncher" control's service: opens links with the system's
// handler and says which links and launch modes it can open. In-app web
// views do not exist on the desktop: those modes answer false and their
// methods complete without effect.
class UrlLauncherService final : public ZunaService {
public:
    UrlLauncherService(ControlPtr control, std::shared_ptr<UrlHandler> handler);

    void init() override;
    void dispose() override;

private:
    std::shared_ptr<UrlHandler> handler_;
    std::optional<MethodListener> methods_;
};

}  // namespace zuna
