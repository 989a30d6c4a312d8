#include "page_size.h"

namespace zuna {

// The session offers the standard breakpoints to every page.
PageSizeViewModel pageSizeViewModel(const ZunaBackend& session) {
    return PageSizeViewModel{defaultBreakpoints(), session.pageSize()};
}

std::unique_ptr<SessionSelector<PageSizeViewModel>> withPageSize(Element& element) {
    return rebuildOnChange<PageSizeViewModel>(element, pageSizeViewModel);
}

}  // namespace zuna
