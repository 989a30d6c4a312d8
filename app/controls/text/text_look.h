#pragma once

#include "text_box.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/text_style.h"

namespace zuna {

struct BuildContext;

// The style text takes when nothing says otherwise: the theme's body style
// in the theme's on-surface colour.
TextStyle defaultTextStyle(const BuildContext& context);

// The look of a text box for a resolved style.
TextBox::Look textLook(const TextStyle& style, const BuildContext& context);

// Qt's horizontal alignment for a text alignment in the reading direction.
int qtTextAlignment(TextAlign align, bool rtl);

}  // namespace zuna
