/*
 * Fills one child place from a property of the owner, or of a source control set with readFrom. A
 * child control gets a host, a text a TextBox, and an icon number an IconItem; a missing required
 * value shows an error. keepOnly runs before each show, so the slot holds at most one of these.
 * Layout, offset, intrinsics and baseline then go to whichever is held, with the control checked
 * first.
 */
#include "content_slot.h"

#include <QQuickItem>
#include <algorithm>

#include "control_host.h"
#include "controls/display/icon_item.h"
#include "controls/display/icon_look.h"
#include "controls/text/text_box.h"
#include "controls/text/text_look.h"
#include "element.h"
#include "error_control.h"
#include "layout/box_constraints.h"

namespace zuna {

ContentSlot::ContentSlot() = default;
ContentSlot::~ContentSlot() = default;

// Only the kinds not about to be shown are dropped. The kept one is reused, so a text slot that
// shows text again keeps its TextBox.
void ContentSlot::keepOnly(Kind kind) {
    if (kind != Kind::Control) control_ = ChildHost{};
    if (kind != Kind::Text) text_.reset();
    if (kind != Kind::Icon) icon_.reset();
    if (kind != Kind::Error) error_.clear();
}

const Control& ContentSlot::source(const Element& owner) const {
    return source_ ? *source_ : *owner.control();
}

bool ContentSlot::showControl(const Element& owner, QQuickItem* parent, std::string_view name) {
    ControlPtr child = source(owner).child(name);
    // A null child means the property holds no visible control, and the caller then tries a text
    // or an icon.
    if (!child) return false;
    child->setNotifyParent(false);
    keepOnly(Kind::Control);
    // The host is kept, not rebuilt, when the same control object shows again.
    control_.reconcile(child, owner.context(), parent, owner.host());
    return true;
}

void ContentSlot::buildTextOrWidget(const Element& owner, QQuickItem* parent, std::string_view name,
                                    const std::optional<TextStyle>& style, bool required,
                                    const std::optional<Error>& error) {
    // A control wins over a text held under the same name.
    if (showControl(owner, parent, name)) return;
    const Value& value = source(owner).property(name);
    if (value.isText()) {
        const std::string_view text = value.text();
        showText(owner, parent, QString::fromUtf8(text.data(), qsizetype(text.size())), style);
        return;
    }
    // Unlike buildIconOrWidget, nothing shows unless the value is required and an error is given;
    // there is no default message.
    if (required && error) {
        keepOnly(Kind::Error);
        error_.show(owner, parent, error->message, error->details);
        return;
    }
    keepOnly(Kind::None);
}

void ContentSlot::showText(const Element& owner, QQuickItem* parent, const QString& text,
                           const std::optional<TextStyle>& style) {
    keepOnly(Kind::Text);
    // The TextBox is created once and reused across updates.
    if (!text_) text_ = std::make_unique<TextBox>(*owner.context().items, parent);
    TextStyle merged = defaultTextStyle(owner.context());
    if (style) merged = merged.mergedWith(*style);
    TextBox::Look look = textLook(merged, owner.context());
    if (maxLines_) {
        // A limit below one becomes one: 0 or -2 give a single line, ending in an ellipsis.
        look.maxLines = std::max(1, *maxLines_);
        look.ellipsis = true;
    }
    text_->set(text, look);
}

void ContentSlot::buildIconOrWidget(const Element& owner, QQuickItem* parent, std::string_view name,
                                    const std::optional<Color>& color, std::optional<double> size,
                                    bool required, const std::optional<Error>& error) {
    if (showControl(owner, parent, name)) return;
    const Value& value = source(owner).property(name);
    // Icon numbers are integers, so a text or a double here falls through to the required check.
    if (value.isInt()) {
        showIcon(owner, parent, value, color, size);
        return;
    }
    if (required) {
        keepOnly(Kind::Error);
        // For example, type "Chip" with name "icon" gives "Error displaying Chip" with the details
        // "icon must be specified".
        const Error shown = error.value_or(Error{"Error displaying " + owner.control()->type(),
                                                 std::string(name) + " must be specified"});
        error_.show(owner, parent, shown.message, shown.details);
        return;
    }
    keepOnly(Kind::None);
}

void ContentSlot::showIcon(const Element& owner, QQuickItem* parent, const Value& icon,
                           const std::optional<Color>& color, std::optional<double> size) {
    keepOnly(Kind::Icon);
    // The item is created and parented once; later calls only change its look.
    if (!icon_) {
        icon_ = std::make_unique<IconItem>();
        icon_->setParentItem(parent);
    }
    IconOverrides overrides;
    overrides.color = color;
    overrides.size = size;
    icon_->setLook(iconLook(owner.context(), iconGlyph(owner.context(), icon), overrides));
}

bool ContentSlot::empty() const {
    return !control_ && !text_ && !icon_ && !error_;
}

QQuickItem* ContentSlot::item() const {
    // The order matches layout: control, text, icon, error.
    if (control_) return control_->item();
    if (text_) return text_->item();
    if (icon_) return icon_.get();
    if (error_) return error_.get()->item();
    return nullptr;
}

Size ContentSlot::layout(const BoxConstraints& constraints) {
    if (control_) return control_->layout(constraints);
    if (text_) return text_->layout(constraints);
    if (error_) return error_.layout(constraints);
    if (icon_) {
        // An icon is a square the size of its look, fitted to the constraints. A size of 24 under
        // loose 100×100 constraints gives 24×24.
        const double side = icon_->look().size;
        const Size size = constrain(constraints, Size{side, side});
        icon_->setSize(QSizeF(size.width, size.height));
        return size;
    }
    // An empty slot takes the smallest size allowed, which is zero under loose constraints.
    return smallest(constraints);
}

void ContentSlot::setOffset(Offset offset) {
    // A control and an error place themselves through their own setOffset. A text or icon item is
    // moved directly.
    if (control_) {
        control_->setOffset(offset);
    } else if (error_) {
        error_.setOffset(offset);
    } else if (QQuickItem* shown = item()) {
        shown->setPosition(QPointF(offset.x, offset.y));
    }
}

double ContentSlot::intrinsic(IntrinsicKind kind, double extent) {
    if (control_) return intrinsicOf(*control_.get(), kind, extent);
    if (text_) return text_->intrinsic(kind, extent);
    // An icon reports its size for every kind and extent.
    if (icon_) return icon_->look().size;
    return error_ ? intrinsicOf(*error_.get(), kind, extent) : 0;
}

std::optional<double> ContentSlot::baseline() const {
    if (control_) return control_->baseline();
    if (text_) return text_->baseline();
    // Icons, errors and an empty slot give no baseline.
    return std::nullopt;
}

}  // namespace zuna
