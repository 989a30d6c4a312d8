#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "picture_loader.h"
#include "picture_source.h"
#include "raster_item.h"

class QQuickItem;

namespace zuna {

class ImageCache;
class SvgItem;

// One picture on screen: loads its source (again only when the source or
// the decoding options change) and draws it as raster pixels or an SVG
// picture in its box. Tells its owner when what it shows changed size or
// state.
class PictureView {
public:
    enum class Status { None, Loading, Loaded, Failed };

    struct Look {
        std::optional<BoxFit> fit;  // none: scale down (raster), contain (SVG)
        ImageRepeat repeat = ImageRepeat::NoRepeat;
        bool smooth = true;
        std::optional<ColorFilter> svgTint;
        friend bool operator==(const Look&, const Look&) = default;
    };

    PictureView(QQuickItem* parent, std::function<void()> changed);
    ~PictureView();
    PictureView(const PictureView&) = delete;
    PictureView& operator=(const PictureView&) = delete;

    // Nothing: shows nothing. gapless keeps the last picture shown while a
    // new source loads.
    void show(const std::optional<PictureSource>& source, const RasterOptions& raster, const Look& look,
              ImageCache* images, bool gapless);

    Status status() const { return status_; }
    const QString& error() const { return error_; }
    const std::optional<PictureSource>& source() const { return source_; }
    // Whether what is drawn is (or will be) an SVG picture.
    bool svg() const { return source_ && source_->svg; }
    // The drawn picture's own size in logical pixels, once there is one.
    std::optional<Size> naturalSize() const;
    QQuickItem* item() const { return root_.get(); }
    void setGeometry(Offset at, Size size);

private:
    void arrived(uint64_t generation, LoadedPicture picture);
    void applyLook();

    std::function<void()> changed_;
    std::unique_ptr<QQuickItem> root_;
    RasterItem* raster_ = nullptr;
    SvgItem* svg_ = nullptr;
    QObject receiver_;  // loads in flight end with it
    std::optional<PictureSource> source_;
    RasterOptions options_;
    Look look_;
    Status status_ = Status::None;
    QString error_;
    uint64_t generation_ = 0;
};

}  // namespace zuna
