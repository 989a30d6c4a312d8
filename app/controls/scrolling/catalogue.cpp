/*
 * Registers the list, grid and page view controls under their type names, each built by
 * elementFactory for its element class.
 */
#include "controls/catalogue.h"

#include "grid_view_control.h"
#include "list_view_control.h"
#include "page_view_control.h"

namespace zuna {

// Lists, grids and page views.
void addScrollingControls(ControlCatalogue& catalogue) {
    catalogue["ListView"] = elementFactory<ListViewControl>();
    catalogue["GridView"] = elementFactory<GridViewControl>();
    catalogue["PageView"] = elementFactory<PageViewControl>();
}

}  // namespace zuna
