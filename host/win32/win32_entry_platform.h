#pragma once

#include <windows.h>

#include "host/core/process_entry.h"

namespace kovira::win32 {

inline constexpr const wchar_t* kInstanceMutexName = L"Global\\Kovira.Desktop.Product.v1";
inline constexpr const wchar_t* kWindowClassName = L"KOVIRA_RUNNER_WINDOW";
inline constexpr const wchar_t* kWindowTitle = L"Kovira";

// The process entry's system calls on Windows: the named mutex is the
// instance lock, the running instance is found by its window class and title.
class Win32EntryPlatform : public EntryPlatform {
public:
    Win32EntryPlatform() = default;
    Win32EntryPlatform(const Win32EntryPlatform&) = delete;
    Win32EntryPlatform& operator=(const Win32EntryPlatform&) = delete;
    ~Win32EntryPlatform() override;  // closes the mutex handle, if held

    std::optional<std::vector<std::string>> arguments() override;
    std::optional<int> runIfMultiprocessingChild(const std::vector<std::string>& args) override;
    EnvironmentValue environment(std::string_view name) override;
    bool findRunningInstance() override;
    bool activateRunningInstance() override;
    LockResult createInstanceLock() override;
    void sleep(std::chrono::milliseconds duration) override;

private:
    HANDLE mutex_ = nullptr;
};

}  // namespace kovira::win32
