/*
 * Implements the file dialogs with Qt's widget QFileDialog. Each of the three requests maps to a
 * file mode and an accept mode and goes through runDialog. runDialog builds an application-modal
 * dialog, applies the name filters from nameFilters and the suggested name, opens it without
 * blocking and awaits its finished signal. The chosen paths become the std types of FileDialogs:
 * all of them for an open, the first for a save or a folder, with an empty result meaning cancel.
 */
#include "services/files/qt_file_dialogs.h"

#include <qcoro/qcorosignal.h>

#include <QApplication>
#include <QFileDialog>
#include <QPointer>

#include "utils/error.h"

namespace zuna {
namespace {

// Wildcard patterns placed into the name filters below; Media combines the image and video lists.
const QString kImages = QStringLiteral("*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg");
const QString kVideos = QStringLiteral("*.mp4 *.mkv *.webm *.avi *.mov *.wmv *.m4v");
const QString kAudio = QStringLiteral("*.mp3 *.wav *.ogg *.oga *.flac *.m4a *.aac *.opus");

struct DialogMode {
    QFileDialog::FileMode files;
    QFileDialog::AcceptMode accept;
};

// Shows the dialog and yields what was chosen; nothing when cancelled.
QCoro::Task<QStringList> runDialog(DialogMode mode, FileDialogRequest request) {
    // QFileDialog is a widget and needs a QApplication; with only a core application, the request
    // fails with ZunaError.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        throw ZunaError("File dialogs need the application's widget support (QApplication)");
    }
    // Deleted once answered. Closing it any other way (Escape, the window's
    // close button) answers as a cancel.
    QPointer<QFileDialog> dialog =
        new QFileDialog(nullptr, QString::fromStdString(request.title),
                        QString::fromStdString(request.initialDirectory));
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setFileMode(mode.files);
    dialog->setAcceptMode(mode.accept);
    // In folder mode, files are hidden.
    if (mode.files == QFileDialog::Directory) dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowModality(Qt::ApplicationModal);
    const QStringList filters = QtFileDialogs::nameFilters(request.type, request.extensions);
    if (!filters.isEmpty()) dialog->setNameFilters(filters);
    if (!request.fileName.empty()) dialog->selectFile(QString::fromStdString(request.fileName));
    // open() shows the dialog and returns at once; the coroutine resumes on finished with the
    // dialog's result code.
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QFileDialog::finished);
    // A dialog deleted while open is answered as a cancel.
    if (!dialog) co_return QStringList();
    const QStringList chosen =
        result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
    dialog->deleteLater();
    co_return chosen;
}

}  // namespace

// Any, and a Custom type without usable extensions, give no filter, so every file is shown.
// Example: Custom with " .pdf", "..csv" and "" gives "Files (*.pdf *.csv)": spaces are trimmed,
// leading dots removed and empty names dropped.
QStringList QtFileDialogs::nameFilters(FileType type, const std::vector<std::string>& extensions) {
    switch (type) {
        case FileType::Any:
            return {};
        case FileType::Image:
            return {QStringLiteral("Images (%1)").arg(kImages)};
        case FileType::Video:
            return {QStringLiteral("Videos (%1)").arg(kVideos)};
        case FileType::Audio:
            return {QStringLiteral("Audio (%1)").arg(kAudio)};
        case FileType::Media:
            return {QStringLiteral("Images and videos (%1 %2)").arg(kImages, kVideos)};
        case FileType::Custom:
            break;
    }
    QStringList patterns;
    for (const auto& extension : extensions) {
        QString name = QString::fromStdString(extension).trimmed();
        while (name.startsWith('.'))
            name.remove(0, 1);
        if (!name.isEmpty()) patterns.append(QStringLiteral("*.") + name);
    }
    if (patterns.isEmpty()) return {};
    return {QStringLiteral("Files (%1)").arg(patterns.join(' '))};
}

QCoro::Task<std::vector<std::string>> QtFileDialogs::openFiles(FileDialogRequest request) {
    // Read before request is moved into runDialog.
    const bool multiple = request.multiple;
    const QStringList chosen =
        co_await runDialog({multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile,
                            QFileDialog::AcceptOpen},
                           std::move(request));
    std::vector<std::string> paths;
    for (const QString& path : chosen)
        paths.push_back(path.toStdString());
    co_return paths;
}

QCoro::Task<std::optional<std::string>> QtFileDialogs::saveFile(FileDialogRequest request) {
    const QStringList chosen =
        co_await runDialog({QFileDialog::AnyFile, QFileDialog::AcceptSave}, std::move(request));
    if (chosen.isEmpty()) co_return std::nullopt;
    co_return chosen.first().toStdString();
}

QCoro::Task<std::optional<std::string>> QtFileDialogs::directory(FileDialogRequest request) {
    const QStringList chosen =
        co_await runDialog({QFileDialog::Directory, QFileDialog::AcceptOpen}, std::move(request));
    if (chosen.isEmpty()) co_return std::nullopt;
    co_return chosen.first().toStdString();
}

}  // namespace zuna
