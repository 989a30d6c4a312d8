/*
 * Pictures of typeset formulas for rich text. mathPicture works out a formula's logical size and
 * padding and builds an image address carrying its number, colour, font size and padding. The
 * provider installed on the engine reads that address back, looks the formula up in the typesetter
 * by number and has renderMath draw it at twice the logical size.
 */
#include "math_pictures.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <cmath>

#include "math_typesetter.h"

namespace zuna {
namespace {

constexpr auto kProvider = "zuna-math";
// Where the middle of a line of text lies above its baseline, in ems.
constexpr double kTextMiddle = 0.3;

struct Padding {
    double top = 0, bottom = 0;  // ems
};

// Padding that centres the formula's picture on the text's middle.
Padding centring(const TypesetMath& math) {
    const double half = std::max(math.ascent - kTextMiddle, math.descent + kTextMiddle);
    return {half - (math.ascent - kTextMiddle), half - (math.descent + kTextMiddle)};
}

// "image://zuna-math/<number>?color=#aarrggbb&size=<px>&top=<em>&bottom=<em>".
class MathImageProvider : public QQuickImageProvider {
public:
    MathImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
        // The formula's number is before the last '?', and the parameters are after it.
        const qsizetype query = id.lastIndexOf(QLatin1Char('?'));
        const QUrlQuery params(id.mid(query + 1));
        const auto math = MathTypesetter::instance().lookup(id.left(query).toInt());
        // A number the typesetter has not finished gives a null image.
        if (!math) return {};
        const double fontSize = params.queryItemValue(QStringLiteral("size")).toDouble();
        const double top = params.queryItemValue(QStringLiteral("top")).toDouble();
        const double bottom = params.queryItemValue(QStringLiteral("bottom")).toDouble();
        // Twice the logical size: sharp on high-density screens and when scaled.
        QSize pixels(int(std::ceil(math->width * fontSize * 2)),
                     int(std::ceil((math->ascent + math->descent + top + bottom) * fontSize * 2)));
        // A size asked for by the image element replaces the doubled size.
        if (requested.isValid()) pixels = requested;
        QImage image = renderMath(*math, QColor(params.queryItemValue(QStringLiteral("color"))),
                                  pixels, top, bottom);
        if (size) *size = image.size();
        return image;
    }
};

}  // namespace

MathPicture mathPicture(QQmlEngine* engine, const TypesetMath& math, const QColor& color,
                        double fontSize) {
    // The provider is installed once per engine; with no engine, only the address is built.
    if (engine && !engine->imageProvider(QString::fromLatin1(kProvider))) {
        engine->addImageProvider(QString::fromLatin1(kProvider), new MathImageProvider);
    }
    const Padding pad = centring(math);
    MathPicture picture;
    // Logical size in pixels is ems times the font size: for example, 2 ems at 16 pixels is 32
    // wide.
    picture.width = math.width * fontSize;
    picture.height = (math.ascent + math.descent + pad.top + pad.bottom) * fontSize;
    // The colour's '#' is percent-encoded so that it does not end the address's query.
    picture.url = QStringLiteral("image://%1/%2?color=%3&size=%4&top=%5&bottom=%6")
                      .arg(QLatin1String(kProvider), QString::number(math.id),
                           QString::fromUtf8(QUrl::toPercentEncoding(color.name(QColor::HexArgb))))
                      .arg(fontSize)
                      .arg(pad.top)
                      .arg(pad.bottom);
    return picture;
}

QImage renderMath(const TypesetMath& math, const QColor& color, QSize pixels, double padTop,
                  double padBottom) {
    // An empty size, or one over 16384 pixels in either direction, gives a null image and no
    // drawing.
    if (pixels.isEmpty() || pixels.width() > 16384 || pixels.height() > 16384) return {};
    QByteArray svg = math.svg;
    // The SVG receives only the opaque colour; its alpha is applied through the painter's opacity
    // below.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An SVG that does not parse still yields a transparent picture of the asked size.
    if (!renderer.isValid()) return image;
    const double total = math.ascent + math.descent + padTop + padBottom;
    // Pixels per em come from the height, so padding and formula scale together. Example: ascent
    // 0.75, descent 0.25, top padding 0.2 and 36 pixels give 30 per em, and the formula is drawn
    // from y = 6.
    const double perEm = total > 0 ? pixels.height() / total : 0;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(color.alphaF());
    renderer.render(
        &painter, QRectF(0, padTop * perEm, pixels.width(), (math.ascent + math.descent) * perEm));
    return image;
}

}  // namespace zuna
