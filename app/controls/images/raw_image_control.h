#pragma once

#include <QImage>
#include <memory>

#include "controls/core/declared_element.h"
#include "controls/images/images_props.h"

namespace zuna {

class FrameStream;
class RasterItem;

// "RawImage": shows the picture most recently streamed to the control on
// its data channel (see frame_stream.h), sized like an image of that size.
class RawImageControl final : public DeclaredElement<RawImageProps> {
public:
    RawImageControl(ControlPtr control, const BuildContext& context);
    ~RawImageControl() override;

    QQuickItem* item() const override;
    // Writes no build lines: frames come too often for them.
    std::optional<std::string> buildLogName() const override { return std::nullopt; }
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void show(const QImage& picture);

    std::unique_ptr<RasterItem> raster_;
    std::shared_ptr<FrameStream> stream_;
    uint64_t attachment_ = 0;
};

}  // namespace zuna
