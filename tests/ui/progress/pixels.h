#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include "ui/boxes/box_fixture.h"

namespace zuna::test {

// What the tests of moving and masked content look at: pixels of the
// window as drawn, and how long to wait for motion.
class PixelFixture : public BoxFixture {
protected:
    // The window's pixel at (x, y) from the control's top left corner.
    QColor pixel(const QImage& image, int64_t id, double x, double y) const {
        return image.pixelColor(in(id, x, y).toPoint());
    }
    // Two pictures of the window a while apart.
    std::pair<QImage, QImage> twoFrames(
        std::chrono::milliseconds apart = std::chrono::milliseconds(150)) {
        QImage first = grab();
        runFor(apart);
        return {first, grab()};
    }
};

}  // namespace zuna::test
