#include "qt_types.h"

#include <algorithm>

#include "utils/parsers/text_style.h"

namespace zuna {

QFont toQFont(const TextStyle& style, QFont font) {
    if (style.fontFamily) {
        QStringList families{QString::fromStdString(*style.fontFamily)};
        if (style.fontFamilyFallback) {
            for (const auto& f : *style.fontFamilyFallback) families << QString::fromStdString(f);
        }
        font.setFamilies(families);
    }
    // Our sizes are logical pixels, like every other length of the protocol.
    if (style.fontSize && *style.fontSize > 0) font.setPixelSize(std::max(1, int(*style.fontSize + 0.5)));
    if (style.fontWeight) font.setWeight(QFont::Weight(*style.fontWeight));
    if (style.italic) font.setItalic(*style.italic);
    if (style.letterSpacing) font.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
    if (style.wordSpacing) font.setWordSpacing(*style.wordSpacing);
    if (style.decoration) {
        font.setUnderline(*style.decoration & kUnderline);
        font.setOverline(*style.decoration & kOverline);
        font.setStrikeOut(*style.decoration & kLineThrough);
    }
    return font;
}

}  // namespace zuna
