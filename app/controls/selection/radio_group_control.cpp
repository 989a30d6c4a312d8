/*
 * Lays out its one content child with its own constraints at the origin and takes that child's
 * size; apply throws when content is missing.
 */
#include "radio_group_control.h"

#include "layout/box_constraints.h"
#include "utils/error.h"

namespace zuna {

RadioGroupControl::RadioGroupControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {}

void RadioGroupControl::apply() {
    if (!props().content) throw ZunaError("RadioGroup.content must be provided and visible");
    updateContent();
}

Size RadioGroupControl::layout(const BoxConstraints& constraints) {
    LayoutBox* child = content();
    // With no child, the result is the smallest size the constraints allow.
    if (!child) return smallest(constraints);
    const Size size = child->layout(constraints);
    child->setOffset(Offset{0, 0});
    return size;
}

}  // namespace zuna
