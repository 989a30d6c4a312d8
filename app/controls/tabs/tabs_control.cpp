#include "tabs_control.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/core/control_host.h"
#include "layout/box_constraints.h"
#include "utils/error.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {
constexpr Duration kDefaultDuration{100'000};
// More tabs than anyone shows; a larger count from the program is cut to it.
constexpr int64_t kMostTabs = 100'000;

// A negative index counts from the end; the result lies on a tab.
int startIndex(int64_t index, int64_t length) {
    index = std::clamp<int64_t>(index, -kMostTabs, kMostTabs);
    if (index < 0) index += length;
    return int(std::clamp<int64_t>(index, 0, std::max<int64_t>(0, length - 1)));
}
}  // namespace

TabsControl::TabsControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      methods_(this->control(), methods(), {.unknown = "Unknown Tabs method: "}) {}

TabsControl::~TabsControl() {
    if (link_->controller) link_->controller->indexChanged.remove(listener_);
}

TabsControl* TabsControl::enclosing(const Element& element) {
    for (ControlHost* h = element.host() ? element.host()->parentHost() : nullptr; h;
         h = h->parentHost()) {
        if (auto* tabs = dynamic_cast<TabsControl*>(h->element())) return tabs;
    }
    return nullptr;
}

void TabsControl::setUp(int length, int index, Duration duration) {
    if (link_->controller) link_->controller->indexChanged.remove(listener_);
    link_->controller = std::make_shared<TabController>(length, index, duration);
    listener_ = link_->controller->indexChanged.add([this] { selectionChanged(); });
}

void TabsControl::apply() {
    const TabsProps& p = props();
    const Duration duration = parseDuration(p.animationDuration, kDefaultDuration);
    const int length = int(std::clamp<int64_t>(p.length, 0, kMostTabs));
    const int index = startIndex(p.selectedIndex, length);
    TabController* controller = link_->controller.get();
    if (!controller) {
        setUp(length, index, duration);
    } else if (controller->length() == length) {
        controller->setDuration(duration);
        if (index != controller->index()) controller->animateTo(index, duration, Curve::Ease);
    } else {
        // A new count: the selected tab stays where it can, and the program
        // hears which one that is, without a "change".
        const int kept = controller->index();
        control()->updateProperties(Map{{"selected_index", int64_t(kept)}});
        setUp(length, kept, duration);
        link_->replaced.notify();
    }
    // The bar and the view inside find the controller when they build.
    updateContent();
    if (!content()) {
        error_.show(*this, root_.get(), "Tabs.content must be provided and visible");
    } else {
        error_.clear();
    }
}

Size TabsControl::layout(const BoxConstraints& constraints) {
    if (error_) {
        const Size size = error_.layout(constraints);
        error_.setOffset(Offset{0, 0});
        root_->setSize(QSizeF(size.width, size.height));
        return size;
    }
    return layoutContentAsIs(constraints);
}

// Only settled selections are reported: not the steps of an animation.
void TabsControl::selectionChanged() {
    const TabController& controller = *link_->controller;
    if (controller.indexIsChanging()) return;
    const int64_t index = controller.index();
    control()->updateProperties(Map{{"selected_index", index}});
    control()->triggerEvent("change", Value(index));
}

MethodListener::Methods TabsControl::methods() {
    return {{"move_to", MethodListener::now([this](const Value& args) {
                 const Value& index = argument(args, "index");
                 if (!index.isInt()) throw ZunaError("move_to needs an integer \"index\"");
                 TabController* controller = link_->controller.get();
                 if (!controller) return;
                 controller->animateTo(startIndex(index.asInt(), controller->length()),
                                       parseDuration(argument(args, "duration"), kDefaultDuration),
                                       parseCurve(argument(args, "curve"), Curve::Ease));
             })}};
}

}  // namespace zuna
