#pragma once

#include <QStringList>

#include "services/files/file_dialogs.h"

namespace zuna {

// The dialogs through Qt's QFileDialog: the desktop's own dialog where the
// platform theme offers one (the desktop portal, GTK), Qt's otherwise. They
// are widgets, so the process needs a QApplication; without one each call
// fails with an error instead of aborting.
class QtFileDialogs final : public FileDialogs {
public:
    QCoro::Task<std::vector<std::string>> openFiles(FileDialogRequest request) override;
    QCoro::Task<std::optional<std::string>> saveFile(FileDialogRequest request) override;
    QCoro::Task<std::optional<std::string>> directory(FileDialogRequest request) override;

    // The dialog's filters for a type: "Images (*.png *.jpg ...)"; none for Any.
    static QStringList nameFilters(FileType type, const std::vector<std::string>& extensions);
};

}  // namespace zuna
