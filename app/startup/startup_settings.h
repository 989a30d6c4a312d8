#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "models/value.h"

namespace zuna {

class ZunaExtension;

// Settings fixed when the application is built.
struct StartupSettings {
    std::vector<std::shared_ptr<ZunaExtension>> extensions;
    bool hideWindowOnStart = false;
    Map bootScreenOptions;
};

// The build's text for hiding the window: "true" or "false" in any case;
// anything else ("None") is no value.
std::optional<bool> parseHideWindowOnStart(std::string_view text);

// The build's boot screen options: Base64 of a UTF-8 JSON object. Anything
// else gives no options, with a log line.
Map parseBootScreenOptions(std::string_view base64);

// This build's settings (generated_settings.cpp).
StartupSettings generatedSettings();

}  // namespace zuna
