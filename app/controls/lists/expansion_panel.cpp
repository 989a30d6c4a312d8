/*
 * Builds one panel of an expansion panel list: a root item holding a background fill, a heading
 * button, a separate arrow button and a clipping body. update re-reads the panel's props and wires
 * both buttons' taps and looks. It also fills the header and body slots, using placeholder text
 * when they are empty, and retargets the openness animation. layout reads the current openness to
 * scale the heading's padding, turn the arrow and reveal part of the body. layout uses look_ and
 * the slots that update sets, so update must run first.
 */
#include "expansion_panel.h"

#include <QQuickItem>

#include "controls/buttons/button_parts.h"
#include "controls/core/builtin_icons.h"
#include "controls/core/element.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "layout/box_constraints.h"
#include "utils/theme/record_context.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kHeadingHeight = 48;  // a collapsed heading's least height
constexpr double kArrowBox = 48;
constexpr double kArrowEndGap = 8;
constexpr double kPlaceholderInset = 16;  // the placeholder tiles' text inset
constexpr Duration kMoveTime{200'000};

// A missing heading or body shows a tile titled so, telling the developer what is missing.
void fillSlot(ContentSlot& slot, const Element& owner, QQuickItem* parent, std::string_view name,
              const QString& placeholder, const TextStyle& style) {
    // The placeholder is shown only when neither text nor a control filled the slot.
    slot.buildTextOrWidget(owner, parent, name);
    if (slot.empty()) slot.showText(owner, parent, placeholder, style);
}

}  // namespace

ExpansionPanelView::ExpansionPanelView(ControlPtr panel, const Element& owner, QQuickItem* parent)
    : panel_(std::move(panel)),
      root_(new QQuickItem(parent)),
      fill_(new DecorationItem(root_)),
      heading_(std::make_unique<ButtonParts>(panel_, *owner.context().items, "ExpansionPanel")),
      arrow_(std::make_unique<ButtonParts>(panel_, *owner.context().items, "ExpansionPanel")),
      body_(new QQuickItem(root_)) {
    heading_->item()->setParentItem(root_);
    // Beside the heading rather than in it: a heading that takes no taps is
    // disabled, and would disable the arrow with it.
    arrow_->item()->setParentItem(root_);
    // The heading spans the full width under the arrow; z 1 puts the arrow above it.
    arrow_->item()->setZ(1);
    body_->setClip(true);
    // The panel is a part of the list: its changes rebuild the list.
    panel_->setNotifyParent(true);
    // Both slots read their controls from the panel here, before the first update fills them.
    header_.readFrom(panel_);
    content_.readFrom(panel_);
}

ExpansionPanelView::~ExpansionPanelView() {
    // The slots are cleared while the items they sit in still exist, and both buttons go before
    // root_, which they are parented to.
    header_.clear();
    content_.clear();
    arrowIcon_.clear();
    arrow_.reset();
    heading_.reset();
    delete root_;
}

void ExpansionPanelView::update(const Element& owner, const Look& look, std::function<void()> onToggle,
                                std::function<void()> onMove) {
    readProps(*panel_, propsContext(owner.context()), props_);
    look_ = look;
    const theme::ThemePtr& theme = owner.context().theme;
    const bool disabled = panel_->disabled();
    // Without a colour of its own the panel shows the card under it.
    fill_->setDecoration(props_.bgcolor ? std::optional(flatBox(*props_.bgcolor)) : std::nullopt);

    ButtonParts::Events events;
    events.onClick = onToggle;
    // The heading takes no taps when the panel is disabled or its "can_tap_header" is off.
    heading_->bind(events, disabled || !props_.canTapHeader);
    heading_->setLooks(stateLayerLooks(theme, StateLayers{Color::fromArgb(0), OutlinedBorder{}, look.hover,
                                                          look.focus, props_.highlightColor.value_or(look.pressed)}),
                       true, theme->scheme(ColorRole::Secondary));
    // With the whole heading pressable the arrow only shows the state.
    arrow_->bind(events, disabled || props_.canTapHeader);
    OutlinedBorder circle;
    circle.kind = OutlinedBorder::Kind::Circle;
    arrow_->setLooks(stateLayerLooks(theme, StateLayers{Color::fromArgb(0), circle, look.hover, look.focus,
                                                        props_.splashColor.value_or(look.pressed)}),
                     true, theme->scheme(ColorRole::Secondary));
    // A disabled arrow is drawn in OnSurface at 38% alpha instead of the look's arrow colour.
    arrowIcon_.showIcon(owner, arrow_->content(), Value(kExpandMoreIcon),
                        disabled ? theme->scheme(ColorRole::OnSurface).withAlpha(0.38) : look.arrow);

    TextStyle placeholder = theme->textStyle(TextThemeSlot::BodyLarge);
    placeholder.color = theme->scheme(ColorRole::OnSurface);
    fillSlot(header_, owner, heading_->content(), "header", QStringLiteral("Header Placeholder"), placeholder);
    fillSlot(content_, owner, body_, "content", QStringLiteral("Body Placeholder"), placeholder);
    // openness_ heads for 1 when "expanded" is set and for 0 otherwise, over kMoveTime with
    // FastOutSlowIn. onMove is given for both callbacks.
    openness_.setTarget(props_.expanded ? 1.0 : 0.0, ImplicitAnimation{kMoveTime, Curve::FastOutSlowIn}, onMove,
                        onMove);
}

double ExpansionPanelView::layout(double width, double y, bool rtl) {
    const double open = openness_.value();
    const EdgeInsets& pad = look_.expandedHeaderPadding;
    // The expanded padding grows with openness. With 16 on top and bottom at openness 0.5, each
    // side gets 8.
    const double padTop = pad.top * open, padBottom = pad.bottom * open;
    // The header leaves room for the arrow box and its end gap: at width 300 it gets 300 - 48 - 8
    // = 244.
    const double headerWidth = std::max(0.0, width - kArrowBox - kArrowEndGap);
    const Size header = header_.layout(BoxConstraints{0, headerWidth, 0, kUnbounded});
    // Only placeholder text is inset; a control the developer supplied sits flush.
    const double inset = header_.host() ? 0 : kPlaceholderInset;
    const double headingHeight = std::max(kHeadingHeight, header.height) + padTop + padBottom;
    const double headerX = rtl ? width - inset - header.width : inset;
    // The header is centred in the height between the paddings. With a 20-high header and 8 on
    // each side, headingHeight is max(48, 20) + 16 = 64, and y is 8 + (64 - 16 - 20) / 2 = 22.
    header_.setOffset(Offset{headerX, padTop + (headingHeight - padTop - padBottom - header.height) / 2});
    heading_->item()->setSize(QSizeF(width, headingHeight));
    heading_->place(Size{width, headingHeight});

    arrowIcon_.layout(loose(Size{kArrowBox, kArrowBox}));
    // (48 - 24) / 2 = 12 centres a 24-unit icon in the 48 box.
    arrowIcon_.setOffset(Offset{(kArrowBox - 24) / 2, (kArrowBox - 24) / 2});
    // The arrow turns from 0 degrees closed to 180 open.
    if (QQuickItem* icon = arrowIcon_.item()) icon->setRotation(open * 180);
    arrow_->item()->setSize(QSizeF(kArrowBox, kArrowBox));
    arrow_->place(Size{kArrowBox, kArrowBox});
    // The arrow sits at the trailing end, 8 in from the edge, and is mirrored for right-to-left.
    const double arrowX = rtl ? kArrowEndGap : width - kArrowEndGap - kArrowBox;
    arrow_->item()->setPosition(QPointF(arrowX, (headingHeight - kArrowBox) / 2));

    double bodyShown = 0;
    // A closed body is hidden and not laid out; its slot keeps its control.
    body_->setVisible(open > 0);
    if (open > 0) {
        const Size body = content_.layout(BoxConstraints{0, width, 0, kUnbounded});
        const double bodyInset = content_.host() ? 0 : kPlaceholderInset;
        content_.setOffset(Offset{rtl ? width - bodyInset - body.width : bodyInset, 0});
        // Only part of the body is revealed, and body_ clips the rest: a 200-high body at openness
        // 0.25 shows 50.
        bodyShown = body.height * open;
    }
    body_->setPosition(QPointF(0, headingHeight));
    body_->setSize(QSizeF(width, bodyShown));
    const double height = headingHeight + bodyShown;
    root_->setPosition(QPointF(0, y));
    root_->setSize(QSizeF(width, height));
    fill_->setBox(QRectF(0, 0, width, height));
    return height;
}

}  // namespace zuna
