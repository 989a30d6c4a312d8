#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QQmlEngine;

namespace zuna {

struct TypesetMath;

// Typeset formulas as pictures inside rich text: the address of a formula's
// picture in a colour and at a font size, and the provider that draws it.
// The picture is padded above or below so that its middle lies on the
// text's middle and the formula's baseline on the text's baseline.
struct MathPicture {
    QString url;
    double width = 0;  // logical pixels
    double height = 0;
};

// The address of the typeset formula's picture (the provider is installed
// on the engine when missing).
MathPicture mathPicture(QQmlEngine* engine, const TypesetMath& math, const QColor& color,
                        double fontSize);

// Draws the typeset SVG in the colour, `ascent` and `descent` ems of
// padding included, at the size given in device pixels.
QImage renderMath(const TypesetMath& math, const QColor& color, QSize pixels, double padTop,
                  double padBottom);

}  // namespace zuna
