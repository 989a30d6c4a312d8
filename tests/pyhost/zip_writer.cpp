/*
 * Builds zip archives for tests with libzip. writeZip adds each entry in order as a folder, a file
 * read from the entry's own bytes, or a Unix symbolic link. folderEntries turns a folder tree on
 * disk into such entries. The file sources point into the caller's strings with no copy made, so
 * the entries must stay alive until zip_close has run.
 */
#include "zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <sstream>

namespace pyhost::test {

bool writeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    int error = 0;
    // ZIP_TRUNCATE empties any archive already at the path, so the result holds only the given
    // entries.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return false;
    for (const ZipEntry& entry : entries) {
        zip_int64_t index = -1;
        if (entry.name.ends_with('/')) {
            index = zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source =
                zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
            index = source ? zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
            // zip_file_add takes ownership of the source only when it succeeds; on failure the
            // source is still ours and must be freed here.
            if (index < 0 && source) zip_source_free(source);
        }
        if (index < 0) {
            // zip_discard drops the half-built archive without writing anything, so a failed call
            // leaves no partial file behind.
            zip_discard(zip);
            return false;
        }
        if (entry.link) {
            // The upper 16 bits of the external attributes carry the Unix mode, and S_IFLNK there
            // marks the entry as a symbolic link whose target is the entry's content.
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0,
                                             ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    // The buffers are read here, while `entries` is still alive.
    return zip_close(zip) == 0;
}

std::vector<ZipEntry> folderEntries(const std::filesystem::path& folder,
                                    const std::string& prefix) {
    std::vector<ZipEntry> entries;
    for (auto it = std::filesystem::recursive_directory_iterator(folder);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        if (it->path().filename() == "__pycache__") {
            // Skips the whole __pycache__ subtree, not just the folder entry itself.
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        // generic_string gives forward slashes on every platform, as zip names need, for example
        // "pkg/mod.py" appended to the prefix.
        entries.push_back({prefix + std::filesystem::relative(it->path(), folder).generic_string(),
                           content.str()});
    }
    return entries;
}

}  // namespace pyhost::test
