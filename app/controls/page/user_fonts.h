#pragma once

#include <functional>
#include <string>

namespace zuna {

class Value;
struct AssetLocation;

// Loads a page's fonts (family → source) into the application. Every
// family and source pair is requested at most once per process, however
// often pages rebuild; a pair is remembered before its load starts, so a
// failed load is not tried again.
class UserFonts {
public:
    // Starts the loads of pairs not requested before. done runs on the
    // event loop after each font that was registered.
    static void load(const Value& fonts, const AssetLocation& assets, std::function<void()> done);
};

}  // namespace zuna
