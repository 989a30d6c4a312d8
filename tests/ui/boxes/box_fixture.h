#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <cmath>

#include "ui/ui_fixture.h"

namespace zuna::test {

// The image as PNG bytes, as a program or a server would send it.
inline QByteArray pngOf(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Colour c laid over the background at its own alpha.
inline QColor over(const QColor& background, const QColor& c) {
    const double a = c.alphaF();
    auto mix = [a](int b, int f) { return int(std::lround(b * (1 - a) + f * a)); };
    return QColor(mix(background.red(), c.red()), mix(background.green(), c.green()), mix(background.blue(), c.blue()));
}

// A window with a client in it, plus what tests of the simple boxes look
// at: the theme in force.
class BoxFixture : public UiFixture {
protected:
    // Shows the controls (a literal list) in view 3, with the view's
    // properties. Later calls replace them inside the same view, which stays
    // put instead of moving in as a new view would.
    void showInView(const std::string& controls, const std::string& viewProps = R"("padding": 0)") {
        const std::string props =
            viewProps + (viewProps.empty() ? "" : ", ") + R"("controls": )" + controls;
        if (host(3)) {
            change(3, "{" + props + "}");
        } else {
            show(R"([{"_c": "View", "_i": 3, )" + props + "}]");
        }
    }

    const theme::Theme& theme(int64_t id) const { return *element(id)->context().theme; }
    static QColor color(const Color& c) { return QColor::fromRgba(c.toArgb()); }
    // A colour role of the theme the control is built with.
    QColor role(int64_t id, ColorRole r) const { return color(theme(id).scheme(r)); }
    // A point at (x, y) from the control's top left corner, in the window.
    QPointF in(int64_t id, double x, double y) const { return geometry(id).topLeft() + QPointF(x, y); }
};

}  // namespace zuna::test
