#pragma once

// The registration functions of the desktop plug-ins, each in its own
// library of the UI engine's ecosystem, linked with the host.

#include "engine_api.h"

namespace kovira::plugins {

void registerBatteryStatus(engine::PluginRegistrar* registrar);
void registerConnectivity(engine::PluginRegistrar* registrar);
void registerClipboard(engine::PluginRegistrar* registrar);
void registerScreenBrightness(engine::PluginRegistrar* registrar);
void registerScreenInformation(engine::PluginRegistrar* registrar);
void registerPythonRunner(engine::PluginRegistrar* registrar);
void registerShare(engine::PluginRegistrar* registrar);
void registerUrlLauncher(engine::PluginRegistrar* registrar);
void registerWindowManager(engine::PluginRegistrar* registrar);

}  // namespace kovira::plugins
