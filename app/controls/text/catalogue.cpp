/*
 * Registers the TextControl factory under the element name "Text".
 */
#include "controls/catalogue.h"
#include "text_control.h"

namespace zuna {

void addTextControls(ControlCatalogue& catalogue) {
    catalogue["Text"] = elementFactory<TextControl>();
}

}  // namespace zuna
