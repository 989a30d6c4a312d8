#pragma once

#include <QString>
#include <memory>

#include "transport/backend_channel.h"
#include "transport/data_channel.h"

namespace zuna {

class BridgeEndpoint;
struct StartupState;

// Creates the protocol and exit endpoints of the embedded runner's bridge,
// tells a Python program that outlived an earlier client their ports, puts
// them into the environment (ZUNA_BRIDGE_PORT, ZUNA_BRIDGE_EXIT_PORT, unless
// present), installs the nested-application bridge provider, and returns
// the page URL "inproc://<protocol port>".
QString initBridges(StartupState& state);

// Builds BridgeBackendChannels over `endpoint`, which outlives them all.
ChannelBuilder bridgeChannelBuilder(std::shared_ptr<BridgeEndpoint> endpoint);

// Data channels with a bridge endpoint each.
std::shared_ptr<DataChannelFactory> bridgeDataChannelFactory();

}  // namespace zuna
