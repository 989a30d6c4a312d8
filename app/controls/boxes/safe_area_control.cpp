/*
 * Pads its content away from the page's system insets on the chosen sides, with a minimum padding
 * per side. It re-reads the page media on every apply, and its selector rebuilds it when the media
 * change. apply() computes padding_, which layout() and intrinsic() then use through the shared
 * padding helpers.
 */
#include "safe_area_control.h"

#include <algorithm>

#include "layout/single_child.h"
#include "utils/error.h"

namespace zuna {

// The selector rebuilds this element whenever the backend's media data change.
SafeAreaControl::SafeAreaControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      media_(
          rebuildOnChange<PageMediaData>(*this, [](const ZunaBackend& s) { return s.media(); })) {}

SafeAreaControl::~SafeAreaControl() = default;

void SafeAreaControl::apply() {
    const SafeAreaProps& p = props();
    // Missing content is an error, thrown from apply().
    if (!p.content) throw ZunaError("SafeArea.content must be provided and visible");
    const PageMediaData& media = media_->value();
    PaddingData intrusions = media.padding;
    // The view padding keeps the bottom inset while the keyboard covers it.
    if (p.maintainBottomViewPadding) intrusions.bottom = media.viewPadding.bottom;
    const EdgeInsets minimum = p.minimumPadding.value_or(EdgeInsets{});
    // Example: avoiding an inset of 24 with a minimum of 8 gives 24; not avoiding it gives 8.
    auto side = [](bool avoid, double intrusion, double least) { return std::max(avoid ? intrusion : 0.0, least); };
    padding_ = EdgeInsets{side(p.avoidIntrusionsLeft, intrusions.left, minimum.left),
                          side(p.avoidIntrusionsTop, intrusions.top, minimum.top),
                          side(p.avoidIntrusionsRight, intrusions.right, minimum.right),
                          side(p.avoidIntrusionsBottom, intrusions.bottom, minimum.bottom)};
    updateContent();
}

Size SafeAreaControl::layout(const BoxConstraints& constraints) {
    // Recorded so baseline() can add the top padding to the content's baseline.
    contentOffset_ = Offset{padding_.left, padding_.top};
    return layoutPadding(content(), padding_, constraints);
}

double SafeAreaControl::intrinsic(IntrinsicKind kind, double extent) {
    return paddingIntrinsic(content(), padding_, kind, extent);
}

}  // namespace zuna
