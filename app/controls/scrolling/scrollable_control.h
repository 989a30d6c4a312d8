#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "auto_scroller.h"
#include "controls/core/build_context.h"
#include "controls/core/method_listener.h"
#include "layout/layout_box.h"
#include "models/control.h"
#include "scroll_notifier.h"
#include "scroll_position.h"
#include "scrollbar_config.h"
#include "utils/parsers/enums.h"

class QQuickItem;

namespace zuna {

class ScrollbarItem;
class ScrollViewItem;

// A wrapping row flows across and scrolls down, a wrapping column the other
// way round; otherwise a row scrolls sideways and a column down.
inline Axis scrollAxisOf(Axis flow, bool wrap) {
    if (!wrap) return flow;
    return flow == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

// The scrolling that scrollable controls share: the viewport that clips the
// content and takes the wheel, the scroll position, our scrollbar, the
// auto-scroll to the end, the "scroll_to" method and the "scroll" events.
// The element that owns it keeps it across rebuilds, and with it the
// position.
class ScrollableControl {
public:
    enum class Mode {
        // Row, Column, the view body: the content is laid out whole inside a
        // scroll view, and only when "scroll" or "auto_scroll" asks for it.
        WrapContent,
        // Lists and grids lay out their own viewport and always scroll.
        OwnViewport,
    };

    ScrollableControl(ControlPtr control, Mode mode);
    ~ScrollableControl();
    ScrollableControl(const ScrollableControl&) = delete;
    ScrollableControl& operator=(const ScrollableControl&) = delete;

    QQuickItem* item() const;         // the viewport
    QQuickItem* contentItem() const;  // the parent of the content's items

    // The scrolling properties, as the owner's declared props hold them.
    struct Settings {
        Value scroll;
        bool autoScroll = false;
        Value autoScrollAnimation;
        int64_t scrollInterval = 10;
        bool sendsEvents = false;
        ClipBehavior clip = ClipBehavior::HardEdge;  // of an own viewport
    };
    template <typename P>
    static Settings settingsOf(const P& p) {
        Settings settings{p.scroll, p.autoScroll, p.autoScrollAnimation, p.scrollInterval, p.onScroll};
        if constexpr (requires { p.clipBehavior; }) settings.clip = p.clipBehavior;
        return settings;
    }

    // Takes the scrolling properties; once per build of the owner.
    void update(const BuildContext& context, const Settings& settings, Axis axis, bool reverse = false);
    bool scrolls() const;
    Axis axis() const { return axis_; }
    ScrollPosition& position() { return position_; }

    // WrapContent: lays the content out, unbounded along the axis while
    // scrolling and at least as long as the viewport.
    Size layout(const std::function<Size(const BoxConstraints&)>& layoutContent,
                const BoxConstraints& constraints);
    // OwnViewport: the owner's layout settled on this viewport and range.
    void setDimensions(Size viewport, double maxScrollExtent);

    // The offset changed outside a layout: an owner with its own viewport
    // materialises the items that came into view.
    std::function<void()> onScrolled;

private:
    void scrollTo(const Value& args);
    // The offset that brings the item's leading edge to the viewport's.
    std::optional<double> offsetToReveal(QQuickItem* target) const;
    void positionChanged();
    void notified(const ScrollNotification& notification);
    void placeContent();
    void styleScrollbar();

    ControlPtr control_;
    Mode mode_;
    BuildContext context_;
    Axis axis_ = Axis::Vertical;
    bool reverse_ = false;
    std::optional<ScrollbarConfig> config_;
    bool autoScroll_ = false;
    bool sendsEvents_ = false;
    Size viewport_{};

    std::unique_ptr<ScrollViewItem> viewItem_;
    QQuickItem* contentItem_;
    ScrollbarItem* scrollbar_ = nullptr;  // made once the control scrolls
    ScrollPosition position_;
    AutoScroller autoScroller_;
    ScrollNotifier notifier_;
    bool layingOut_ = false;
    MethodListener methods_;  // "scroll_to"; other names are its owner's
};

}  // namespace zuna
