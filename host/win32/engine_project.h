#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kovira::win32 {

// What an engine is created from: the application's paths under one
// directory, its entry point and its entry arguments.
struct EngineProject {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring applicationLibraryPath;
    std::string entrypoint;              // empty: the application's default entry
    std::vector<std::string> arguments;  // UTF-8
    int settings[3] = {0, 0, 0};         // the engine's defaults

    static EngineProject fromDirectory(const std::wstring& directory);
};

// The directory "data" next to the executable, as an absolute path; nothing
// when the executable's path is unavailable.
std::optional<std::wstring> dataDirectoryBesideExecutable();

}  // namespace kovira::win32
