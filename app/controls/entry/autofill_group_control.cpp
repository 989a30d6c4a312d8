/*
 * Builds the group's single content control and lays it out at the size the content itself takes;
 * apply throws when the group has no content.
 */
#include "autofill_group_control.h"

#include <QQuickItem>

#include "layout/box_constraints.h"
#include "utils/error.h"

namespace zuna {

AutofillGroupControl::AutofillGroupControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {}

void AutofillGroupControl::apply() {
    if (!props().content) throw ZunaError("AutofillGroup control has no content.");
    updateContent();
}

Size AutofillGroupControl::layout(const BoxConstraints& constraints) {
    return layoutContentAsIs(constraints);
}

}  // namespace zuna
