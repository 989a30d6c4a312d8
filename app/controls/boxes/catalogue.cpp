#include "controls/catalogue.h"

namespace zuna {

// Cards, dividers and the other simple boxes.
void addBoxControls(ControlCatalogue&) {}

}  // namespace zuna
