#include "image_cache.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QThreadPool>
#include <memory>

#include "utils/debug_log.h"

namespace zuna {

ImageCache::ImageCache(qsizetype budgetBytes, QObject* parent)
    : QObject(parent), images_(budgetBytes) {}

ImageCache::~ImageCache() {
    // Replies die with the manager; none may call back into a cache half gone.
    if (!network_) return;
    for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) reply->disconnect(this);
}

void ImageCache::fetch(const QString& url, QObject* receiver, Done done) {
    if (const QImage* kept = images_.object(url)) {
        done(*kept);
        return;
    }
    std::vector<Waiter>& waiters = waiting_[url];
    waiters.push_back({receiver, std::move(done)});
    if (waiters.size() > 1) return;  // already on its way

    const QUrl address(url);
    if (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")) {
        fail(url, QStringLiteral("not an http(s) URL"));
        return;
    }
    debugLog("Load image from URL: " + url.toStdString());
    QNetworkReply* reply = network()->get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError && status == 0) {
            fail(url, reply->errorString());
        } else if (status != 200) {
            fail(url, QStringLiteral("HTTP %1").arg(status));
        } else {
            downloaded(url, reply->readAll());
        }
    });
}

QNetworkAccessManager* ImageCache::network() {
    // Made on first use: most pages show no network image, and the manager
    // costs start-up time.
    if (!network_) network_ = new QNetworkAccessManager(this);
    return network_;
}

void ImageCache::downloaded(const QString& url, const QByteArray& bytes) {
    // Decoding a large image takes long enough to drop frames: a pool thread
    // does it, and the result comes back on this object's thread, unless the
    // cache is gone by then.
    auto promise = std::make_shared<QPromise<QImage>>();
    QFuture<QImage> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, bytes] {
        QImage image;
        image.loadFromData(bytes);
        promise->addResult(image);
        promise->finish();
    });
    future.then(this, [this, url](const QImage& image) {
        if (image.isNull()) {
            fail(url, QStringLiteral("the bytes are no image"));
            return;
        }
        // An image above the whole budget is shown but not kept.
        images_.insert(url, new QImage(image), image.sizeInBytes());
        debugLog("Image loaded from URL: " + url.toStdString());
        deliver(url, image);
    });
}

void ImageCache::fail(const QString& url, const QString& why) {
    debugLog("Error loading image " + url.toStdString() + ": " + why.toStdString());
    deliver(url, QImage());
}

void ImageCache::deliver(const QString& url, const QImage& image) {
    // Taken out first: a callback may ask for the same URL again.
    const std::vector<Waiter> waiters = waiting_.take(url);
    for (const Waiter& w : waiters) {
        if (w.receiver) w.done(image);
    }
}

}  // namespace zuna
