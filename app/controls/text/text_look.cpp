/*
 * Turns text styles into text box looks. defaultTextStyle starts from the theme's body style and
 * fills in the font size and colour if they are still unset. textLook turns a resolved style into
 * font, colour, line height and ellipsis. qtTextAlignment maps alignments to Qt flags for the
 * reading direction.
 */
#include "text_look.h"

#include "controls/core/build_context.h"
#include "controls/paint/qt_types.h"

namespace zuna {

TextStyle defaultTextStyle(const BuildContext& context) {
    TextStyle style;
    if (context.theme) {
        style = context.theme->textStyle(TextThemeSlot::BodyMedium);
        if (!style.color) style.color = context.theme->scheme(ColorRole::OnSurface);
    }
    // Each gap is filled only if it is still empty after the theme, so a theme's size or colour
    // wins; without a theme, both fallbacks apply.
    if (!style.fontSize) style.fontSize = 14;
    if (!style.color) style.color = Color::fromArgb(0xff1d1b20);
    return style;
}

TextBox::Look textLook(const TextStyle& style, const BuildContext& context) {
    QFont base;
    base.setFamilies({QStringLiteral("Roboto")});
    if (context.theme && context.theme->fontFamily && isFontFamilyName(*context.theme->fontFamily)) {
        // The theme's family is tried first with the fixed family behind it, and only when
        // isFontFamilyName accepts the name.
        base.setFamilies({QString::fromStdString(*context.theme->fontFamily), QStringLiteral("Roboto")});
    }
    TextBox::Look look;
    look.font = toQFont(style, base);
    look.color = toQColor(style.color.value_or(Color::fromArgb(0xff000000)));
    look.lineHeight = style.height;
    look.ellipsis = style.overflow == TextOverflow::Ellipsis;
    look.horizontalAlignment = qtTextAlignment(TextAlign::Start, context.rtl);
    return look;
}

int qtTextAlignment(TextAlign align, bool rtl) {
    switch (align) {
        case TextAlign::Left: return Qt::AlignLeft;
        case TextAlign::Right: return Qt::AlignRight;
        case TextAlign::Center: return Qt::AlignHCenter;
        case TextAlign::Justify: return Qt::AlignJustify;
        case TextAlign::Start: return rtl ? Qt::AlignRight : Qt::AlignLeft;
        case TextAlign::End: return rtl ? Qt::AlignLeft : Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

}  // namespace zuna
