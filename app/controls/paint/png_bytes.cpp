#include "png_bytes.h"

#include <QBuffer>
#include <QImage>

namespace zuna {

Value pngBytes(QImage image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A null picture or a failed encode gives nil; otherwise dropping the parameter releases its
    // pixels before the byte value is built.
    if (image.isNull() || !image.save(&buffer, "PNG")) return Value();
    image = QImage();
    return Value::bytes(
        std::span(reinterpret_cast<const uint8_t*>(png.constData()), size_t(png.size())));
}

}  // namespace zuna
