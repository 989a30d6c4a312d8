/*
 * Derives the engine's file paths from one directory and finds the "data" directory next to the
 * running executable.
 */
#include "engine_project.h"

#include <windows.h>

namespace kovira::win32 {

EngineProject EngineProject::fromDirectory(const std::wstring& directory) {
    EngineProject project;
    project.assetsPath = directory + L"\\ui_assets";
    project.icuDataPath = directory + L"\\icudtl.dat";
    project.applicationLibraryPath = directory + L"\\app.so";
    return project;
}

std::optional<std::wstring> dataDirectoryBesideExecutable() {
    // The buffer holds the longest wide path Windows allows, plus its terminator.
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    // A returned length equal to the buffer size means the path was cut off, so it is not used.
    if (length == 0 || length >= path.size()) return std::nullopt;
    path.resize(length);
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return std::nullopt;
    return path.substr(0, slash) + L"\\data";
}

}  // namespace kovira::win32
