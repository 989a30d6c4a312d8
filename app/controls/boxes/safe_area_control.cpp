#include "safe_area_control.h"

#include <algorithm>

#include "layout/single_child.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"

namespace zuna {

SafeAreaControl::SafeAreaControl(ControlPtr control, const BuildContext& context)
    : SingleChildControl(std::move(control), context),
      media_(
          rebuildOnChange<PageMediaData>(*this, [](const ZunaBackend& s) { return s.media(); })) {}

SafeAreaControl::~SafeAreaControl() = default;

void SafeAreaControl::update() {
    const Control& c = *control();
    debugLog("SafeArea build: " + std::to_string(c.id()));
    if (!c.child("content")) throw ZunaError("SafeArea.content must be provided and visible");
    const PageMediaData& media = media_->value();
    PaddingData intrusions = media.padding;
    // The view padding keeps the bottom inset while the keyboard covers it.
    if (getBool(c, "maintain_bottom_view_padding", false))
        intrusions.bottom = media.viewPadding.bottom;
    const EdgeInsets minimum = getEdgeInsets(c, "minimum_padding", EdgeInsets{});
    auto side = [&c](const char* avoid, double intrusion, double least) {
        return std::max(getBool(c, avoid, true) ? intrusion : 0.0, least);
    };
    padding_ = EdgeInsets{side("avoid_intrusions_left", intrusions.left, minimum.left),
                          side("avoid_intrusions_top", intrusions.top, minimum.top),
                          side("avoid_intrusions_right", intrusions.right, minimum.right),
                          side("avoid_intrusions_bottom", intrusions.bottom, minimum.bottom)};
    updateContent();
}

Size SafeAreaControl::layout(const BoxConstraints& constraints) {
    contentOffset_ = Offset{padding_.left, padding_.top};
    return layoutPadding(content(), padding_, constraints);
}

double SafeAreaControl::intrinsic(IntrinsicKind kind, double extent) {
    return paddingIntrinsic(content(), padding_, kind, extent);
}

}  // namespace zuna
