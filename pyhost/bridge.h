#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "transport/bridge_endpoint.h"

namespace pyhost {

// A new bridge endpoint on the calling thread's event loop: its port number
// is unique in the process, what the Python side sends to it arrives on that
// loop in order, and send() offers bytes to the port's Python handler (set
// with pyhost.set_handler). The interpreter need not exist yet.
std::shared_ptr<zuna::BridgeEndpoint> createEndpoint();

// Tells the Python side's session-restart handlers the client's new ports,
// e.g. {"protocol": 7, "exit": 8}; a program that outlived its client learns
// where the new one listens. Does nothing before the program loaded `pyhost`.
void signalSession(std::map<std::string, int64_t> ports);

}  // namespace pyhost
