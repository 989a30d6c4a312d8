#pragma once

// Starting the host executable from the tests and watching its windows.

#include <windows.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kovira::testing_support {

using namespace std::chrono_literals;

// A started process; killed when still running at the end of its scope.
class Process {
public:
    Process() = default;
    Process(Process&& other) noexcept;
    Process& operator=(Process&&) = delete;
    ~Process();

    bool started() const { return process_ != nullptr; }
    DWORD id() const { return id_; }
    // The exit code, or nothing when it is still running after the timeout.
    std::optional<DWORD> waitForExit(std::chrono::milliseconds timeout);

    // Starts Kovira.exe (next to the test program) with the arguments after
    // the program path and the environment changes (an empty optional value
    // removes the variable).
    static Process startHost(
        const std::vector<std::wstring>& arguments,
        const std::map<std::wstring, std::optional<std::wstring>>& environment = {});
    // Starts any program by its command line.
    static Process start(const std::wstring& application, std::wstring commandLine);

private:
    Process(HANDLE process, DWORD id) : process_(process), id_(id) {}
    static Process launch(const std::wstring& application, std::wstring commandLine,
                          void* environment);

    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Top-level host windows (class KOVIRA_RUNNER_WINDOW, title "Kovira") of a process.
std::vector<HWND> hostWindowsOf(DWORD processId);

// Polls (handling this thread's messages meanwhile) until the condition
// holds or the timeout passes; returns the condition's last value.
bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s);

// The directory of the test program, with a trailing backslash.
std::wstring programDirectory();

// Whether the tests run under Wine rather than Windows.
bool runningUnderWine();

// A directory link: a junction where the system can make one, else (Wine,
// which cannot) a Unix symbolic link, which Wine shows as a reparse point.
bool makeDirectoryLink(const std::wstring& link, const std::wstring& target);
// Removes such a link without touching its target.
bool removeDirectoryLink(const std::wstring& link);

}  // namespace kovira::testing_support
