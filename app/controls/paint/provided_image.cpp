/*
 * Keeps one provider's pixels: a changed provider clears the old image, then loads it at once or,
 * for a network source with a cache, waits for the fetch callback.
 */
#include "provided_image.h"

#include "decoration_image.h"
#include "image_cache.h"

namespace zuna {

ProvidedImage::ProvidedImage(std::function<void()> arrived) : arrived_(std::move(arrived)) {}

void ProvidedImage::set(const std::optional<ImageProvider>& provider, ImageCache* images) {
    if (provider == provider_) return;
    provider_ = provider;
    image_ = QImage();
    // Without a cache a network provider goes to loadDecorationImage like the others.
    if (!provider || provider->kind != ImageProvider::Kind::Network || !images) {
        if (provider) image_ = loadDecorationImage(*provider);
        return;
    }
    const std::string url = provider->location;
    images->fetch(QString::fromStdString(url), this, [this, url](const QImage& image) {
        // A source changed meanwhile has its own request.
        if (!provider_ || provider_->location != url) return;
        image_ = image;
        if (arrived_) arrived_();
    });
}

}  // namespace zuna
