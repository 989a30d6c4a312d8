#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "services/preferences/durable_file.h"
#include "utils/error.h"

namespace zuna {
namespace {

[[noreturn]] void fail(const std::string& step, const std::string& path) {
    throw ZunaError("Cannot " + step + " " + path + ": " + std::strerror(errno));
}

// Closes on every path out, so that a failure in the middle leaks nothing.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

void writeAll(int fd, std::span<const uint8_t> bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write", path);
        }
        done += static_cast<size_t>(n);
    }
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string pendingFileOf(const std::string& path) {
    return path + ".new";
}

void replaceFileDurably(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string pending = pendingFileOf(path);
    {
        Descriptor file{::open(pending.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
        if (file.fd < 0) fail("create", pending);
        writeAll(file.fd, bytes, pending);
        // The content must be on the disk before the name points at it.
        if (::fsync(file.fd) != 0) fail("flush", pending);
        if (::close(file.fd) != 0) {
            file.fd = -1;
            fail("close", pending);
        }
        file.fd = -1;
    }
    if (::rename(pending.c_str(), path.c_str()) != 0) fail("rename", pending);
    // The rename itself lives in the folder: flush it too.
    const std::string folder = folderOf(path);
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0 || ::fsync(dir.fd) != 0) fail("flush the folder", folder);
}

}  // namespace zuna
