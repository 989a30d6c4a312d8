/*
 * Validates an archive entry name and rebuilds it as a relative path, one '/'-separated component
 * at a time.
 */
#include "pyhost/archive_paths.h"

namespace pyhost {

std::optional<std::filesystem::path> safeEntryPath(std::string_view name) {
    if (name.empty() || name.front() == '/' ||
        name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) {
        return std::nullopt;
    }
    std::filesystem::path path;
    size_t start = 0;
    // Runs while start <= size so the last component is read: for "a/b" the parts are "a" then
    // "b", then start is 4 and the loop ends.
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        path /= std::filesystem::path(part);
    }
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace pyhost
