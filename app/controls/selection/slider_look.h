#pragma once

#include <optional>

#include "controls/selection/selection_design.h"
#include "controls/selection/slider_track_item.h"
#include "models/value.h"
#include "utils/parsers/widget_state.h"

namespace zuna {

namespace theme {
struct Theme;
}

// The colours a slider's program gave it; unset ones come from the design.
struct SliderColors {
    std::optional<Color> active, inactive, thumb, secondary;
    Value overlay;  // a state colour
};

// How a slider is drawn in a design, without its thumbs. Material Design 3
// (2023): a 4 track, primary before the thumb and the highest surface
// container after it, a 20 primary thumb; on-surface at 38 % (12 % for the
// track) while disabled. iOS: a thin track in the accent and the system's
// light fill, a large white raised thumb, no marks; half strength disabled.
SliderTrackItem::Look sliderLook(SelectionDesign design, const SliderColors& given, const theme::Theme& theme,
                                 bool disabled);

// A thumb's state layer in these states: the program's overlay colour, else
// the primary colour at 10 % held or focused and 8 % hovered (Material);
// iOS draws none.
Color sliderThumbOverlay(SelectionDesign design, const SliderColors& given, const theme::Theme& theme,
                         WidgetStates states);

// Whether the design shows the value's bubble over a held thumb.
bool sliderShowsLabel(SelectionDesign design);

}  // namespace zuna
