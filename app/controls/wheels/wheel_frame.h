#pragma once

#include <QColor>
#include <QRectF>
#include <memory>
#include <optional>

#include "controls/text/text_box.h"
#include "layout/layout_box.h"
#include "utils/parsers/color.h"

class QQuickItem;

namespace zuna {

struct BuildContext;
class DecorationItem;

// What every wheel picker stands on: its background and the rounded band
// across the middle that marks the chosen rows, drawn under the wheels in
// the iOS fill grey unless told otherwise.
class WheelFrame {
public:
    WheelFrame();
    ~WheelFrame();

    QQuickItem* item() const { return root_.get(); }
    // The band's height is the rows' extent; no band colour hides it (a
    // picker with its own band control draws that instead).
    void paint(const BuildContext& context, const std::optional<Color>& background,
               const std::optional<Color>& band);
    void setBandVisible(bool visible);
    void layout(Size size, double extent);
    // The size a wheel picker takes: all it is given, else its natural
    // width and the default height.
    static Size pickerSize(const BoxConstraints& constraints, double naturalWidth);
    // Where the band lies, for a band control of the picker's own.
    QRectF band() const;

    // iOS picker rows: 21-pixel text in the label colour.
    static TextBox::Look textLook(const BuildContext& context);
    // Rows the wheel cannot rest on.
    static QColor fadedColor(const BuildContext& context);
    // The text size of iOS picker rows.
    static constexpr double kFontSize = 21;
    // Where no size is given: the height iOS gives its pickers.
    static constexpr double kDefaultHeight = 216;
    // The band's inset from the picker's sides.
    static constexpr double kBandInset = 8;

private:
    std::unique_ptr<QQuickItem> root_;
    DecorationItem* background_;
    DecorationItem* band_;
    QRectF bandBox_;
};

}  // namespace zuna
