#include "controls/catalogue.h"

namespace zuna {

// Lists, grids and page views.
void addScrollingControls(ControlCatalogue&) {}

}  // namespace zuna
