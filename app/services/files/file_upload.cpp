/*
 * Builds upload addresses, thins out progress reports and streams a file to a server through Qt's
 * network access. uploadFile opens the file, sends it with the given method and hands the file to
 * the reply as its child. It then calls opened, forwards each progress signal to chunk as a
 * fraction, and completes with the status code and body once the reply finishes.
 */
#include "services/files/file_upload.h"

#include <qcoro/qcorosignal.h>

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <memory>

#include "utils/error.h"

namespace zuna {

QUrl resolveUploadUrl(const QString& uploadUrl, const QUrl& pageUrl) {
    const QUrl given(uploadUrl);
    if (!given.scheme().isEmpty() && !given.host().isEmpty()) return given;
    QUrl full;
    full.setScheme(pageUrl.scheme());
    full.setHost(pageUrl.host());
    full.setPort(pageUrl.port());
    const QString path = given.path(QUrl::FullyEncoded);
    full.setPath(path.startsWith('/') ? path : QStringLiteral("/") + path, QUrl::TolerantMode);
    if (given.hasQuery()) full.setQuery(given.query(QUrl::FullyEncoded), QUrl::TolerantMode);
    return full;
}

// Example: 0.05 is reported and the threshold becomes 0.1; 0.08 is not reported; 0.35 is reported
// and the threshold becomes 0.2; 1.0 raises the threshold but reports nothing.
std::optional<double> UploadProgress::afterChunk(double progress) {
    last_ = progress;
    if (progress < threshold_) return std::nullopt;
    threshold_ += 0.1;
    if (progress == 1.0) return std::nullopt;
    return progress;
}

QCoro::Task<UploadAnswer> uploadFile(QNetworkAccessManager& network, QString path, QUrl url,
                                     QByteArray method, std::function<void()> opened,
                                     std::function<void(double)> chunk) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) throw ZunaError("Cannot read file from null stream");
    const qint64 size = file->size();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentLengthHeader, size);
    QPointer<QNetworkReply> reply = network.sendCustomRequest(request, method, file.get());
    // The file is read while the request is sent: it goes with the reply.
    file.release()->setParent(reply);
    opened();
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                     [chunk, size](qint64 sent, qint64) {
                         if (sent > 0 && size > 0) chunk(double(sent) / double(size));
                     });
    if (!reply->isFinished()) co_await qCoro(reply.data(), &QNetworkReply::finished);
    // The reply was deleted while waiting, so nothing of it can be read.
    if (!reply) throw ZunaError("The upload was cancelled");
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No HTTP status means no answer came, as with a refused connection or an aborted reply.
    if (!status.isValid()) throw ZunaError(reply->errorString().toStdString());
    co_return UploadAnswer{status.toInt(), reply->readAll()};
}

}  // namespace zuna
