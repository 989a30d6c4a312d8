/*
 * Works out how a bar or ring is drawn, taking each property from the control first, then the
 * progress indicator theme, then defaults. Both functions first choose the older (year2023) or
 * newer look, which settles the track colour, gap, stop dot, rounding, caps, size and padding.
 * Several fallbacks read the theme as the program gave it, not the filled-in copy, so an unset
 * theme value still follows the chosen look and does not lock in the older default.
 */
#include "progress_look.h"

#include <algorithm>

#include "controls/core/build_context.h"
#include "controls/paint/qt_types.h"
#include "layout/box_constraints.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {

using theme::ProgressIndicatorTheme;

// The theme as the program gave it, and with every gap filled.
struct Themes {
    const ProgressIndicatorTheme& given;
    ProgressIndicatorTheme full;
};

// `given` refers into the context's theme, so a Themes value is only used inside the call that
// made it.
Themes themesOf(const BuildContext& context) {
    const theme::Theme& t = *context.theme;
    return {t.components->progressIndicator,
            theme::withDefaults(t, t.components->progressIndicator)};
}

// The newer look's track: a tone the active colour stands out on.
Color newerTrack(const BuildContext& context) {
    return context.theme->scheme(ColorRole::SecondaryContainer);
}

Qt::PenCapStyle penCap(StrokeCap cap) {
    switch (cap) {
        case StrokeCap::Round:
            return Qt::RoundCap;
        case StrokeCap::Square:
            return Qt::SquareCap;
        default:
            return Qt::FlatCap;
    }
}

}  // namespace

BarLayout progressBarLook(const BuildContext& context, const ProgressBarProps& p) {
    const Themes th = themesOf(context);
    const bool older = p.year2023.value_or(*th.full.year2023);
    BarLayout out;
    out.height = std::max(0.0, p.barHeight.value_or(*th.full.linearMinHeight));
    BarLook& look = out.look;
    look.active = toQColor(p.color.value_or(*th.full.color));
    // A track colour the program set in the theme wins over the look's default; only when it is
    // unset does the choice of look pick the older colour or the secondary container tone.
    const Color track = p.bgcolor                   ? *p.bgcolor
                        : th.given.linearTrackColor ? *th.given.linearTrackColor
                        : older                     ? *th.full.linearTrackColor
                                                    : newerTrack(context);
    look.track = toQColor(track);
    look.stop = toQColor(p.stopIndicatorColor.value_or(*th.full.stopIndicatorColor));
    look.stopRadius = std::max(0.0, p.stopIndicatorRadius.value_or(*th.full.stopIndicatorRadius));
    look.stopDot = !older;
    look.gap = older ? 0 : std::max(0.0, p.trackGap.value_or(*th.full.trackGap));
    // The older look has square ends, while the newer one rounds each part by half the height: a
    // height of 4 gives a radius of 2, so the ends are half circles.
    const double round = older ? 0 : out.height / 2;
    look.radius = p.borderRadius          ? *p.borderRadius
                  : th.given.borderRadius ? *th.given.borderRadius
                                          : BorderRadius::all(Radius::circular(round));
    look.rtl = context.rtl;
    return out;
}

RingLayout progressRingLook(const BuildContext& context, const ProgressRingProps& p) {
    const Themes th = themesOf(context);
    const bool older = p.year2023.value_or(*th.full.year2023);
    RingLayout out;
    RingLook& look = out.look;
    look.active = toQColor(p.color.value_or(*th.full.color));
    const Color track = p.bgcolor                     ? *p.bgcolor
                        : th.given.circularTrackColor ? *th.given.circularTrackColor
                        : older                       ? *th.full.circularTrackColor
                                                      : newerTrack(context);
    look.track = toQColor(track);
    look.strokeWidth = std::max(0.0, p.strokeWidth.value_or(*th.full.strokeWidth));
    // Clamped to the -1 (inside) to 1 (outside) range that RingLook describes.
    look.strokeAlign = std::clamp(p.strokeAlign.value_or(*th.full.strokeAlign), -1.0, 1.0);
    look.gap = older ? 0 : std::max(0.0, p.trackGap.value_or(*th.full.trackGap));
    const StrokeCap cap = p.strokeCap          ? *p.strokeCap
                          : th.given.strokeCap ? *th.given.strokeCap
                          : older              ? StrokeCap::Butt
                                               : StrokeCap::Round;
    look.cap = penCap(cap);
    // The default limits are built from 36 in the older look and 48 in the newer one; they are
    // used only when neither the props nor the theme give size constraints.
    const double side = older ? 36 : 48;
    out.size = parseBoxConstraints(p.sizeConstraints)
                   .value_or(th.given.sizeConstraints
                                 ? *th.given.sizeConstraints
                                 : BoxConstraints{side, kUnbounded, side, kUnbounded});
    // The newer look keeps 4 on every side between the box and the ring.
    out.padding = p.padding                       ? *p.padding
                  : th.given.circularTrackPadding ? *th.given.circularTrackPadding
                  : older                         ? EdgeInsets{}
                                                  : EdgeInsets{4, 4, 4, 4};
    return out;
}

}  // namespace zuna
