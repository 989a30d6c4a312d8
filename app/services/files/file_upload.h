#pragma once

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace zuna {

// An upload's address: one with a scheme and a host is taken as it is; any
// other gives the path and query, and the page's address the scheme, host
// and port.
QUrl resolveUploadUrl(const QString& uploadUrl, const QUrl& pageUrl);

// What the server answered.
struct UploadAnswer {
    int status = 0;
    QByteArray body;
};

// Thins out an upload's progress to about one report per tenth: a chunk is
// reported when the progress reaches the threshold (0 at first), which then
// rises by a tenth, once per chunk however many tenths the chunk passed.
// Exactly 1 is left to the report of the server's answer.
class UploadProgress {
public:
    // The progress to report after a chunk, if any.
    std::optional<double> afterChunk(double progress);
    double last() const { return last_; }

private:
    double threshold_ = 0.0;
    double last_ = 0.0;
};

// Sends a file as the body of a request with that method, streamed from
// disk (never held in memory whole), with its size as the content length
// and no other headers. `opened` runs once the request is under way and
// `chunk` after each part sent, with the fraction sent so far. Completes
// with the server's answer; raises ZunaError when the file cannot be read
// ("Cannot read file from null stream") or no answer comes (the network's
// error text).
QCoro::Task<UploadAnswer> uploadFile(QNetworkAccessManager& network, QString path, QUrl url,
                                     QByteArray method, std::function<void()> opened,
                                     std::function<void(double)> chunk);

}  // namespace zuna
