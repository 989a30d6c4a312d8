#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <string_view>

#include "build_context.h"
#include "common_props.h"
#include "host_animations.h"
#include "layout/layout_box.h"
#include "models/control.h"
#include "subtree_theme.h"

class QQuickItem;
class QTimer;

namespace zuna {

class Element;
class BadgeElement;
class ItemTransform;
class Tooltip;

// The host of one control in the UI: asks the extensions for the control's
// element, subscribes to the control so that one notification rebuilds
// exactly this element, gives its subtree the control's own theme, and
// applies the common wrapper (opacity, size, margin, alignment, transforms,
// size reports) around the element when laying it out.
class ControlHost final : public IntrinsicsByKind {
public:
    ControlHost(ControlPtr control, const BuildContext& context, QQuickItem* parentItem,
                ControlHost* parentHost);
    ~ControlHost() override;
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    const ControlPtr& control() const { return control_; }
    const std::optional<ControlKey>& key() const { return key_; }
    Element* element() const { return element_.get(); }
    QQuickItem* item() const;
    ControlHost* parentHost() const { return parentHost_; }
    int depth() const { return depth_; }
    const CommonProps& props() const { return props_; }

    // A different context (a new theme above, another direction) rebuilds.
    void setContext(const BuildContext& context);
    // Re-reads the control and updates the element; run by the build owner.
    void rebuild();
    // This host and every host above it must lay out again.
    void markNeedsLayout();

    // What a parent that shares out space reads; nothing unless the parent
    // carries "host_expanded".
    struct Flex {
        int flex = 0;
        bool loose = false;
    };
    std::optional<Flex> flex() const;
    // Where a positioning parent puts the element now (animated edges move).
    HostAnimations::Edges position() const { return animations_.position(); }

    // LayoutBox
    Size layout(const BoxConstraints& constraints) override;
    void setOffset(Offset offset) override;
    std::optional<double> baseline() const override;

    Size size() const { return lastSize_; }
    // The element has put a new item in the place of `replaced` (which it
    // deletes after): the new one takes the old one's place.
    void adoptItem(QQuickItem* replaced);
    const Tooltip* tooltip() const { return tooltip_.get(); }

private:
    std::unique_ptr<Element> createElement(const BuildContext& context);
    BuildContext childContext();
    void buildElement(BuildContext& ctx);
    // Runs a layout or measurement of the element. An error it raises puts
    // the error element in the element's place, and the step runs again on
    // that: a failing control never takes its parent down. (A build's error
    // is caught by rebuild(), which builds again only when asked.)
    template <typename Step>
    auto guarded(Step&& step) -> decltype(step());
    void showError(const BuildContext& context, const std::string& message);
    // What follows every build: the animations and the item's properties.
    void finishBuild();
    Size layoutElement(const BoxConstraints& constraints);
    void replaceElement(std::unique_ptr<Element> element);
    void applyItemProperties();
    void updateTooltip(const BuildContext& context);
    void updateBadge(const BuildContext& context);
    void updateTransform(Size box);
    double intrinsic(IntrinsicKind kind, double extent) override;
    void reportSize(Size size);
    bool hasScrollKey() const;

    ControlPtr control_;
    std::optional<ControlKey> key_;
    BuildContext context_;
    QQuickItem* parentItem_;
    ControlHost* parentHost_;
    int depth_;
    uint64_t listener_ = 0;

    std::unique_ptr<Element> element_;
    bool showsError_ = false;  // the element is an error element in the control's place
    std::string_view builtType_;  // the type the element was made for (an adaptive control's counterpart)
    CommonProps props_;
    SubtreeTheme subtreeTheme_;
    HostAnimations animations_;
    std::unique_ptr<Tooltip> tooltip_;
    std::unique_ptr<BadgeElement> badge_;
    std::unique_ptr<ItemTransform> transform_;  // while "flip" or "transform" is set
    Size lastElementSize_{};

    bool needsLayout_ = true;
    bool measured_ = false;    // an intrinsic measurement ran since the last layout
    BoxConstraints lastConstraints_{-1, -1, -1, -1};
    Size lastSize_{};
    Offset innerOffset_{};  // where the element sits inside the host's box

    std::optional<Size> reportedSize_;
    std::optional<Size> pendingSize_;
    int64_t lastReportMs_ = 0;
    std::unique_ptr<QTimer> reportTimer_;
};

}  // namespace zuna
