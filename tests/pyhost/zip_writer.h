#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pyhost::test {

struct ZipEntry {
    std::string name;     // as stored; a name ending in "/" is a folder
    std::string content;  // for a link: its target
    bool link = false;
};

// Writes a zip archive with exactly these entries (names are not checked, so
// that hostile archives can be made); false on failure.
bool writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// The entries for every file below `folder`, named `prefix` + relative path;
// __pycache__ folders are left out.
std::vector<ZipEntry> folderEntries(const std::filesystem::path& folder, const std::string& prefix);

}  // namespace pyhost::test
