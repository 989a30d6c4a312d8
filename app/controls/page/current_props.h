#pragma once

#include "controls/core/build_context.h"
#include "controls/core/props_types.h"
#include "utils/theme/record_context.h"

namespace zuna {

// A control's declared props as they are now. For what an event or a method
// call reads between builds: the props of the last build may be older than
// a change the program has just sent.
template <typename P>
P currentProps(const Control& control, const BuildContext& context) {
    P props;
    readProps(control, propsContext(context), props);
    return props;
}

}  // namespace zuna
