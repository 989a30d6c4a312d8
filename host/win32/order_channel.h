#pragma once

#include <cstdint>

#include "engine_link.h"
#include "host/core/order_window_registry.h"

namespace kovira::win32 {

inline constexpr const char* kOrderChannelName = "kovira/order-window";

// The "kovira/order-window" method channel of one order window's engine:
// decodes calls for the registry and encodes its replies.
class EngineOrderChannel : public OrderChannel {
public:
    EngineOrderChannel(EngineLinkRef link, int64_t id, OrderWindowRegistry& registry);
    ~EngineOrderChannel() override;

private:
    static void OnMessage(const uint8_t* message, size_t size, engine::ResponseHandle* response,
                          void* self);

    EngineLinkRef link_;
    int64_t id_;
    OrderWindowRegistry& registry_;
};

}  // namespace kovira::win32
