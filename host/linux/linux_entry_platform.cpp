/*
 * Holds the single-instance lock as a non-blocking exclusive flock on a file in the instance
 * directory, kept open in lockFd_ until the destructor closes it. Finding and raising a running
 * instance goes through the activation socket with one-second timeouts; probeInstanceLock tests
 * the same file without keeping the lock.
 */
#include "linux_entry_platform.h"

#include <QDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

namespace kovira {
namespace {

constexpr int kSocketTimeoutMs = 1000;

QString lockPath(const QString& directory) {
    return QDir(directory).filePath(QString(kInstanceName) + ".lock");
}

int openLockFile(const QString& directory) {
    // Created with owner-only 0600 permissions if missing; O_CLOEXEC keeps the descriptor, and so
    // the lock, out of programs started by exec.
    return ::open(lockPath(directory).toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

LinuxEntryPlatform::LinuxEntryPlatform(std::vector<std::string> args, ChildRunner childRunner,
                                       QString directory)
    : args_(std::move(args)), childRunner_(std::move(childRunner)), directory_(std::move(directory)) {}

LinuxEntryPlatform::~LinuxEntryPlatform() {
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

std::optional<int> LinuxEntryPlatform::runIfMultiprocessingChild(const std::vector<std::string>& args) {
    return childRunner_ ? childRunner_(args) : std::nullopt;
}

EnvironmentValue LinuxEntryPlatform::environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? EnvironmentValue::of(value) : EnvironmentValue::missing();
}

bool LinuxEntryPlatform::findRunningInstance() { return instanceListening(directory_, kSocketTimeoutMs); }

bool LinuxEntryPlatform::activateRunningInstance() {
    return requestActivation(directory_, kSocketTimeoutMs);
}

EntryPlatform::LockResult LinuxEntryPlatform::createInstanceLock() {
    const int fd = openLockFile(directory_);
    if (fd < 0) return LockResult::failed;
    // EWOULDBLOCK means another open file holds the lock, that is, an instance is running; any
    // other error is a failure. errno is saved first because close can change it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? LockResult::alreadyExisted : LockResult::failed;
    }
    lockFd_ = fd;
    return LockResult::created;
}

void LinuxEntryPlatform::sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

InstanceState probeInstanceLock(const QString& directory) {
    // Without O_CREAT, probing never creates the file, and a missing file counts as not running.
    const int fd = ::open(lockPath(directory).toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? InstanceState::notRunning : InstanceState::unknown;
    InstanceState state = InstanceState::notRunning;
    // Taking the lock succeeds only when nobody holds it; the close below releases it again.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        state = errno == EWOULDBLOCK ? InstanceState::running : InstanceState::unknown;
    }
    ::close(fd);
    return state;
}

}  // namespace kovira
