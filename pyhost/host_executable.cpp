/*
 * Resolves the running binary through the /proc/self/exe link, or gives an empty path on failure.
 */
#include "pyhost/host_executable.h"

namespace pyhost {

std::filesystem::path hostExecutable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

}  // namespace pyhost
