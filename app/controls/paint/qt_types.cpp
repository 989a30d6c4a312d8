/*
 * Converts the protocol's cursor and text-style values into Qt's cursor shapes and fonts.
 */
#include "qt_types.h"

#include <algorithm>

#include "utils/parsers/mouse_cursor.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/text_style.h"

namespace zuna {

Qt::CursorShape toQtCursor(MouseCursor cursor) {
    using M = MouseCursor;
    // A cursor without a Qt shape of its own falls out of the switch to the arrow, as Basic does.
    switch (cursor) {
    case M::AllScroll: case M::Move: return Qt::SizeAllCursor;
    case M::Cell: case M::Precise: return Qt::CrossCursor;
    case M::Click: return Qt::PointingHandCursor;
    case M::Alias: case M::Copy: return Qt::DragCopyCursor;
    case M::Forbidden: case M::NoDrop: return Qt::ForbiddenCursor;
    case M::Grab: return Qt::OpenHandCursor;
    case M::Grabbing: return Qt::ClosedHandCursor;
    case M::Help: return Qt::WhatsThisCursor;
    case M::None: return Qt::BlankCursor;
    case M::Progress: return Qt::BusyCursor;
    case M::Wait: return Qt::WaitCursor;
    case M::ResizeColumn: case M::ResizeLeft: case M::ResizeRight: case M::ResizeLeftRight: return Qt::SizeHorCursor;
    case M::ResizeRow: case M::ResizeUp: case M::ResizeDown: case M::ResizeUpDown: return Qt::SizeVerCursor;
    case M::ResizeUpLeft: case M::ResizeDownRight: case M::ResizeUpLeftDownRight: return Qt::SizeFDiagCursor;
    case M::ResizeUpRight: case M::ResizeDownLeft: case M::ResizeUpRightDownLeft: return Qt::SizeBDiagCursor;
    case M::Text: case M::VerticalText: return Qt::IBeamCursor;
    case M::ContextMenu: case M::Disappearing: case M::ZoomIn: case M::ZoomOut: case M::Basic: break;
    }
    return Qt::ArrowCursor;
}

// An empty name is refused too, so an empty family string never reaches Qt.
bool isFontFamilyName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestFontFamilyName;
}

QFont toQFont(const TextStyle& style, QFont font) {
    QStringList families;
    if (style.fontFamily && isFontFamilyName(*style.fontFamily)) families << QString::fromStdString(*style.fontFamily);
    // Fallbacks are added only behind a usable primary family; without one the base font's
    // families stay, whatever the fallbacks hold.
    if (!families.isEmpty() && style.fontFamilyFallback) {
        for (const auto& f : *style.fontFamilyFallback)
            if (isFontFamilyName(f)) families << QString::fromStdString(f);
    }
    if (!families.isEmpty()) font.setFamilies(families);
    // Our sizes are logical pixels, like every other length of the protocol.
    if (style.fontSize && *style.fontSize > 0) font.setPixelSize(roundedInt(*style.fontSize, 1, kLargestFontPixels));
    // The number is cast straight to QFont::Weight, so it is read on Qt's weight scale.
    if (style.fontWeight) font.setWeight(QFont::Weight(*style.fontWeight));
    if (style.italic) font.setItalic(*style.italic);
    // Absolute spacing adds this many pixels between letters rather than a percentage.
    if (style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
    if (style.wordSpacing) font.setWordSpacing(*style.wordSpacing);
    if (style.decoration) {
        // Each flag is set or cleared, so a given decoration replaces all three of the base font's
        // lines, while an unset one keeps them.
        font.setUnderline(*style.decoration & kUnderline);
        font.setOverline(*style.decoration & kOverline);
        font.setStrikeOut(*style.decoration & kLineThrough);
    }
    return font;
}

}  // namespace zuna
