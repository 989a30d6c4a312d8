#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "transport/backend_channel.h"
#include "transport/data_channel.h"

namespace zuna {

// A bridge endpoint of its own for a nested application whose URL uses the
// inproc scheme, with what its session needs to run over it.
struct EmbeddedBridge {
    int64_t port = 0;
    ChannelBuilder channelBuilder;
    std::shared_ptr<DataChannelFactory> dataChannelFactory;
    std::function<void()> dispose;  // closes the endpoint
};

using NestedBridgeProvider = std::function<EmbeddedBridge()>;

}  // namespace zuna
