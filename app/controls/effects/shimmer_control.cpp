/*
 * Shimmer control. apply sets the gradient (the given one, or one built from two colours), the
 * period and the content. place moves the gradient band to where the current sweep stands; it runs
 * on each ticker frame and after every apply and layout. The ticker is wanted only while a sweep
 * is unfinished and the control is enabled.
 */
#include "shimmer_control.h"

#include <QQuickItem>

#include "controls/paint/frame_ticker.h"
#include "gradient_mask.h"
#include "utils/error.h"
#include "utils/parsers/durations.h"

namespace zuna {
namespace {

constexpr Duration kDefaultPeriod{1'500'000};

}  // namespace

ShimmerControl::ShimmerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      mask_(std::make_unique<GradientMask>(*context.items, root_.get())),
      ticker_(std::make_unique<FrameTicker>(*root_, [this] { place(); })) {
    // The highlight runs over the content's shape only.
    mask_->setBlendMode(BlendMode::SrcIn);
}

ShimmerControl::~ShimmerControl() = default;

void ShimmerControl::apply() {
    const ShimmerProps& p = props();
    if (!p.content) throw ZunaError("Shimmer.content must be specified");
    std::optional<Gradient> gradient = parseGradient(p.gradient, context().theme.get());
    if (!gradient) {
        if (!p.baseColor || !p.highlightColor)
            throw ZunaError("Shimmer requires either gradient or base/highlight colors");
        gradient = shimmerGradient(*p.baseColor, *p.highlightColor, p.direction);
    }
    mask_->setGradient(*gradient);
    // The period is in whole milliseconds and at least 1. The default of 1,500,000 microseconds
    // gives 1500.
    periodMs_ = std::max<int64_t>(1, parseDuration(p.period, kDefaultPeriod).microseconds / 1000);
    updateContent(mask_->content());
    place();
}

SweepState ShimmerControl::sweep() const {
    return sweepAt(ticker_->elapsed(), periodMs_, props().loop);
}

void ShimmerControl::place() {
    const SweepState state = sweep();
    mask_->setGradientBox(sweepBand(size_, props().direction, state.fraction));
    // When finished or disabled, the ticker stops and the band stays where this call put it.
    ticker_->setWanted(!state.finished && !control()->disabled());
}

Size ShimmerControl::layout(const BoxConstraints& constraints) {
    const Size size = layoutContentAsIs(constraints);
    size_ = QSizeF(size.width, size.height);
    mask_->setSize(size_);
    place();
    return size;
}

}  // namespace zuna
