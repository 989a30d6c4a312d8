#pragma once

#include <map>
#include <string>

#include "services/device_information.h"

namespace zuna {

// The device record from a Linux system: the kernel (uname), the memory and
// the distribution's files. The files are read below a root folder, so a
// test can lay out a system of its own.
class LinuxDeviceInformation : public DeviceInformation {
public:
    explicit LinuxDeviceInformation(std::string root = "/");
    Value record() const override;

private:
    std::string root_;
};

// The KEY=value lines of an os-release file, quotes and escapes removed.
std::map<std::string, std::string> parseOsRelease(const std::string& text);

// "MemTotal:  16318888 kB" from /proc/meminfo, in megabytes; -1 when absent.
int64_t memoryMegabytes(const std::string& meminfo);

}  // namespace zuna
