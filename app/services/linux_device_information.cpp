/*
 * Builds the Linux device record from uname, sysconf, the password database and files read below
 * root_: os-release, /proc/meminfo and the machine id. A field the system does not answer becomes
 * nil rather than an empty text or zero, and the fields with no Linux counterpart are nil.
 * parseOsRelease and memoryMegabytes only parse text they are given, so they can be tested on any
 * text.
 */
#include "linux_device_information.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "models/ordered_map.h"
#include "models/time_values.h"

namespace zuna {
namespace {

// A missing or unreadable file yields an empty text, which the callers take as absent.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

Value textOrNil(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

Value lookup(const std::map<std::string, std::string>& fields, const char* key) {
    auto it = fields.find(key);
    return it == fields.end() ? Value() : textOrNil(it->second);
}

std::string userName() {
    // The buffer gives the entry's strings room. If getpwuid_r fails, or finds no entry, the USER
    // variable stands in, and with neither the name is empty and becomes nil.
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

// When the system was installed: the installer's log folder, else the
// machine id written on first boot; nil when neither tells.
Value installDate(const std::string& root) {
    for (const char* path : {"var/log/installer", "etc/machine-id"}) {
        struct statx info{};
        if (statx(AT_FDCWD, (root + path).c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0)
            continue;
        // The birth time is used where the file system reports it, else the modification time. The
        // seconds and nanoseconds become microseconds: 1700000000 s and 500000 ns give
        // 1700000000000500.
        const statx_timestamp& at = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
        return Value(DateTime{at.tv_sec * 1'000'000 + at.tv_nsec / 1000});
    }
    return {};
}

}  // namespace

std::map<std::string, std::string> parseOsRelease(const std::string& text) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        const auto equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        std::string raw = line.substr(equals + 1), value;
        // A value opening with a double or single quote is read up to the matching quote, else to
        // the line's end. A backslash keeps the character after it, so an escaped quote does not
        // end the value. A line without "=" is skipped.
        const char quote = !raw.empty() && (raw[0] == '"' || raw[0] == '\'') ? raw[0] : 0;
        for (size_t i = quote ? 1 : 0; i < raw.size(); ++i) {
            if (quote && raw[i] == quote) break;
            if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
            value += raw[i];
        }
        fields[line.substr(0, equals)] = value;
    }
    return fields;
}

int64_t memoryMegabytes(const std::string& meminfo) {
    const auto at = meminfo.find("MemTotal:");
    if (at == std::string::npos) return -1;
    char* end = nullptr;
    // Nine is the length of "MemTotal:". strtoll skips the spaces before the number, and no digits
    // at all gives -1. For example, 16318888 kB gives 15936 MB.
    const long long kilobytes = std::strtoll(meminfo.c_str() + at + 9, &end, 10);
    return end == meminfo.c_str() + at + 9 ? -1 : kilobytes / 1024;
}

LinuxDeviceInformation::LinuxDeviceInformation(std::string root) : root_(std::move(root)) {
    // A trailing slash lets paths be joined by appending: "/tmp/fake" becomes "/tmp/fake/", and an
    // empty root becomes "/".
    if (root_.empty() || root_.back() != '/') root_ += '/';
}

Value LinuxDeviceInformation::record() const {
    utsname kernel{};
    uname(&kernel);
    // "6.1.0-18-amd64": major 6, minor 1, build 0.
    int64_t version[3] = {0, 0, 0};
    const char* at = kernel.release;
    // A part not followed by a dot ends the reading. So "6.1" leaves the build at 0, and a release
    // not starting with a digit leaves all three at 0.
    for (int64_t& part : version) {
        char* end = nullptr;
        part = std::strtoll(at, &end, 10);
        if (end == at || *end != '.') break;
        at = end + 1;
    }
    auto os = parseOsRelease(readFile(root_ + "etc/os-release"));
    // The os-release file in etc wins. The one in usr/lib is read only when the first is missing
    // or yields no KEY=value lines.
    if (os.empty()) os = parseOsRelease(readFile(root_ + "usr/lib/os-release"));
    const int64_t memory = memoryMegabytes(readFile(root_ + "proc/meminfo"));
    const Value nil;
    return Value(Map{
        {"computer_name", textOrNil(kernel.nodename)},
        {"number_of_cores", int64_t(sysconf(_SC_NPROCESSORS_ONLN))},
        {"system_memory", memory < 0 ? nil : Value(memory)},
        {"user_name", textOrNil(userName())},
        {"major_version", version[0]},
        {"minor_version", version[1]},
        {"build_number", version[2]},
        // Windows' own version fields have no Linux counterpart.
        {"platform_id", nil},
        {"csd_version", nil},
        {"service_pack_major", nil},
        {"service_pack_minor", nil},
        {"suit_mask", nil},
        {"product_type", nil},
        {"reserved", nil},
        {"build_lab", textOrNil(kernel.release)},
        {"build_lab_ex", textOrNil(kernel.version)},
        {"display_version", lookup(os, "VERSION")},
        {"edition_id", lookup(os, "VARIANT_ID")},
        {"install_date", installDate(root_)},
        {"product_id", lookup(os, "ID")},
        {"product_name", lookup(os, "PRETTY_NAME")},
        {"registered_owner", nil},
        {"release_id", lookup(os, "VERSION_ID")},
        {"device_id", textOrNil(trimmed(readFile(root_ + "etc/machine-id")))},
    });
}

std::unique_ptr<DeviceInformation> systemDeviceInformation() {
    return std::make_unique<LinuxDeviceInformation>();
}

}  // namespace zuna
