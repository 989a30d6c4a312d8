#pragma once

#include <memory>

#include "layout/responsive_row.h"
#include "session_selector.h"

namespace zuna {

// What responsive controls depend on: the page's width breakpoints and its
// current size. Equal models mean nothing to re-evaluate.
struct PageSizeViewModel {
    Breakpoints breakpoints;
    PageSize size;
    friend bool operator==(const PageSizeViewModel&, const PageSizeViewModel&) = default;
};

PageSizeViewModel pageSizeViewModel(const ZunaBackend& session);

// The page size model for the element, which rebuilds whenever it changes.
std::unique_ptr<SessionSelector<PageSizeViewModel>> withPageSize(Element& element);

}  // namespace zuna
