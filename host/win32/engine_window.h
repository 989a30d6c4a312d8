#pragma once

#include <cstdint>
#include <memory>

#include "engine_api.h"
#include "engine_link.h"
#include "engine_project.h"
#include "host/core/order_window_registry.h"
#include "win32_window.h"

namespace kovira::win32 {

// The private message that wakes the main window to drain the order
// commands queued by the exports.
inline constexpr UINT kOrderCommandMessage = 0x8537;

// A top-level window filled by one UI engine view: the main window (id 0)
// or an order window (id > 0). It records itself with the order-window
// registry while it exists.
class EngineWindow : public Win32Window {
public:
    EngineWindow(EngineProject project, int64_t orderWindowId, OrderWindowRegistry& registry);
    ~EngineWindow() override;

    int64_t orderWindowId() const { return orderWindowId_; }

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnCreated() override;
    void OnDestroying() override;

private:
    static void OnFirstFrame(void* self);
    void ReleaseController();

    EngineProject project_;
    int64_t orderWindowId_;
    OrderWindowRegistry& registry_;
    engine::ViewController* controller_ = nullptr;  // owned
    std::shared_ptr<EngineLink> link_;
    bool hiddenOnStart_ = false;
};

}  // namespace kovira::win32
