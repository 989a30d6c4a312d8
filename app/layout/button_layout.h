#pragma once

#include <optional>

#include "box_constraints.h"
#include "layout_box.h"

namespace zuna {

// The box of a button: its content inside padding, held between its own
// minimum and maximum sizes (or at a fixed size) within what the parent
// allows, the content placed by the alignment.
struct ButtonBox {
    EdgeInsets padding;
    Size minimumSize;
    Size maximumSize{kUnbounded, kUnbounded};
    std::optional<Size> fixedSize;
    Alignment alignment{0, 0};
    double gap = 8;  // between the leading and trailing parts, when both are there
};

// Lays out a leading part (an icon) and a trailing part (a label) side by
// side, each centred across, the leading one at the end when right to left.
// Either may be null. Returns the button's size; both parts are placed.
Size layoutButton(const ButtonBox& box, LayoutBox* leading, LayoutBox* trailing,
                  const BoxConstraints& constraints, bool rtl);

// The button's intrinsic size of that kind.
double buttonIntrinsic(const ButtonBox& box, LayoutBox* leading, LayoutBox* trailing, IntrinsicKind kind,
                       double extent);

}  // namespace zuna
