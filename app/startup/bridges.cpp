/*
 * Wires the in-process bridge between this client and the embedded Python program. initBridges
 * makes the protocol and exit endpoints, reports their ports through pyhost::signalSession and the
 * environment table, and stores a provider for nested applications. The channel builder and data
 * channel factory made here are also what ProdApp and OrderWindowApp hand to ZunaApp.
 */
#include "startup/bridges.h"

#include "pyhost/bridge.h"
#include "startup/startup_state.h"
#include "transport/bridge_backend_channel.h"
#include "transport/bridge_data_channel.h"
#include "transport/bridge_endpoint.h"

namespace zuna {

ChannelBuilder bridgeChannelBuilder(std::shared_ptr<BridgeEndpoint> endpoint) {
    // The lambda holds the shared_ptr, so the endpoint lives at least as long as the builder and
    // every copy of it.
    return
        [endpoint](ZunaBackendChannel::OnDisconnect onDisconnect,
                   ZunaBackendChannel::OnPacket onPacket) -> std::unique_ptr<ZunaBackendChannel> {
            return std::make_unique<BridgeBackendChannel>(endpoint, std::move(onDisconnect),
                                                          std::move(onPacket));
        };
}

std::shared_ptr<DataChannelFactory> bridgeDataChannelFactory() {
    // The factory receives createEndpoint itself rather than an endpoint, so it can make a new one
    // for each channel.
    return std::make_shared<BridgeDataChannelFactory>(&pyhost::createEndpoint);
}

QString initBridges(StartupState& state) {
    state.protocolEndpoint = pyhost::createEndpoint();
    state.exitEndpoint = pyhost::createEndpoint();
    const int64_t protocolPort = state.protocolEndpoint->port();
    const int64_t exitPort = state.exitEndpoint->port();
    pyhost::signalSession({{"protocol", protocolPort}, {"exit", exitPort}});
    state.environmentVariables.putIfAbsent("ZUNA_BRIDGE_PORT", QString::number(protocolPort));
    state.environmentVariables.putIfAbsent("ZUNA_BRIDGE_EXIT_PORT", QString::number(exitPort));
    // Each call makes a fresh endpoint. The last member of EmbeddedBridge closes it, and the
    // captured shared_ptr keeps the endpoint alive until then.
    state.nestedBridgeProvider = [] {
        std::shared_ptr<BridgeEndpoint> endpoint = pyhost::createEndpoint();
        return EmbeddedBridge{endpoint->port(), bridgeChannelBuilder(endpoint),
                              bridgeDataChannelFactory(), [endpoint] { endpoint->close(); }};
    };
    return "inproc://" + QString::number(protocolPort);
}

}  // namespace zuna
