#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QNetworkAccessManager;

namespace zuna {

// Images fetched over HTTP(S), decoded off the UI thread and kept in memory;
// the least recently used go first once their pixels pass the byte budget.
// A URL is fetched once while its image is kept, and requests for a URL on
// its way wait for the same download. Failures are logged and not kept, so
// a later request tries again.
class ImageCache final : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kDefaultBudgetBytes = 64 * 1024 * 1024;
    explicit ImageCache(qsizetype budgetBytes = kDefaultBudgetBytes, QObject* parent = nullptr);
    ~ImageCache() override;

    using Done = std::function<void(const QImage&)>;
    // Calls done with the image, or with a null image when there is none:
    // at once when the image is kept, else once it has arrived. Never after
    // the receiver is gone.
    void fetch(const QString& url, QObject* receiver, Done done);
    // The network access the cache fetches through (made on first use), for
    // other downloads of the same pages (SVG pictures) to share.
    QNetworkAccessManager* network();

private:
    struct Waiter {
        QPointer<QObject> receiver;
        Done done;
    };
    void downloaded(const QString& url, const QByteArray& bytes);
    void deliver(const QString& url, const QImage& image);
    void fail(const QString& url, const QString& why);

    QNetworkAccessManager* network_ = nullptr;
    QCache<QString, QImage> images_;
    QHash<QString, std::vector<Waiter>> waiting_;
};

}  // namespace zuna
