#pragma once

#include "host/core/tree_deletion.h"

namespace kovira {

// The file system of Linux: symbolic links are links; "read-only" is the
// owner's write permission.
class PosixFileSystem : public DeletionFileSystem {
public:
    Status attributes(const std::string& path, Attributes& out) override;
    Status clearReadOnly(const std::string& path) override;
    Status deleteFile(const std::string& path) override;
    Status removeDirectory(const std::string& path) override;
    Status list(const std::string& directory, std::vector<std::string>& names) override;
    std::string join(const std::string& directory, const std::string& name) override;
};

}  // namespace kovira
