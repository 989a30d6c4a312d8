/*
 * Starts processes from the tests, waits on them while pumping the calling thread's messages,
 * finds the host's top-level windows and makes or removes directory links. Process owns one
 * process handle, and its destructor terminates a child that is still running; startHost and start
 * both go through launch, which is the only caller of CreateProcessW. pumpUntil is the shared
 * polling loop: waitForExit uses it, and so do the Wine paths of the link helpers. Under Wine a
 * link is made or removed by starting /bin/ln or /bin/rm and then polling the file attributes
 * until the change shows.
 */
#include "process_helpers.h"

#include <winioctl.h>

#include <cstring>
#include <utility>

namespace kovira::testing_support {
namespace {

// The current environment with the changes applied, as a Unicode block.
std::wstring environmentBlock(const std::map<std::wstring, std::optional<std::wstring>>& changes) {
    // The map keeps one value per name, so a change replaces an inherited variable instead of
    // adding a second entry, and it writes the block out in name order.
    std::map<std::wstring, std::wstring> variables;
    wchar_t* block = GetEnvironmentStringsW();
    // The block is a run of NUL-terminated strings that ends with an empty one; each step skips
    // past an entry's own NUL.
    for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1) {
        const std::wstring text = entry;
        // Searching from index 1 splits a drive entry such as "=C:=C:\dir" at its second '=',
        // which gives the name "=C:".
        const size_t equals = text.find(L'=', 1);  // "=C:" entries start with "="
        if (equals == std::wstring::npos) continue;
        variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    FreeEnvironmentStringsW(block);
    // An empty optional erases the name, and erasing a name that is absent does nothing.
    for (const auto& [name, value] : changes) {
        if (value) {
            variables[name] = *value;
        } else {
            variables.erase(name);
        }
    }
    std::wstring out;
    for (const auto& [name, value] : variables)
        out += name + L"=" + value + L'\0';
    // The final NUL closes the block; with no variables left, the block is a single NUL.
    out += L'\0';
    return out;
}

// Wraps the path in quotes so that a program path containing spaces stays one argument.
std::wstring quoted(const std::wstring& argument) {
    return L"\"" + argument + L"\"";
}

}  // namespace

// The moved-from object keeps a null handle, so its destructor returns at once.
Process::Process(Process&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), id_(other.id_) {}

Process::~Process() {
    if (!process_) return;
    // A zero timeout only tests whether the process is still running; only a running process is
    // killed with exit code 99 and then given up to 5 s to end before the handle is closed.
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

std::optional<DWORD> Process::waitForExit(std::chrono::milliseconds timeout) {
    if (!process_) return std::nullopt;
    // Pump meanwhile: the host may send this thread's windows messages.
    const bool exited =
        pumpUntil([this] { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }, timeout);
    // The return value of GetExitCodeProcess is not checked, so code stays 0 if that call fails.
    if (!exited) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    return code;
}

Process Process::launch(const std::wstring& application, std::wstring commandLine,
                        void* environment) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    // (Wine starts a Unix program without giving its handle: started() is false then.)
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT, environment, nullptr, &startup, &info)) {
        return Process();
    }
    // Only the process handle is kept; the primary thread's handle is closed at once so it does
    // not leak.
    CloseHandle(info.hThread);
    return Process(info.hProcess, info.dwProcessId);
}

Process Process::startHost(const std::vector<std::wstring>& arguments,
                           const std::map<std::wstring, std::optional<std::wstring>>& environment) {
    const std::wstring program = programDirectory() + L"Kovira.exe";
    std::wstring commandLine = quoted(program);
    // Arguments are joined with single spaces and no quoting, so callers quote any argument that
    // contains spaces.
    for (const auto& argument : arguments)
        commandLine += L" " + argument;
    // The block is a local that stays alive until launch returns, which covers the whole
    // CreateProcessW call.
    std::wstring block = environmentBlock(environment);
    return launch(program, commandLine, block.data());
}

Process Process::start(const std::wstring& application, std::wstring commandLine) {
    return launch(application, std::move(commandLine), nullptr);
}

std::vector<HWND> hostWindowsOf(DWORD processId) {
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // Names longer than 63 characters are cut short, and a cut name can never equal the
            // short class name or title sought here.
            wchar_t className[64] = {}, title[64] = {};
            GetClassNameW(window, className, 64);
            GetWindowTextW(window, title, 64);
            if (owner == search->processId &&
                std::wcscmp(className, L"KOVIRA_RUNNER_WINDOW") == 0 &&
                std::wcscmp(title, L"Kovira") == 0) {
                search->found.push_back(window);
            }
            // Returning TRUE keeps the enumeration going, so every top-level window is checked.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Each round tests the condition, stops at the deadline, dispatches every queued message, then
// sleeps for up to 10 ms or until new input wakes it. At the deadline the condition is tested once
// more, so a change that lands at the last moment still counts; a zero timeout tests it twice and
// pumps nothing.
bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return condition();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

std::wstring programDirectory() {
    wchar_t path[MAX_PATH];
    // If the executable path is C:\t\x.exe, the result is "C:\t\"; a path with no backslash gives
    // npos + 1 == 0 and so an empty string.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring directory(path, length);
    return directory.substr(0, directory.find_last_of(L'\\') + 1);
}

bool runningUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // The wine_get_version export exists only in Wine's ntdll, so finding it is the test.
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

namespace {

// A mount-point reparse point: the system's junction.
bool makeJunction(const std::wstring& link, const std::wstring& target) {
    // The link must not exist yet: CreateDirectoryW fails then, and the function returns false
    // without touching anything.
    if (!CreateDirectoryW(link.c_str(), nullptr)) return false;
    // The reparse flag opens the empty directory itself, not any target, and backup semantics
    // allows a directory to be opened at all.
    HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    // The substitute name carries the NT prefix; the print name is the plain target.
    const std::wstring substitute = L"\\??\\" + target;
    // The buffer is laid out as a mount-point reparse buffer: the tag, the data length and a
    // reserved word, then an offset and a length for each of the two names, then both names. The
    // substitute name starts at offset 0.
    struct {
        DWORD tag;
        WORD dataLength, reserved;
        WORD substituteOffset, substituteLength, printOffset, printLength;
        wchar_t paths[2 * MAX_PATH + 2];
    } buffer{};
    buffer.tag = IO_REPARSE_TAG_MOUNT_POINT;
    buffer.substituteLength = WORD(substitute.size() * sizeof(wchar_t));
    buffer.printOffset = WORD(buffer.substituteLength + sizeof(wchar_t));
    buffer.printLength = WORD(target.size() * sizeof(wchar_t));
    std::memcpy(buffer.paths, substitute.c_str(), buffer.substituteLength);
    std::memcpy(reinterpret_cast<char*>(buffer.paths) + buffer.printOffset, target.c_str(),
                buffer.printLength);
    // The data length counts the four offset and length words (8 bytes) plus the name bytes up to
    // the print name's NUL, which is 8 + 18 + 8 + 2 = 36 in that example. The ioctl size below
    // adds 8 for the tag, data length and reserved words.
    buffer.dataLength = WORD(8 + buffer.printOffset + buffer.printLength + sizeof(wchar_t));
    DWORD returned = 0;
    const BOOL made = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, &buffer,
                                      buffer.dataLength + 8, nullptr, 0, &returned, nullptr);
    CloseHandle(handle);
    // Removing the empty directory after a failure lets a later attempt create it again.
    if (!made) RemoveDirectoryW(link.c_str());
    return made;
}

std::optional<std::string> unixPath(const std::wstring& path) {
    using UnixFileName = char* (*)(const wchar_t*);
    // The converter is looked up by name in kernel32, so on Windows it is missing and the function
    // returns nothing. The returned string is copied and then freed with HeapFree.
    auto convert = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!convert) return std::nullopt;
    char* converted = convert(path.c_str());
    if (!converted) return std::nullopt;
    std::string out = converted;
    HeapFree(GetProcessHeap(), 0, converted);
    return out;
}

}  // namespace

bool makeDirectoryLink(const std::wstring& link, const std::wstring& target) {
    if (makeJunction(link, target)) return true;
    if (!runningUnderWine()) return false;
    // Wine starts Unix programs too: ln makes the link in the prefix.
    const auto from = unixPath(link), to = unixPath(target);
    if (!from || !to) return false;
    // ln -s takes the target first and the new link second.
    const std::string command = "/bin/ln -s \"" + *to + "\" \"" + *from + "\"";
    std::wstring wide(command.begin(), command.end());
    // Wine runs it detached, without a process handle to wait on: poll.
    Process::start(L"Z:\\bin\\ln", wide);
    // Success is judged only by the link showing up as a reparse point within 5 s.
    return pumpUntil(
        [&] {
            const DWORD attributes = GetFileAttributesW(link.c_str());
            return attributes != INVALID_FILE_ATTRIBUTES &&
                   (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
        },
        5s);
}

bool removeDirectoryLink(const std::wstring& link) {
    // Outside Wine, RemoveDirectoryW removes the junction itself.
    if (!runningUnderWine()) return RemoveDirectoryW(link.c_str());
    // Wine's RemoveDirectoryW would act on the target: remove the Unix link.
    const auto path = unixPath(link);
    if (!path) return false;
    const std::string command = "/bin/rm \"" + *path + "\"";
    Process::start(L"Z:\\bin\\rm", std::wstring(command.begin(), command.end()));
    // Success here means the link path has stopped existing within 5 s.
    return pumpUntil([&] { return GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES; },
                     5s);
}

}  // namespace kovira::testing_support
