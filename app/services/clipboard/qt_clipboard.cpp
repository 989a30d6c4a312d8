/*
 * Implements SystemClipboard over QGuiApplication's clipboard. Each setter builds fresh MIME data
 * and hands it to Qt, and each getter reads the current MIME data, returning nothing when the
 * wanted format is absent. Images are decoded on set to check them, and re-encoded as PNG on get
 * only when no PNG bytes were stored.
 */
#include "services/clipboard/qt_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include "utils/error.h"

namespace zuna {
namespace {

const QString kPng = QStringLiteral("image/png");

QClipboard& clipboard() {
    // Dereferences the application clipboard, so a QGuiApplication must exist before any of these
    // calls.
    return *QGuiApplication::clipboard();
}

std::vector<uint8_t> bytesOf(const QByteArray& data) {
    return {data.begin(), data.end()};
}

}  // namespace

void QtClipboard::setText(const std::string& text) {
    clipboard().setText(QString::fromStdString(text));
}

std::optional<std::string> QtClipboard::text() const {
    const QMimeData* data = clipboard().mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
}

void QtClipboard::setImage(const std::vector<uint8_t>& encoded) {
    const QByteArray bytes(reinterpret_cast<const char*>(encoded.data()),
                           qsizetype(encoded.size()));
    // Decoding comes first so that bad bytes throw before the clipboard is changed.
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) throw ZunaError("The data is not an image");
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    // PNG bytes as given, so that they come back unchanged.
    if (bytes.startsWith("\x89PNG")) data->setData(kPng, bytes);
    // setMimeData takes ownership of the data, so the unique_ptr lets it go.
    clipboard().setMimeData(data.release());
}

std::optional<std::vector<uint8_t>> QtClipboard::image() const {
    const QMimeData* data = clipboard().mimeData();
    if (!data) return std::nullopt;
    // Stored PNG bytes are returned byte for byte, ahead of Qt's image data.
    if (data->hasFormat(kPng)) return bytesOf(data->data(kPng));
    if (!data->hasImage()) return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytesOf(png);
}

void QtClipboard::setFiles(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const auto& path : paths)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    clipboard().setMimeData(data.release());
}

std::vector<std::string> QtClipboard::files() const {
    std::vector<std::string> paths;
    const QMimeData* data = clipboard().mimeData();
    // No URLs on the clipboard gives an empty list, not an error.
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        // Local files come back as local paths, and other URLs as their full text.
        paths.push_back((url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString());
    }
    return paths;
}

}  // namespace zuna
