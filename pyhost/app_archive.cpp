/*
 * Unpacks the Python application archive shipped with the assets into a target directory, once for
 * each archive content. The archive's SHA-256 is compared with a stamp file in the target, and on
 * a match nothing happens. Otherwise every entry is checked and the archive is extracted into a
 * sibling ".unpacking" folder, where the stamp is written. That folder then replaces the target by
 * rename, and failures surface as AppArchiveError after the staging folder is removed.
 */
#include "pyhost/app_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <QCryptographicHash>
#include <QFile>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pyhost/archive_paths.h"

namespace pyhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* stampName = ".pyhost-archive-sha256";

struct Entry {
    zip_uint64_t index;
    fs::path path;
    bool directory;
};

std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied out before the error is finalized, because it belongs to the error
    // object.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string archiveHash(const fs::path& archive) {
    QFile file(QString::fromStdString(archive.string()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        throw AppArchiveError("Cannot read the application archive " + archive.string());
    }
    return hash.result().toHex().toStdString();
}

std::string readStamp(const fs::path& targetDir) {
    std::ifstream in(targetDir / stampName);
    std::string text;
    // Only the first line is read; a missing stamp file yields an empty string, which never equals
    // a hex hash.
    std::getline(in, text);
    return text;
}

using ZipPtr = std::unique_ptr<zip_t, decltype(&zip_discard)>;

ZipPtr openZip(const fs::path& archive) {
    int code = 0;
    // ZIP_CHECKCONS makes opening fail on an archive whose structure is inconsistent; zip_discard
    // closes the archive without writing anything back.
    ZipPtr zip(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code), &zip_discard);
    if (!zip) {
        throw AppArchiveError("The application archive " + archive.string() +
                              " cannot be opened: " + zipErrorText(code));
    }
    return zip;
}

bool isLink(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0) return false;
    // Unix file modes sit in the top 16 bits of the external attributes; for example, a mode of
    // 0120777 there marks a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every entry is checked before anything is written, so a refused archive
// leaves nothing behind.
std::vector<Entry> checkedEntries(zip_t* zip) {
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    std::vector<Entry> entries;
    bool hasMain = false;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(zip, index, 0);
        const std::string name = raw ? raw : "";
        const auto path = safeEntryPath(name);
        if (!path) {
            throw AppArchiveError("The application archive is refused: its entry \"" + name +
                                  "\" would land outside the application directory");
        }
        if (isLink(zip, index)) {
            throw AppArchiveError("The application archive is refused: its entry \"" + name +
                                  "\" is a link");
        }
        // By zip convention, a name ending in a slash is a folder.
        const bool directory = name.back() == '/';
        // A main script counts only at the top level and only as a file.
        hasMain = hasMain || (!directory && (*path == "main.pyc" || *path == "main.py"));
        entries.push_back({index, *path, directory});
    }
    if (!hasMain)
        throw AppArchiveError("The application archive holds neither main.pyc nor main.py");
    return entries;
}

void extractFile(zip_t* zip, const Entry& entry, const fs::path& destination) {
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(zip, entry.index, 0),
                                                          &zip_fclose);
    if (!in) {
        throw AppArchiveError("Cannot read " + entry.path.string() +
                              " from the application archive: " + zip_strerror(zip));
    }
    std::ofstream out(destination, std::ios::binary | std::ios::trunc);
    // Copies in 64 KiB chunks; zip_fread returns 0 at the end of the entry.
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const zip_int64_t read = zip_fread(in.get(), buffer.data(), buffer.size());
        if (read < 0) {
            throw AppArchiveError("Cannot read " + entry.path.string() +
                                  " from the application archive: " + zip_file_strerror(in.get()));
        }
        if (read == 0) break;
        out.write(buffer.data(), read);
    }
    // One check after the loop catches any failed write, because the stream's error state
    // persists.
    if (!out) throw AppArchiveError("Cannot write " + destination.string());
}

void extractAll(const fs::path& archive, const fs::path& staging) {
    ZipPtr zip = openZip(archive);
    // The staging folder is new and only ever gets plain folders and files,
    // so no link inside it can redirect a write.
    for (const Entry& entry : checkedEntries(zip.get())) {
        const fs::path destination = staging / entry.path;
        if (entry.directory) {
            fs::create_directories(destination);
            continue;
        }
        // Parent folders are created for each file, so archives without explicit folder entries
        // still unpack.
        fs::create_directories(destination.parent_path());
        extractFile(zip.get(), entry, destination);
    }
}

}  // namespace

std::optional<fs::path> findAppArchive(const fs::path& assetsDir) {
    // The nested location is tried first.
    for (const char* name : {"app/app.zip", "app.zip"}) {
        std::error_code error;
        if (fs::is_regular_file(assetsDir / name, error)) return assetsDir / name;
    }
    return std::nullopt;
}

bool unpackAppArchive(const fs::path& archive, const fs::path& targetDir) {
    const std::string hash = archiveHash(archive);
    std::error_code error;
    // Returns false here when the target already holds this exact archive's content.
    if (fs::is_directory(targetDir, error) && readStamp(targetDir) == hash) return false;

    fs::path staging = targetDir;
    staging += ".unpacking";
    try {
        fs::remove_all(staging);  // left by an interrupted start
        fs::create_directories(staging);
        extractAll(archive, staging);
        // The stamp is written last, inside staging, so a target only ever carries a stamp after a
        // complete extraction.
        std::ofstream(staging / stampName) << hash << '\n';
        // The old target is removed before the rename, since renaming onto an existing non-empty
        // directory fails.
        fs::remove_all(targetDir);
        fs::rename(staging, targetDir);
    } catch (const fs::filesystem_error& e) {
        fs::remove_all(staging, error);
        throw AppArchiveError(std::string("Cannot unpack the application: ") + e.what());
    } catch (...) {
        fs::remove_all(staging, error);
        throw;
    }
    return true;
}

fs::path prepareApp(const fs::path& assetsDir, const fs::path& targetDir) {
    const auto archive = findAppArchive(assetsDir);
    if (!archive) {
        throw AppArchiveError("No application archive (app/app.zip or app.zip) in " +
                              assetsDir.string());
    }
    // Whether anything was unpacked does not matter here; the target is ready either way.
    unpackAppArchive(*archive, targetDir);
    return targetDir;
}

}  // namespace pyhost
