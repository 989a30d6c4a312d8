#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zuna {

// Replaces a file's content so that a crash or power cut at any moment leaves
// either the old content or the new one, never a mix: the bytes go to a
// sibling file first, reach the disk, and then take the file's name in one
// step. Raises ZunaError with the failing step and the system's reason.
// Each platform has its own implementation (posix_durable_file.cpp here).
void replaceFileDurably(const std::string& path, std::span<const uint8_t> bytes);

// The sibling file replaceFileDurably writes first; a crash may leave it behind.
std::string pendingFileOf(const std::string& path);

}  // namespace zuna
