#pragma once

#include <filesystem>

namespace pyhost {

// The resolved path of the running executable (the host).
std::filesystem::path hostExecutable();

}  // namespace pyhost
