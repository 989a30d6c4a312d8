/*
 * Carries out the process entry's system calls. The system splits the command line into wide
 * strings; arguments converts them to UTF-8 for the shared entry logic, while the multiprocessing
 * check hands the wide form to the bridge library unchanged. The instance lock is a named mutex
 * whose handle the object keeps until it is destroyed. A running instance is found and raised
 * through its main window's class and title.
 */
#include "win32_entry_platform.h"

#include "wide_text.h"

namespace kovira::win32 {
namespace {

using IsMultiprocessingInvocation = int32_t (*)(int32_t, wchar_t**);
using InterpreterMain = int32_t (*)(int32_t, wchar_t**);

// The bridge library, release build first. A library that loaded stays
// loaded for the life of the process.
HMODULE loadBridgeLibrary() {
    if (HMODULE library = LoadLibraryW(L"pyhost.dll")) return library;
    return LoadLibraryW(L"pyhost_d.dll");
}

HWND findInstanceWindow() {
    return FindWindowW(kWindowClassName, kWindowTitle);
}

}  // namespace

Win32EntryPlatform::~Win32EntryPlatform() {
    if (mutex_) CloseHandle(mutex_);
}

std::optional<std::vector<std::string>> Win32EntryPlatform::arguments() {
    auto wide = commandLineArguments();
    if (!wide) return std::nullopt;
    std::vector<std::string> args;
    for (const auto& arg : *wide)
        args.push_back(toUtf8(arg).value_or(std::string()));
    return args;
}

std::optional<int> Win32EntryPlatform::runIfMultiprocessingChild(const std::vector<std::string>&) {
    // The bridge entries take the wide vector exactly as the system split it.
    auto wide = commandLineArguments();
    if (!wide) return std::nullopt;
    HMODULE library = loadBridgeLibrary();
    if (!library) return std::nullopt;
    auto isChild = reinterpret_cast<IsMultiprocessingInvocation>(
        reinterpret_cast<void*>(GetProcAddress(library, "pyhost_is_mp_invocation_w")));
    auto interpreterMain = reinterpret_cast<InterpreterMain>(
        reinterpret_cast<void*>(GetProcAddress(library, "pyhost_main_w")));
    if (!isChild || !interpreterMain) return std::nullopt;

    // argv points into the strings of wide, which stay alive until the interpreter returns. The
    // trailing null ends the vector as in a C main, and argc does not count it.
    std::vector<wchar_t*> argv;
    for (auto& arg : *wide)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto argc = int32_t(wide->size());
    if (!isChild(argc, argv.data())) return std::nullopt;
    // The interpreter's exit status becomes the result. Nothing is returned when the library or
    // either entry is missing, or when this is not a child invocation.
    return interpreterMain(argc, argv.data());
}

EnvironmentValue Win32EntryPlatform::environment(std::string_view name) {
    // The pop-up variables are read into 64 characters; a longer value
    // reports the size it needs, which the caller rejects by its length.
    wchar_t buffer[64];
    // Clearing the error first separates a variable that is set but empty, which returns 0 with no
    // error, from a missing one.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(toWide(name).c_str(), buffer, 64);
    if (length == 0) {
        const DWORD error = GetLastError();
        if (error == ERROR_ENVVAR_NOT_FOUND) return EnvironmentValue::missing();
        if (error != ERROR_SUCCESS) return EnvironmentValue::failed();
        return EnvironmentValue::of(std::string());  // set, and empty
    }
    // Example: a value of 100 characters makes the call report 101, the size it needs including
    // the terminator, so the result is 101 question marks.
    if (length >= 64) return EnvironmentValue::of(std::string(length, '?'));
    auto value = toUtf8(std::wstring_view(buffer, length));
    return value ? EnvironmentValue::of(std::move(*value)) : EnvironmentValue::failed();
}

bool Win32EntryPlatform::findRunningInstance() {
    return findInstanceWindow() != nullptr;
}

bool Win32EntryPlatform::activateRunningInstance() {
    HWND window = findInstanceWindow();
    if (!window) return false;
    ShowWindowAsync(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window);
    // Flashes the taskbar button twice at the default rate.
    FLASHWINFO flash{sizeof(FLASHWINFO), window, FLASHW_TRAY, 2, 0};
    FlashWindowEx(&flash);
    return true;
}

EntryPlatform::LockResult Win32EntryPlatform::createInstanceLock() {
    HANDLE mutex = CreateMutexW(nullptr, FALSE, kInstanceMutexName);
    if (!mutex) return LockResult::failed;
    // The handle is kept even when the mutex already existed, so this process holds it open as
    // well.
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    mutex_ = mutex;  // held until the process leaves its entry
    return existed ? LockResult::alreadyExisted : LockResult::created;
}

void Win32EntryPlatform::sleep(std::chrono::milliseconds duration) {
    Sleep(DWORD(duration.count()));
}

}  // namespace kovira::win32
