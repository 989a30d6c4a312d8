#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <optional>

#include "utils/parsers/image_source.h"

namespace zuna {

class ImageCache;

// The pixels of one image provider, loaded again only when the provider
// changes: from memory or a file at once, from the network through the
// cache once they have arrived (then `arrived` is called). The owner keeps
// it alive while it paints.
class ProvidedImage final : public QObject {
public:
    explicit ProvidedImage(std::function<void()> arrived);

    void set(const std::optional<ImageProvider>& provider, ImageCache* images);
    const QImage& image() const { return image_; }

private:
    std::function<void()> arrived_;
    std::optional<ImageProvider> provider_;
    QImage image_;
};

}  // namespace zuna
