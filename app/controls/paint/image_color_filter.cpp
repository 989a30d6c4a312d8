/*
 * Blends a colour filter's colour onto an image. The Modulate mode multiplies each premultiplied
 * pixel by the premultiplied colour by hand. Every other mode is mapped onto a QPainter
 * composition mode and applied by filling the whole image with the colour in that mode. Modes with
 * no mapping return the input untouched, with a log line.
 */
#include "image_color_filter.h"

#include <QPainter>
#include <optional>

#include "qt_types.h"
#include "utils/debug_log.h"
#include "utils/parsers/effects.h"

namespace zuna {
namespace {

// Gives the composition mode for each blend mode that Qt's painter has with the same meaning. Any
// other mode, Modulate included, gives nullopt; filterImage handles Modulate before asking.
std::optional<QPainter::CompositionMode> compositionMode(BlendMode mode) {
    using C = QPainter::CompositionMode;
    switch (mode) {
        case BlendMode::Clear:
            return C::CompositionMode_Clear;
        case BlendMode::Src:
            return C::CompositionMode_Source;
        case BlendMode::Dst:
            return C::CompositionMode_Destination;
        case BlendMode::SrcOver:
            return C::CompositionMode_SourceOver;
        case BlendMode::DstOver:
            return C::CompositionMode_DestinationOver;
        case BlendMode::SrcIn:
            return C::CompositionMode_SourceIn;
        case BlendMode::DstIn:
            return C::CompositionMode_DestinationIn;
        case BlendMode::SrcOut:
            return C::CompositionMode_SourceOut;
        case BlendMode::DstOut:
            return C::CompositionMode_DestinationOut;
        case BlendMode::SrcATop:
            return C::CompositionMode_SourceAtop;
        case BlendMode::DstATop:
            return C::CompositionMode_DestinationAtop;
        case BlendMode::Xor:
            return C::CompositionMode_Xor;
        case BlendMode::Plus:
            return C::CompositionMode_Plus;
        case BlendMode::Screen:
            return C::CompositionMode_Screen;
        case BlendMode::Overlay:
            return C::CompositionMode_Overlay;
        case BlendMode::Darken:
            return C::CompositionMode_Darken;
        case BlendMode::Lighten:
            return C::CompositionMode_Lighten;
        case BlendMode::ColorDodge:
            return C::CompositionMode_ColorDodge;
        case BlendMode::ColorBurn:
            return C::CompositionMode_ColorBurn;
        case BlendMode::HardLight:
            return C::CompositionMode_HardLight;
        case BlendMode::SoftLight:
            return C::CompositionMode_SoftLight;
        case BlendMode::Difference:
            return C::CompositionMode_Difference;
        case BlendMode::Exclusion:
            return C::CompositionMode_Exclusion;
        case BlendMode::Multiply:
            return C::CompositionMode_Multiply;
        default:
            return std::nullopt;
    }
}

// Modulate: every premultiplied channel times the colour's.
QImage modulate(QImage image, const QColor& color) {
    // The factors are the colour premultiplied by its alpha. For instance, a pixel (200, 100, 50,
    // 200) under a colour of red 1, green 0.5, blue 0 and alpha 0.5 has factors {0.5, 0.25, 0,
    // 0.5} and becomes (100, 25, 0, 100).
    const float f[4] = {color.redF() * color.alphaF(), color.greenF() * color.alphaF(),
                        color.blueF() * color.alphaF(), color.alphaF()};
    for (int y = 0; y < image.height(); ++y) {
        // The scan line is read as QRgb words, which holds because filterImage converts to a
        // 32-bit premultiplied format first.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(qRound(qRed(p) * f[0]), qRound(qGreen(p) * f[1]),
                            qRound(qBlue(p) * f[2]), qRound(qAlpha(p) * f[3]));
        }
    }
    return image;
}

}  // namespace

QImage filterImage(const QImage& image, const ColorFilter& filter) {
    // Premultiplied ARGB32 is what modulate reads per pixel and what the painter composes on.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor color = toQColor(filter.color);
    if (filter.blendMode == BlendMode::Modulate) return modulate(std::move(out), color);
    const auto mode = compositionMode(filter.blendMode);
    if (!mode) {
        debugLog("Colour filter blend mode not applied to a decoration image: " +
                 std::to_string(int(filter.blendMode)));
        return image;
    }
    QPainter painter(&out);
    painter.setCompositionMode(*mode);
    // The colour fills the whole image as the source. SourceIn, for example, keeps the colour only
    // where the image has alpha, which tints the image's shape.
    painter.fillRect(out.rect(), color);
    return out;
}

}  // namespace zuna
