#pragma once

#include <string>

namespace zuna {

// What the desktop says about how things should look, read when a boot
// screen is made (the animation setting only once per process).
struct PlatformLook {
    bool dark = false;
    bool animationsDisabled = false;
    std::string language = "en";  // the locale's canonical language code

    static PlatformLook current();
};

}  // namespace zuna
