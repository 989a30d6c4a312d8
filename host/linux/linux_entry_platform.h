#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/core/process_entry.h"
#include "instance_channel.h"

namespace kovira {

// The process entry on Linux: the instance lock is an exclusive lock on a
// file named after the product's instance name, held until the process ends;
// the running instance is found and raised through its activation socket.
class LinuxEntryPlatform : public EntryPlatform {
public:
    // Runs the embedded interpreter for a multiprocessing child; nothing
    // when the arguments are not one.
    using ChildRunner = std::function<std::optional<int>(const std::vector<std::string>&)>;

    LinuxEntryPlatform(std::vector<std::string> args, ChildRunner childRunner,
                       QString directory = instanceDirectory());
    ~LinuxEntryPlatform() override;

    std::optional<std::vector<std::string>> arguments() override { return args_; }
    std::optional<int> runIfMultiprocessingChild(const std::vector<std::string>& args) override;
    EnvironmentValue environment(std::string_view name) override;
    bool findRunningInstance() override;
    bool activateRunningInstance() override;
    LockResult createInstanceLock() override;
    void sleep(std::chrono::milliseconds duration) override;

    const QString& directory() const { return directory_; }

private:
    std::vector<std::string> args_;
    ChildRunner childRunner_;
    QString directory_;
    int lockFd_ = -1;
};

// Whether a process holds the instance lock in directory (the uninstall
// clean-up waits for it to go).
enum class InstanceState { running, notRunning, unknown };
InstanceState probeInstanceLock(const QString& directory);

}  // namespace kovira
