#pragma once

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <vector>

#include "utils/parsers/enums.h"

namespace zuna {

// What the open, save and folder dialogs are asked for.
struct FileDialogRequest {
    std::string title;
    std::string initialDirectory;
    FileType type = FileType::Any;
    std::vector<std::string> extensions;  // with type Custom: "pdf", "csv", ...
    bool multiple = false;                // open: more than one file may be chosen
    std::string fileName;                 // save: the name suggested
};

// The desktop's file dialogs; each completes when the user has chosen or
// cancelled, without blocking the event loop. Each platform implements them
// (qt_file_dialogs.h).
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen files in the dialog's order; empty when cancelled.
    virtual QCoro::Task<std::vector<std::string>> openFiles(FileDialogRequest request) = 0;
    // The chosen path, or nothing when cancelled.
    virtual QCoro::Task<std::optional<std::string>> saveFile(FileDialogRequest request) = 0;
    virtual QCoro::Task<std::optional<std::string>> directory(FileDialogRequest request) = 0;
};

}  // namespace zuna
