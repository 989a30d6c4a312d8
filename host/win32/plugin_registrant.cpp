#include "plugin_registrant.h"

#include "plugin_api.h"

namespace kovira::win32 {
namespace {

struct Plugin {
    const char* name;
    void (*registerWith)(engine::PluginRegistrar*);
};

// The Python runner comes after the device services and before the window
// manager, which the application's first frame already uses.
constexpr Plugin kPlugins[] = {
    {"BatteryStatusPlugin", plugins::registerBatteryStatus},
    {"ConnectivityPlugin", plugins::registerConnectivity},
    {"ClipboardPlugin", plugins::registerClipboard},
    {"ScreenBrightnessPlugin", plugins::registerScreenBrightness},
    {"ScreenInformationPlugin", plugins::registerScreenInformation},
    {"PythonRunnerPlugin", plugins::registerPythonRunner},
    {"SharePlugin", plugins::registerShare},
    {"UrlLauncherPlugin", plugins::registerUrlLauncher},
    {"WindowManagerPlugin", plugins::registerWindowManager},
};

}  // namespace

void registerPlugins(engine::Engine* engine) {
    for (const Plugin& plugin : kPlugins)
        plugin.registerWith(engine::pluginRegistrar(engine, plugin.name));
}

}  // namespace kovira::win32
