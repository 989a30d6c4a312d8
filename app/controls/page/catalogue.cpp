/*
 * Registers the page-level controls under the names a program's control tree uses, so the
 * catalogue builds each one on demand.
 */
#include "controls/catalogue.h"
#include "page_control.h"
#include "pagelet_control.h"
#include "view_control.h"
#include "zuna_app_control.h"

namespace zuna {

void addPageControls(ControlCatalogue& catalogue) {
    catalogue["Page"] = elementFactory<PageControl>();
    catalogue["View"] = elementFactory<ViewControl>();
    catalogue["Pagelet"] = elementFactory<PageletControl>();
    catalogue["ZunaApp"] = elementFactory<ZunaAppControl>();
}

}  // namespace zuna
