#pragma once

#include <memory>

#include "controls/core/element.h"
#include "transport/embedded_bridge.h"

namespace zuna {

class ZunaApp;
class ZunaAppErrorsHandler;

// A nested application: its own session and page, shown in the box this
// control takes. Its errors go to the hosting control's "error" event.
class ZunaAppControl final : public Element {
public:
    ZunaAppControl(ControlPtr control, const BuildContext& context);
    ~ZunaAppControl() override;

    QQuickItem* item() const override;
    void update() override;
    Size layout(const BoxConstraints& constraints) override;

    ZunaApp* app() const { return app_.get(); }

private:
    std::unique_ptr<QQuickItem> root_;
    std::shared_ptr<ZunaAppErrorsHandler> errors_;
    std::optional<EmbeddedBridge> bridge_;
    std::unique_ptr<ZunaApp> app_;
};

}  // namespace zuna
