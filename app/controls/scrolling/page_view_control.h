#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/core/method_listener.h"
#include "controls/scrolling/scrolling_props.h"
#include "lazy_children.h"
#include "scroll_position.h"
#include "viewport_element.h"

namespace zuna {

class ScrollViewItem;

// Pages side by side along an axis, each as long as the viewport times
// "viewport_fraction". The wheel and the page methods move a page at a
// time; "change" reports the page nearest to the start of the view
// whenever that changes. Only the pages in view (and their neighbours,
// with "implicit_scrolling") are built.
class PageViewControl final : public DeclaredElement<PageViewProps, ViewportElement> {
public:
    PageViewControl(ControlPtr control, const BuildContext& context);
    ~PageViewControl() override;

    QQuickItem* item() const override;
    void apply() override;
    // The page in view is the user's too: it is written back to
    // "selected_index", so the program's index may equal the one last
    // applied and still differ from the page shown.
    bool alwaysApply() const override { return true; }
    Size layout(const BoxConstraints& constraints) override;

    size_t builtPageCount() const { return pages_.size(); }

private:
    MethodListener::Methods methods();
    void animateToPage(double page, const Value& args);
    double pageExtent() const;
    double pixelsOfPage(double page) const;
    double page() const;
    int pageCount() const { return int(controls_.size()); }
    // Where paging by one from here leads: from the page an animation is
    // heading for, else from the page in view.
    int pageFrom(int step) const;
    Size layoutPages(const BoxConstraints& constraints);
    void placeContent();
    void scrolled();
    void reportPage();

    std::unique_ptr<ScrollViewItem> root_;
    QQuickItem* content_;
    ScrollPosition position_;
    std::vector<ControlPtr> controls_;
    LazyChildren pages_;
    ErrorSlot error_;

    bool horizontal_ = true;
    bool reverse_ = false;
    bool padEnds_ = true;
    bool implicitScrolling_ = false;
    bool keepPage_ = true;
    bool snap_ = true;  // a released drag settles on a page
    double fraction_ = 1;
    Duration animationDuration_{1'000'000};
    Curve animationCurve_ = Curve::Ease;

    std::optional<int> appliedIndex_;    // the last "selected_index" acted on
    std::optional<double> pendingPage_;  // shown by the next layout
    int reportedPage_ = 0;
    std::optional<double> targetPage_;  // of the running animation
    double viewport_ = 0;               // along the axis
    std::optional<BoxConstraints> constraints_;
    bool layingOut_ = false;
    MethodListener methods_;
};

}  // namespace zuna
