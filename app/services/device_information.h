#pragma once

#include <memory>
#include <string_view>

#include "models/value.h"

namespace zuna {

// The operating system the client was built for, as programs branch on it:
// lower case, "linux" here and "windows" on Windows.
#if defined(_WIN32)
inline constexpr std::string_view kOperatingSystem = "windows";
#elif defined(__APPLE__)
inline constexpr std::string_view kOperatingSystem = "macos";
#else
inline constexpr std::string_view kOperatingSystem = "linux";
#endif

// The machine the client runs on, as the page's device record tells it. Each
// operating system fills the record from its own sources.
class DeviceInformation {
public:
    virtual ~DeviceInformation() = default;
    // A map of every key of the device record except "locales" (the page
    // adds the locales it follows); a key with no counterpart here holds nil.
    virtual Value record() const = 0;
};

// This machine's.
std::unique_ptr<DeviceInformation> systemDeviceInformation();

}  // namespace zuna
