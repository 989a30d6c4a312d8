/*
 * Shows the AnimatedSwitcher's content and cross-fades, turns or scales between its old and new
 * look whenever the switcher is applied again. Every apply after the first builds a
 * SwitchTransition from the props and hands it to the SwitchStage before the content is rebuilt,
 * so the stage can freeze what is on screen first. The content is then hosted under the stage's
 * content item. Layout sizes the switcher to the largest picture the stage still shows. The stage
 * calls markNeedsLayout back when outgoing views drop away.
 */
#include "animated_switcher_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cctype>

#include "controls/core/control_host.h"
#include "layout/box_constraints.h"
#include "switch_stage.h"
#include "utils/error.h"
#include "utils/parsers/curves.h"
#include "utils/parsers/durations.h"

namespace zuna {
namespace {

// Fallback passed to parseDuration for both durations; after the microseconds are divided by 1000
// it gives 1000 ms.
constexpr Duration kOneSecond{1'000'000};

// Matches case-insensitively, so "Scale" gives Scale. A missing name or any other name, such as
// "slide", gives Fade.
SwitchTransition::Kind transitionKind(const std::optional<std::string>& name) {
    std::string lower = name.value_or("");
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "rotation") return SwitchTransition::Kind::Rotation;
    if (lower == "scale") return SwitchTransition::Kind::Scale;
    return SwitchTransition::Kind::Fade;
}

}  // namespace

AnimatedSwitcherControl::AnimatedSwitcherControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      stage_(std::make_unique<SwitchStage>(*context.items, root_.get(),
                                           [this] { markNeedsLayout(); })) {}

AnimatedSwitcherControl::~AnimatedSwitcherControl() = default;

size_t AnimatedSwitcherControl::views() const {
    return stage_->views();
}

void AnimatedSwitcherControl::apply() {
    const AnimatedSwitcherProps& p = props();
    // The switcher has no picture of its own, so a missing content is an error rather than an
    // empty switcher.
    if (!p.content) throw ZunaError("AnimatedSwitcher.content must be provided and visible");
    p.content->setNotifyParent(true);
    // The first apply only builds: nothing has been shown yet, so there is nothing to freeze.
    // Later applies switch before updateContent, while the stage's live layer still shows the old
    // content.
    if (built_) {
        SwitchTransition t;
        t.kind = transitionKind(p.transition);
        // The division truncates, so 250'500 microseconds gives 250 ms.
        t.inMs = parseDuration(p.duration, kOneSecond).microseconds / 1000;
        t.outMs = parseDuration(p.reverseDuration, kOneSecond).microseconds / 1000;
        t.inCurve = parseCurve(p.switchInCurve, Curve::Linear);
        t.outCurve = parseCurve(p.switchOutCurve, Curve::Linear);
        stage_->switchContent(t);
    }
    built_ = true;
    // The content's own changes reach the switcher only: it is built again
    // here, a new content as a new child, a kept one in place.
    ControlHost* before = static_cast<ControlHost*>(content());
    updateContent(stage_->content());
    if (before && content() == before) before->rebuild();
}

Size AnimatedSwitcherControl::layout(const BoxConstraints& constraints) {
    LayoutBox* child = content();
    // Loosened so the content may be smaller than the switcher and then be centred. Without a
    // child the content counts as zero size.
    const Size natural = child ? child->layout(loosen(constraints)) : Size{};
    if (child) child->setOffset(Offset{0, 0});
    // As large as the largest picture shown, the old ones included.
    const QSizeF content(natural.width, natural.height);
    // Example: content 100x40 while an outgoing view is 120x30 gives 120x40. The result is then
    // clamped to the constraints, and place centres every view in that area.
    const QSizeF stage = stage_->naturalSize(content);
    const Size size = constrain(constraints, Size{stage.width(), stage.height()});
    stage_->place(content, QSizeF(size.width, size.height));
    root_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
