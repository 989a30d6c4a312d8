#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace pyhost {

// Why the application could not be prepared; the text is shown to the user.
class AppArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application archive among the assets: "app/app.zip", else "app.zip".
// It is a zip holding main.pyc or main.py at its top, the program's other
// modules and packages, and its assets/ folder.
std::optional<std::filesystem::path> findAppArchive(const std::filesystem::path& assetsDir);

// Unpacks `archive` into `targetDir` unless the stamp there shows that this
// very archive (by its SHA-256) was unpacked before. The old content is
// replaced only once the new one is complete. Returns whether it unpacked.
// Throws AppArchiveError for an unreadable or damaged archive, an entry that
// would land outside the target, a link entry, or no main module; nothing
// of such an archive is left behind.
bool unpackAppArchive(const std::filesystem::path& archive, const std::filesystem::path& targetDir);

// findAppArchive then unpackAppArchive; returns `targetDir`.
std::filesystem::path prepareApp(const std::filesystem::path& assetsDir,
                                 const std::filesystem::path& targetDir);

}  // namespace pyhost
