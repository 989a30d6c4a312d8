#pragma once

#include "host/core/tree_deletion.h"

namespace kovira::win32 {

// The file system of Windows: reparse points (junctions, symbolic links)
// are links; paths are UTF-8 here and UTF-16 towards the system.
class Win32FileSystem : public DeletionFileSystem {
public:
    Status attributes(const std::string& path, Attributes& out) override;
    Status clearReadOnly(const std::string& path) override;
    Status deleteFile(const std::string& path) override;
    Status removeDirectory(const std::string& path) override;
    Status list(const std::string& directory, std::vector<std::string>& names) override;
    std::string join(const std::string& directory, const std::string& name) override;
};

}  // namespace kovira::win32
