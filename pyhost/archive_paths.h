#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace pyhost {

// The relative path an archive entry's name stands for, or nothing when the
// entry could land outside the directory it is unpacked into: an empty or
// absolute name, a drive or other colon, a backslash (a separator on
// Windows), a NUL, or a ".." component anywhere (even one that would stay
// inside: no program needs it). "." and empty components are dropped.
std::optional<std::filesystem::path> safeEntryPath(std::string_view name);

}  // namespace pyhost
