/*
 * Hosts one control: the constructor and each notification from the control lead to rebuild(),
 * which asks the extensions for an element (or an error element) and wraps it with the common
 * properties. A build reads the key and visibility, derives the child context, replaces the
 * element when needed, then updates element, tooltip and badge, and finishes with animations and
 * item properties. layout() puts margin, alignment, aspect ratio and size around the element,
 * keeps its result per constraints, and stores the inner offset that setOffset() later adds. Build
 * errors are caught in rebuild(), layout and measurement errors in guarded(), which retries on an
 * error element. Size changes go out as size_change events, held back to one per interval.
 */
#include "control_host.h"

#include "badge.h"
#include "item_transform.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTimer>
#include <cmath>

#include "adaptive_types.h"
#include "build_owner.h"
#include "element.h"
#include "error_control.h"
#include "layout/box_constraints.h"
#include "layout/single_child.h"
#include "subtree_theme.h"
#include "tooltip.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "zuna_extension.h"

namespace zuna {
namespace {

constexpr const char* kPositionDetails =
    "Control can be positioned absolutely with \"left\", \"top\", \"right\" and \"bottom\" "
    "properties inside Stack control only and page.overlay.";

// True only when the control has a parent and that parent carries "host_positioned"; a control
// without a parent never counts.
bool parentPositions(const Control& control) {
    const ControlPtr parent = control.parent();
    return parent && internalsFlag(*parent, "host_positioned");
}

}  // namespace

ControlHost::ControlHost(ControlPtr control, const BuildContext& context, QQuickItem* parentItem,
                         ControlHost* parentHost)
    : control_(std::move(control)),
      key_(identityKey(*control_)),
      context_(context),
      parentItem_(parentItem),
      parentHost_(parentHost),
      depth_(parentHost ? parentHost->depth() + 1 : 0) {
    if (!internalsFlag(*control_, "skip_inherited_notifier")) {
        // The listener captures this, so the destructor removes it; a notification only schedules
        // a rebuild through the owner.
        listener_ = control_->addListener([this] { context_.owner->scheduleRebuild(this); });
    }
    context_.owner->registerHost(control_->id(), this);
    // The first build runs here, so element_ is set once the constructor returns, and the other
    // methods dereference it.
    rebuild();
}

ControlHost::~ControlHost() {
    if (listener_) control_->removeListener(listener_);
    // Undoes the constructor's registration and the scroll key registered by rebuild(), then has
    // the owner forget this host.
    if (hasScrollKey()) context_.owner->unregisterScrollKey(key_->toString(), this);
    context_.owner->unregisterHost(control_->id(), this);
    context_.owner->forget(this);
}

QQuickItem* ControlHost::item() const {
    return element_ ? element_->item() : nullptr;
}

void ControlHost::setContext(const BuildContext& context) {
    // An equal context changes nothing, so a parent may pass its context on every build without
    // rebuilding this subtree.
    if (context == context_) return;
    context_ = context;
    rebuild();
}

BuildContext ControlHost::childContext() {
    BuildContext ctx = context_;
    if (control_->type() != "Page" && !internalsFlag(*control_, "skip_inherited_notifier")) {
        // A Page and a control that skips the inherited notifier keep the inherited theme;
        // otherwise a resolved subtree theme replaces it.
        if (auto theme = subtreeTheme_.resolve(*control_, ctx)) ctx.theme = std::move(theme);
    }
    // "rtl" turns the control's subtree right to left; the page's own turns its views.
    if (control_->type() != "Page") {
        const Value& rtl = control_->property("rtl");
        // rtl only turns on: false or a value of another kind leaves an rtl inherited from above
        // in place.
        if (rtl.isBool() && rtl.asBool()) ctx.rtl = true;
    }
    const Value& adaptive = control_->property("adaptive");
    // adaptive overrides in both directions when it is a bool; any other value keeps the inherited
    // setting.
    if (adaptive.isBool()) ctx.adaptive = adaptive.asBool();
    return ctx;
}

std::unique_ptr<Element> ControlHost::createElement(const BuildContext& context) {
    if (context.extensions) {
        // The first extension, in list order, that returns an element wins; with none, or no
        // extension list at all, an error element names the type.
        for (const auto& extension : *context.extensions) {
            if (auto element = extension->createWidget(key_, control_, context)) return element;
        }
    }
    return std::make_unique<ErrorControl>(control_, context, "Unknown control: " + control_->type());
}

void ControlHost::replaceElement(std::unique_ptr<Element> element) {
    // The old element lives until this method returns, so adoptItem() can still stack the new item
    // before the old one.
    std::unique_ptr<Element> old = std::move(element_);
    element_ = std::move(element);
    element_->setHost(this);
    adoptItem(old ? old->item() : nullptr);
}

void ControlHost::adoptItem(QQuickItem* replaced) {
    QQuickItem* item = element_->item();
    if (!item) return;
    item->setParentItem(parentItem_);
    // Take the old item's place among its siblings.
    if (replaced && replaced->parentItem() == parentItem_) item->stackBefore(replaced);
}

bool ControlHost::hasScrollKey() const {
    return key_ && key_->kind == ControlKey::Kind::Scroll;
}

template <typename Step>
auto ControlHost::guarded(Step&& step) -> decltype(step()) {
    try {
        // On an exception the error element replaces the element and finishBuild() reapplies
        // animations and item properties to it; the step then runs once more on that element.
        return step();
    } catch (const std::exception& e) {
        showError(context_, e.what());
        finishBuild();
    }
    try {
        return step();
    } catch (const std::exception& e) {
        // Only constraints no box can meet fail the error element too.
        debugLog("Error displaying the error of " + control_->type() + ": " + e.what());
        // For layout this is Size{}, for a measurement 0.0.
        return decltype(step()){};
    }
}

void ControlHost::rebuild() {
    // The scroll key is registered on every rebuild, not only the first.
    if (hasScrollKey()) context_.owner->registerScrollKey(key_->toString(), this);
    BuildContext ctx = context_;
    try {
        // ctx is passed by reference: once childContext() has run inside, the error element gets
        // the child context, before that the host's own. finishBuild() and a layout request follow
        // either way.
        buildElement(ctx);
    } catch (const std::exception& e) {
        showError(ctx, e.what());
    }
    finishBuild();
    markNeedsLayout();
}

void ControlHost::buildElement(BuildContext& ctx) {
    // What parents read of a child without failing: its key and whether it
    // is visible. Values of the wrong kind show their errors here.
    getKey(*control_);
    control_->get<bool>("visible");
    // From here ctx is the child context; both a new element and setContext() receive it.
    ctx = childContext();
    // An adaptive control whose design changed is built anew as the other type.
    const std::string_view type = builtType(*control_, ctx);
    // A new element is made on the first build, after an error element, or when the built type
    // changed; otherwise the existing element is updated in place.
    if (!element_ || showsError_ || type != builtType_) {
        showsError_ = false;
        builtType_ = type;
        replaceElement(createElement(ctx));
    }
    const bool layoutWrapper = element_->wrapper() == Element::Wrapper::Layout;
    props_ = readCommonProps(*control_, layoutWrapper);
    // animate_position counts as positioning when it is present at all, even with no edge set.
    const bool positioned = props_.positioned() || !control_->property("animate_position").isNil();
    // Only layout-wrapped elements are checked; outside a positioning parent the control gets an
    // error element with kPositionDetails, and its common props are cleared so no margin or size
    // applies.
    if (layoutWrapper && positioned && !parentPositions(*control_)) {
        replaceElement(std::make_unique<ErrorControl>(control_, ctx, "Error displaying " + control_->type(),
                                                      kPositionDetails));
        // showsError_ makes the next build create the real element again, which checks the
        // position anew.
        showsError_ = true;
        props_ = CommonProps{};
    }
    element_->setContext(ctx);
    if (DebugLog::enabled()) {
        if (auto name = element_->buildLogName()) debugLog(*name + " build: " + std::to_string(control_->id()));
    }
    // update() follows setContext() so the element reads the new context; tooltip and badge follow
    // so they attach to the element's current item.
    element_->update();
    updateTooltip(ctx);
    updateBadge(ctx);
}

void ControlHost::showError(const BuildContext& context, const std::string& message) {
    debugLog("Error building " + control_->type() + ": " + message);
    // Props are cleared so the wrapper lays out the error box without the control's margin, size
    // or transforms.
    props_ = CommonProps{};
    replaceElement(std::make_unique<ErrorControl>(control_, context, message));
    showsError_ = true;
    element_->update();
    tooltip_.reset();
    badge_.reset();
}

void ControlHost::finishBuild() {
    // The first callback reapplies item properties, the second asks for layout, the third fires
    // animation_end with what ended, only when a handler exists. The final call shows current
    // values at once.
    animations_.update(*control_, props_,
                       {[this] { applyItemProperties(); }, [this] { markNeedsLayout(); },
                        [this](const char* what) {
                            if (control_->hasEventHandler("animation_end")) control_->triggerEvent("animation_end", Value(what));
                        }},
                       element_->boxAnimation());
    applyItemProperties();
}

void ControlHost::updateTooltip(const BuildContext& context) {
    const bool layoutWrapper = element_->wrapper() == Element::Wrapper::Layout;
    const Value& tooltip = control_->property("tooltip");
    // Tooltips are only for layout-wrapped elements; a nil tooltip or a skipped property removes
    // any existing one.
    if (!layoutWrapper || tooltip.isNil() || skipsProperty(*control_, "tooltip")) {
        tooltip_.reset();
        return;
    }
    if (!tooltip_) tooltip_ = std::make_unique<Tooltip>();
    tooltip_->update(tooltip, element_->item(), context);
}

void ControlHost::updateBadge(const BuildContext& context) {
    const Value& badge = control_->property("badge");
    if (element_->wrapper() != Element::Wrapper::Layout || badge.isNil() || skipsProperty(*control_, "badge")) {
        badge_.reset();
        return;
    }
    ControlPtr badgeControl = BadgeElement::badgeControl(badge, badge_.get());
    // Changes of the badge's own properties rebuild this control.
    badgeControl->setNotifyParent(true);
    // A new BadgeElement is made only when the badge control differs from the one shown; otherwise
    // the existing one is updated.
    if (!badge_ || badge_->control() != badgeControl) {
        badge_ = std::make_unique<BadgeElement>(badgeControl, context);
        badge_->setHost(this);
        // The badge item is a sibling of the element's item under the host's parent item;
        // setOffset() places it over the element.
        badge_->item()->setParentItem(parentItem_);
    }
    badge_->setContext(context);
    badge_->update();
}

void ControlHost::updateTransform(Size box) {
    if (!props_.flip && !props_.transform) {
        if (transform_) transform_->detach();
        transform_.reset();
        return;
    }
    if (!transform_) transform_ = std::make_unique<ItemTransform>();
    // Attached again each time, because replaceElement() can change the item.
    transform_->attach(element_->item());
    transform_->set(props_.flip, props_.transform, QSizeF(box.width, box.height));
}

void ControlHost::applyItemProperties() {
    QQuickItem* item = element_->item();
    // The size is the one from the last layout, zero before the first.
    updateTransform(lastElementSize_);
    if (!item) return;
    // Values without a meaning (NaN, infinities) leave the item as it would be without them.
    const auto finiteOr = [](double value, double fallback) { return std::isfinite(value) ? value : fallback; };
    // Example: an opacity of 1.4 becomes 1, NaN becomes 1.
    item->setOpacity(std::clamp(finiteOr(animations_.opacity(), 1.0), 0.0, 1.0));
    item->setTransformOrigin(QQuickItem::Center);
    // Radians, wrapped by a full turn, shown in degrees: 7 gives about 0.717 rad, about 41.1°; an
    // infinite rotation makes fmod yield NaN, so 0.
    item->setRotation(finiteOr(std::fmod(animations_.rotation(), 2 * M_PI) * 180 / M_PI, 0));
    item->setScale(finiteOr(animations_.scale(), 1));
}

void ControlHost::markNeedsLayout() {
    // All the way up: a host whose layout its parent skipped (a hidden view)
    // may be marked while its ancestors are not. The path is short.
    for (ControlHost* h = this; h; h = h->parentHost_) h->needsLayout_ = true;
    // Layout is scheduled only when the context has an owner.
    if (context_.owner) context_.owner->scheduleLayout();
}

std::optional<ControlHost::Flex> ControlHost::flex() const {
    // Expansion needs an expand value here and a parent carrying "host_expanded"; otherwise the
    // parent sees no flex.
    if (!props_.expand) return std::nullopt;
    const ControlPtr parent = control_->parent();
    if (!parent || !internalsFlag(*parent, "host_expanded")) return std::nullopt;
    return Flex{*props_.expand, props_.expandLoose};
}

namespace {

// The element inside the size box, as the aspect-ratio step sees it. Both
// steps put what they wrap at their own origin, so no offset is kept.
class SizedElement final : public IntrinsicsByKind {
public:
    SizedElement(Element& element, std::optional<double> width, std::optional<double> height)
        : element_(element), width_(width), height_(height) {}
    Size layout(const BoxConstraints& c) override {
        // Fixed dimensions become tight and are enforced into the outer constraints, so a fixed
        // width above the maximum is cut to it; unfixed ones keep the outer limits.
        const BoxConstraints inner = width_ || height_ ? enforce(tightFor(width_, height_), c) : c;
        // size keeps what the element took, which the host reads as the child size even after an
        // aspect ratio step.
        size = element_.layout(inner);
        return size;
    }
    void setOffset(Offset) override {}
    double intrinsic(IntrinsicKind kind, double extent) override {
        const auto& fixed = measuresWidth(kind) ? width_ : height_;
        // A fixed extent is the intrinsic size of that dimension; otherwise the element is
        // measured.
        return fixed ? *fixed : intrinsicOf(element_, kind, extent);
    }
    Size size{};

private:
    Element& element_;
    std::optional<double> width_, height_;
};

}  // namespace

Size ControlHost::layout(const BoxConstraints& constraints) {
    // The cached size is returned only with no layout request, no measurement since, and equal
    // constraints; lastConstraints_ starts at -1, so the first call never matches.
    if (!needsLayout_ && !measured_ && constraints == lastConstraints_) return lastSize_;
    return guarded([&] { return layoutElement(constraints); });
}

Size ControlHost::layoutElement(const BoxConstraints& constraints) {
    // From the outside in: margin, alignment, aspect ratio, size.
    const auto marginValue = animations_.margin();
    const auto align = animations_.align();
    const EdgeInsets margin = marginValue.value_or(EdgeInsets{});
    const BoxConstraints inMargin = marginValue ? deflate(constraints, margin) : constraints;
    // Margin shrinks the constraints; alignment then loosens them so the element may be smaller
    // than the space.
    const BoxConstraints inAlign = align ? loosen(inMargin) : inMargin;
    SizedElement sized(*element_, animations_.width(), animations_.height());
    Size box = props_.aspectRatio ? layoutAspectRatio(&sized, *props_.aspectRatio, inAlign) : sized.layout(inAlign);
    // The element keeps its natural size inside a box that moves towards it.
    if (const auto moving = animations_.naturalBox(box)) box = constrain(inAlign, *moving);
    const Size child = sized.size;

    Size aligned = box;
    Offset offset{margin.left, margin.top};
    if (align) {
        // An aligning box fills the space it may have, or wraps what it aligns.
        aligned = constrain(inMargin, Size{std::isfinite(inMargin.maxWidth) ? inMargin.maxWidth : box.width,
                                           std::isfinite(inMargin.maxHeight) ? inMargin.maxHeight : box.height});
        // Alignment runs from -1 to 1: with 100 free, x = -1 moves by 0, x = 0 by 50, x = 1 by
        // 100.
        offset.x += (aligned.width - box.width) * (1 + align->x) / 2;
        offset.y += (aligned.height - box.height) * (1 + align->y) / 2;
    }
    // A translation by a fraction of the element's own size.
    offset.x += animations_.offset().x * child.width;
    offset.y += animations_.offset().y * child.height;
    // The margin is added back, and the total kept within the outer constraints.
    const Size total = constrain(constraints, Size{aligned.width + margin.left + margin.right,
                                                   aligned.height + margin.top + margin.bottom});
    // No item may be given a size it cannot have; the guard shows this instead.
    if (!std::isfinite(total.width) || !std::isfinite(total.height) || !std::isfinite(child.width) ||
        !std::isfinite(child.height))
        throw ZunaError("Error displaying " + control_->type() +
                        ": its size is not finite; an infinite width or height needs a bounded parent.");
    // The item gets the element's own size, which may differ from the box around it.
    if (QQuickItem* item = element_->item()) item->setSize(QSizeF(child.width, child.height));
    lastElementSize_ = child;
    updateTransform(child);
    if (badge_) badge_->layout(BoxConstraints{});
    innerOffset_ = offset;
    lastConstraints_ = constraints;
    lastSize_ = total;
    needsLayout_ = false;
    measured_ = false;
    // Reports use the total size, margin included.
    if (props_.reportsSize) reportSize(total);
    return total;
}

void ControlHost::setOffset(Offset offset) {
    // innerOffset_ comes from the last layout, so setOffset() follows layout(); the badge is
    // placed over the element's rectangle.
    const Offset at{offset.x + innerOffset_.x, offset.y + innerOffset_.y};
    element_->setOffset(at);
    if (badge_) badge_->place(QRectF(at.x, at.y, lastElementSize_.width, lastElementSize_.height));
}

// A measurement lays the element out with other constraints: the next
// layout of this host must run again, whatever its constraints.
double ControlHost::intrinsic(IntrinsicKind kind, double extent) {
    measured_ = true;
    return guarded([&] {
        // Measurement uses the declared width and height, not the animated ones layout uses, and
        // adds the declared margin.
        SizedElement sized(*element_, props_.width, props_.height);
        return paddingIntrinsic(&sized, props_.margin.value_or(EdgeInsets{}), kind, extent);
    });
}

std::optional<double> ControlHost::baseline() const {
    auto b = element_->baseline();
    // Shifted by the element's offset inside the host, so parents align on the host's box.
    if (b) *b += innerOffset_.y;
    return b;
}

void ControlHost::reportSize(Size size) {
    if (reportedSize_ == size) {
        // An unchanged size drops any pending report and sends nothing.
        pendingSize_.reset();
        return;
    }
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    const int interval = props_.sizeChangeIntervalMs;
    auto send = [this](Size s) {
        reportedSize_ = s;
        lastReportMs_ = QDateTime::currentMSecsSinceEpoch();
        pendingSize_.reset();
        if (reportTimer_) reportTimer_->stop();
        control_->triggerEvent("size_change", Value(Map{{"w", s.width}, {"h", s.height}}));
    };
    // Sent at once for the first report, an interval below 1, or an interval already passed.
    // Example: interval 200, last report at 1000, now 1150: the size waits and the timer fires
    // after 1000 + 200 - 1150 = 50 ms.
    if (!reportedSize_ || interval < 1 || now - lastReportMs_ >= interval) {
        send(size);
        return;
    }
    // A later size overwrites the pending one, so only the latest goes out.
    pendingSize_ = size;
    if (!reportTimer_) {
        reportTimer_ = std::make_unique<QTimer>();
        reportTimer_->setSingleShot(true);
        QObject::connect(reportTimer_.get(), &QTimer::timeout, [this, send] {
            // The pending size is sent only if size reports are still on when the timer fires.
            if (pendingSize_ && props_.reportsSize) send(*pendingSize_);
        });
    }
    // A running timer is not restarted, so a stream of changes sends at most once per interval.
    if (!reportTimer_->isActive()) reportTimer_->start(int(lastReportMs_ + interval - now));
}

}  // namespace zuna
