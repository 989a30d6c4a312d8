/*
 * Builds the layers that sit under a wheel picker: a root item owns a full-size background and a
 * rounded band. paint() takes their colours from the arguments or the theme. layout() sizes the
 * root and centres the band vertically, with the rows' extent as its height; band() hands that
 * stored rectangle to pickers that draw a band control of their own. The static helpers give a
 * picker its size under constraints and the looks of its rows, each switching on the theme's dark
 * brightness.
 */
#include "wheel_frame.h"

#include <QQuickItem>
#include <cmath>

#include "controls/core/build_context.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/text/text_look.h"
#include "layout/box_constraints.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kBandRadius = 8;

// A context with no theme counts as light.
bool dark(const BuildContext& context) {
    return context.theme && context.theme->cupertino.brightness == Brightness::Dark;
}

}  // namespace

// Both decoration items are QObject children of root_, so they are deleted with the root when the
// unique_ptr releases it.
WheelFrame::WheelFrame()
    : root_(std::make_unique<QQuickItem>()),
      background_(new DecorationItem(root_.get())),
      band_(new DecorationItem(root_.get())) {
    // Under everything the picker adds: its band control, then the wheels.
    background_->setZ(-2);
    band_->setZ(-1);
}

WheelFrame::~WheelFrame() = default;

void WheelFrame::paint(const BuildContext& context, const std::optional<Color>& background,
                       const std::optional<Color>& band) {
    // An unset background clears the decoration instead of painting a default.
    background_->setDecoration(background ? std::optional(flatBox(*background)) : std::nullopt);
    // iOS's tertiary fill: a translucent grey that reads on light and dark backgrounds.
    const Color fill = dark(context) ? Color::fromArgb(0x3d767680) : Color::fromArgb(0x1f767680);
    // A given band colour replaces the theme fill. The band always gets a decoration; only
    // setBandVisible() hides it.
    band_->setDecoration(flatBox(band.value_or(fill), kBandRadius));
}

void WheelFrame::setBandVisible(bool visible) {
    band_->setVisible(visible);
}

Size WheelFrame::pickerSize(const BoxConstraints& c, double naturalWidth) {
    // Example: maxWidth 300 with an unbounded maxHeight gives 300 by kDefaultHeight, and
    // constrain() then applies the minima.
    const double width = std::isfinite(c.maxWidth) ? c.maxWidth : naturalWidth;
    const double height = std::isfinite(c.maxHeight) ? c.maxHeight : kDefaultHeight;
    return constrain(c, Size{width, height});
}

void WheelFrame::layout(Size size, double extent) {
    root_->setSize(QSizeF(size.width, size.height));
    background_->setBox(QRectF(0, 0, size.width, size.height));
    // Example: a height of 216 with an extent of 36 puts the band at y 90; a width of 10 gives a
    // zero-width band rather than a negative one.
    bandBox_ = QRectF(kBandInset, (size.height - extent) / 2,
                      std::max(0.0, size.width - 2 * kBandInset), extent);
    band_->setBox(bandBox_);
}

QRectF WheelFrame::band() const {
    return bandBox_;
}

TextBox::Look WheelFrame::textLook(const BuildContext& context) {
    TextStyle style = defaultTextStyle(context);
    style.fontSize = kFontSize;
    // The row colour is set only from brightness, so any colour in the default style is
    // overridden.
    style.color = dark(context) ? Color::fromArgb(0xffffffff) : Color::fromArgb(0xff000000);
    TextBox::Look look = zuna::textLook(style, context);
    look.wrap = false;
    look.horizontalAlignment = Qt::AlignHCenter;
    return look;
}

QColor WheelFrame::fadedColor(const BuildContext& context) {
    // iOS's tertiary label colour.
    return dark(context) ? QColor(235, 235, 245, 77) : QColor(60, 60, 67, 77);
}

}  // namespace zuna
