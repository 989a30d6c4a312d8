#pragma once

#include <memory>
#include <optional>

#include "controls/core/method_listener.h"
#include "services/clipboard/system_clipboard.h"
#include "services/zuna_service.h"

namespace zuna {

// The "Clipboard" control's service: text, images and file lists on the
// system clipboard.
class ClipboardService final : public ZunaService {
public:
    ClipboardService(ControlPtr control, std::shared_ptr<SystemClipboard> clipboard);

    void init() override;
    void dispose() override;

private:
    std::shared_ptr<SystemClipboard> clipboard_;
    std::optional<MethodListener> methods_;
};

}  // namespace zuna
