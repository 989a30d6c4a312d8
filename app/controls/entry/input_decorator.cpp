/*
 * Builds, colours and places everything around a text field's input: the container border behind
 * it, the label, hint, icons, prefix and suffix, the helper or error line and the counter, plus a
 * tappable action button. apply() reads the control's properties, theme and State to pick colours
 * and build the parts; layout() then measures them against a callback that sizes the input and
 * records the geometry. placeLabel() and drawBorder() read only that stored geometry, so the
 * label's float animation can call them on every tick without a relayout. floatTo() jumps straight
 * to its end before the first layout.
 */
#include "input_decorator.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/builtin_icons.h"
#include "controls/core/element.h"
#include "controls/paint/pointer_item.h"
#include "controls/text/text_box.h"
#include "controls/text/text_look.h"
#include "edit_rules.h"
#include "input_border_item.h"
#include "layout/box_constraints.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// Material Design 3 text field measures.
constexpr double kFloatScale = 0.75;    // the floated label's size to the input's
// The outline's gap runs this far past each side of the floated label.
constexpr double kLabelGap = 4;         // the outline's gap either side of the label
constexpr double kIconBox = 48;         // an icon's place inside the field
// Text after an inner icon starts at least this far in; a wider icon pushes it to the icon's width
// plus 4.
constexpr double kIconInset = 52;       // the text's start after an icon inside
constexpr double kOuterIcon = 24;       // the icon before the field
constexpr double kOuterIconGap = 16;
constexpr double kSubscriptGap = 4;     // between the container and the helper
constexpr double kSmallLine = 16;       // the floated label's line inside a filled frame
constexpr double kAffixGap = 2;         // between prefix or suffix and the text
constexpr int kFloatMs = 167;
// The alpha applied to on-surface colours for a disabled field.
constexpr double kDisabled = 0.38;

// The state colour is set first and the program's style merged over it.
TextStyle withColor(TextStyle style, Color color, const std::optional<TextStyle>& given) {
    style.color = color;
    return given ? style.mergedWith(*given) : style;
}

}  // namespace

// The border item sits at z -1 under the parts, the label later gets z 1, and the action button z
// 2 so its taps reach onAction above everything.
InputDecorator::InputDecorator(QQuickItem* parent)
    : parent_(parent), border_(new InputBorderItem(parent)), action_(new PointerItem(parent)) {
    border_->setZ(-1);
    action_->setZ(2);
    PointerItem::Handlers handlers;
    handlers.tap = [this] {
        if (onAction) onAction();
    };
    action_->setHandlers(std::move(handlers));
    action_->setClickCursor(true);
    floatAnimation_.setDuration(kFloatMs);
    floatAnimation_.setEasingCurve(QEasingCurve::OutCubic);
    // Each animation tick moves the label and redraws the border, so the outline's gap opens and
    // closes with the label.
    QObject::connect(&floatAnimation_, &QVariantAnimation::valueChanged, [this](const QVariant& value) {
        float_ = value.toDouble();
        placeLabel();
        drawBorder();
    });
}

InputDecorator::~InputDecorator() {
    // Stopped first, so no tick runs placeLabel or drawBorder while the members it uses are being
    // torn down.
    floatAnimation_.stop();
}

// The default style merged with the theme's body-large style, with 16 as the font size when
// neither sets one.
TextStyle InputDecorator::inputStyle(const Element& owner) {
    TextStyle style = defaultTextStyle(owner.context());
    if (const theme::Theme* t = owner.context().theme.get()) style = style.mergedWith(t->textStyle(TextThemeSlot::BodyLarge));
    if (!style.fontSize) style.fontSize = 16;
    return style;
}

EdgeInsets InputDecorator::padding() const {
    const InputDecoration& d = decoration_;
    // Cupertino gets 7 on every side. Material, not dense, gets 16 at the sides; its top and
    // bottom are 8 when the label sits inside and exists, else 16, so {16, 8, 16, 8} for a
    // labelled filled field.
    if (d.collapsed) return {};
    if (d.contentPadding) return *d.contentPadding;
    if (style_ == Style::Cupertino) return EdgeInsets{7, 7, 7, 7};
    const double side = d.dense ? 12 : 16;
    if (labelInside() && hasLabel_) return d.dense ? EdgeInsets{side, 4, side, 4} : EdgeInsets{side, 8, side, 8};
    return d.dense ? EdgeInsets{side, 8, side, 8} : EdgeInsets{side, 16, side, 16};
}

bool InputDecorator::labelInside() const {
    // Outlined frames float the label across the top edge instead.
    return decoration_.filled || decoration_.border == FormFieldBorder::Underline;
}

bool InputDecorator::labelFloats() const {
    // The label rests over the input only while the field is empty and unfocused.
    return state_.focused || !state_.empty;
}

void InputDecorator::apply(const Element& owner, const InputDecoration& d, const State& s) {
    decoration_ = d;
    state_ = s;
    rtl_ = owner.context().rtl;
    const theme::Theme* t = owner.context().theme.get();
    // Without a theme each role falls back to the fixed ARGB value passed with it.
    auto role = [t](ColorRole r, uint32_t fallback) { return t ? t->scheme(r) : Color::fromArgb(fallback); };
    const Color onSurface = role(ColorRole::OnSurface, 0xff1d1b20);
    const Color variant = role(ColorRole::OnSurfaceVariant, 0xff49454f);
    const Color primary = role(ColorRole::Primary, 0xff6750a4);
    const Color error = role(ColorRole::Error, 0xffb3261e);
    const bool cupertino = style_ == Style::Cupertino;
    hasError_ = !cupertino && !owner.control()->property(names_.error).isNil();
    const bool underline = d.border == FormFieldBorder::Underline;

    // The border: the theme's by state unless the program gives its own.
    const bool given = d.borderColor || d.borderWidth;
    // Setting only a resting colour or width also makes the focused border use the given values:
    // borderColor red alone, when focused, gives red at the default width 2.
    const bool givenFocused = given || d.focusedBorderColor || d.focusedBorderWidth;
    Color color = underline ? variant : role(ColorRole::Outline, 0xff79747e);
    double width = 1;
    // Precedence runs disabled, error, focused with given values, focused, given, hovered, then
    // the theme's outline or variant colour.
    if (s.disabled) color = onSurface.withAlpha(underline ? kDisabled : 0.12);
    else if (hasError_) color = error, width = s.focused ? 2 : 1;
    else if (s.focused && givenFocused) {
        color = d.focusedBorderColor.value_or(d.borderColor.value_or(primary));
        width = d.focusedBorderWidth.value_or(d.borderWidth.value_or(2));
    } else if (s.focused) color = primary, width = 2;
    else if (given) {
        color = d.borderColor.value_or(underline ? Color::fromArgb(0xff000000) : onSurface.withAlpha(97 / 255.0));
        width = d.borderWidth.value_or(1);
    } else if (s.hovered) color = onSurface;
    // The iOS style overrides every state with one faint colour at width 1.
    if (cupertino) color = Color::fromArgb(0x33000000), width = 1;
    // An explicitly given width of 0 removes the border.
    noBorder_ = d.collapsed || d.border == FormFieldBorder::None || (given && d.borderWidth == 0.0);
    borderColor_ = color;
    borderWidth_ = width;

    // The fill: painted only when filled (the iOS box always is).
    fill_ = {};
    if (cupertino) {
        fill_ = role(ColorRole::Surface, 0xffffffff);
    } else if (d.filled) {
        fill_ = role(ColorRole::SurfaceContainerHighest, 0xffe6e0e9);
        // fillColor outranks the focused and resting background colours; disabled and hover then
        // override whatever was picked.
        if (d.fillColor) fill_ = *d.fillColor;
        else if (s.focused && (d.focusedBgcolor || d.focusColor)) fill_ = *(d.focusedBgcolor ? d.focusedBgcolor : d.focusColor);
        else if (d.bgcolor) fill_ = *d.bgcolor;
        // Hover applies only while unfocused: hoverColor if given, else an 8% on-surface overlay
        // on the chosen fill.
        if (s.disabled) fill_ = onSurface.withAlpha(0.04);
        else if (s.hovered && !s.focused) fill_ = d.hoverColor ? *d.hoverColor : fill_.overlaid(onSurface.withAlpha(0.08));
    }

    const TextStyle input = inputStyle(owner);
    TextStyle small = input;
    if (t) small = small.mergedWith(t->textStyle(TextThemeSlot::BodySmall));
    const Color labelColor = s.disabled ? onSurface.withAlpha(kDisabled)
                             : hasError_ ? error
                             : s.focused ? primary
                                         : variant;
    const Color quiet = s.disabled ? onSurface.withAlpha(kDisabled) : variant;
    QQuickItem* p = parent_;

    hasLabel_ = !cupertino && !d.collapsed && !owner.control()->property("label").isNil();
    if (hasLabel_) label_.buildTextOrWidget(owner, p, "label", withColor(input, labelColor, d.labelStyle));
    else label_.clear();
    if (QQuickItem* item = label_.item()) {
        // Scaling about the top-left corner keeps the offset that placeLabel sets as the label's
        // visible corner.
        item->setTransformOrigin(QQuickItem::TopLeft);
        item->setZ(1);
    }

    // The hint (the iOS box's placeholder) while the field is empty, once
    // the label has moved out of its way.
    const std::optional<std::string>& hintText = d.hintText;
    // With a label, the hint waits until the label has floated, so the two never cover each other.
    const bool hintShown = hintText && !hintText->empty() && s.empty && (!hasLabel_ || labelFloats());
    if (hintShown) {
        // Created on first need and destroyed when hidden, so an unhinted field holds no hint
        // item.
        if (!hint_) hint_ = std::make_unique<TextBox>(*owner.context().items, p);
        const Color hintColor = cupertino ? Color::fromArgb(0x4c3c3c43) : quiet;
        TextBox::Look look = textLook(withColor(input, hintColor, d.hintStyle), owner.context());
        // Single-line fields default to one hint line, multi-line ones to 1000; any given value is
        // clamped to 1..1000.
        look.maxLines = int(std::clamp<int64_t>(d.hintMaxLines.value_or(s.multiline ? 1000 : 1), 1, 1000));
        look.ellipsis = true;
        look.horizontalAlignment = qtTextAlignment(TextAlign::Start, rtl_);
        hint_->set(QString::fromStdString(*hintText), look);
    } else {
        hint_.reset();
    }

    const double iconSize = 24;
    const Color iconColor = s.disabled ? onSurface.withAlpha(kDisabled) : variant;
    icon_.buildIconOrWidget(owner, p, "icon", iconColor, iconSize);
    prefixIcon_.buildIconOrWidget(owner, p, names_.prefixIcon, iconColor, iconSize);
    suffixIcon_.buildIconOrWidget(owner, p, names_.suffixIcon, hasError_ ? error : iconColor, iconSize);
    // The program's suffix icon takes the button's place.
    const bool action = s.action != State::Action::None && suffixIcon_.empty();
    if (action) {
        // Any action other than the four named ones shows the clear glyph.
        const int64_t glyph = s.action == State::Action::Reveal     ? kVisibilityIcon
                              : s.action == State::Action::Conceal  ? kVisibilityOffIcon
                              : s.action == State::Action::Expand   ? kArrowDropDownIcon
                              : s.action == State::Action::Collapse ? kArrowDropUpIcon
                                                                     : kCupertinoClearIcon;
        // The icon is parented to the action button, so layout offsets it within the button rather
        // than within the field.
        actionIcon_.showIcon(owner, action_, Value(glyph), cupertino ? Color::fromArgb(0x993c3c43) : iconColor,
                             cupertino ? 18.0 : iconSize);
    } else {
        actionIcon_.clear();
    }
    action_->setVisible(action);
    action_->setEnabled(action && !s.disabled);

    // Prefix and suffix sit beside the text while the label is out of their way.
    const bool affixes = !hasLabel_ || labelFloats() || cupertino;
    if (affixes && s.showPrefix) prefix_.buildTextOrWidget(owner, p, "prefix", withColor(input, quiet, d.prefixStyle));
    else prefix_.clear();
    if (affixes && s.showSuffix) suffix_.buildTextOrWidget(owner, p, "suffix", withColor(input, quiet, d.suffixStyle));
    else suffix_.clear();

    // Under the field: the error in place of the helper, and the counter.
    if (cupertino || d.collapsed) {
        helper_.clear();
        counter_.clear();
    } else {
        // An error replaces the helper in the same slot, with its own style and line limit.
        const std::string_view under = hasError_ ? names_.error : names_.helper;
        const auto& style = hasError_ ? d.errorStyle : d.helperStyle;
        const auto lines = hasError_ ? d.errorMaxLines : d.helperMaxLines;
        helper_.setMaxLines(lines ? std::optional<int>(int(std::clamp<int64_t>(*lines, 1, 1000))) : std::nullopt);
        helper_.buildTextOrWidget(owner, p, under, withColor(small, hasError_ ? error : quiet, style));
        const Value& counter = owner.control()->property("counter");
        const TextStyle counterStyle = withColor(small, quiet, d.counterStyle);
        // A text counter is treated as a pattern: "{value_length}/{max_length}" with length 3 and
        // limit 10 gives "3/10".
        if (counter.isText()) {
            const std::string_view text = counter.text();
            counter_.showText(owner, p, counterText(QString::fromUtf8(text.data(), qsizetype(text.size())), s.length,
                                                    s.maxLength),
                              counterStyle);
        } else if (counter.isNil() && s.maxLength && *s.maxLength > 0) {
            // A length limit shows its count, as every Material field does.
            counter_.showText(owner, p, QStringLiteral("%1/%2").arg(s.length).arg(*s.maxLength), counterStyle);
        } else {
            // Anything else, including a control given as the counter, is built from the property
            // as it stands.
            counter_.buildTextOrWidget(owner, p, "counter", counterStyle);
        }
    }
    // Runs last so the float target reflects this call's label and state.
    floatTo(labelFloats());
}

void InputDecorator::floatTo(bool up) {
    // A float under way runs on to where it was going.
    if (up == floatsUp_) return;
    floatsUp_ = up;
    floatAnimation_.stop();
    // Nothing to see move before the first layout or without a label.
    if (!hasLabel_ || !laidOut_) {
        float_ = up ? 1 : 0;
        return;
    }
    // Starting from the current float_ lets a reversed float turn back smoothly from where it is.
    floatAnimation_.setStartValue(float_);
    floatAnimation_.setEndValue(up ? 1.0 : 0.0);
    floatAnimation_.start();
}

void InputDecorator::put(LayoutBox& part, QRectF box) const {
    // x goes through mirrored with the box's width, so every part placed here follows the reading
    // direction.
    part.setOffset(Offset{mirrored(box.x(), box.width()), box.y()});
}

Size InputDecorator::layout(double width, const BoxConstraints& constraints,
                            const std::function<double(double)>& inputHeight) {
    const EdgeInsets pad = padding();
    // Width-bounded but unbounded in height, for parts that only need to be measured.
    const BoxConstraints free = loose(Size{width, std::numeric_limits<double>::infinity()});
    geometry_.width = width;

    // The icon before the container.
    double containerX = 0;
    Size icon;
    if (!icon_.empty()) {
        icon = icon_.layout(loose(Size{width, kIconBox}));
        // An icon up to 24 wide pushes the container to x 40; a 30-wide one to 46.
        containerX = std::max(kOuterIcon, icon.width) + kOuterIconGap;
    }
    const double containerW = std::max(0.0, width - containerX);

    // Icons inside the container, in boxes of at least 48 by 48.
    auto iconBox = [&](ContentSlot& slot, const Value& limits) {
        if (slot.empty()) return Size{};
        // Unparseable or missing limits give at least 48 by 48 and at most half the container's
        // width.
        BoxConstraints c = parseBoxConstraints(limits).value_or(BoxConstraints{kIconBox, containerW / 2, kIconBox,
                                                                               std::numeric_limits<double>::infinity()});
        const Size s = slot.layout(loose(Size{std::min(c.maxWidth, containerW / 2), c.maxHeight}));
        return Size{std::max(s.width, c.minWidth), std::max(s.height, c.minHeight)};
    };
    const Size prefixIcon = iconBox(prefixIcon_, decoration_.prefixIconConstraints);
    // The action button, when shown, replaces the suffix icon.
    ContentSlot& endIcon = actionIcon_.empty() ? suffixIcon_ : actionIcon_;
    const Size suffixIcon = iconBox(endIcon, decoration_.suffixIconConstraints);
    // A 48-wide prefix icon starts the text at 52; a 60-wide one at 64; with no icon the left
    // padding is used.
    const double start = prefixIcon.width > 0 ? std::max(kIconInset, prefixIcon.width + 4) : pad.left;
    const double end = suffixIcon.width > 0 ? std::max(kIconInset, suffixIcon.width + 4) : pad.right;

    const Size prefix = prefix_.empty() ? Size{} : prefix_.layout(loose(Size{containerW / 2, 1e6}));
    const Size suffix = suffix_.empty() ? Size{} : suffix_.layout(loose(Size{containerW / 2, 1e6}));
    const double prefixW = prefix.width > 0 ? prefix.width + kAffixGap : 0;
    const double suffixW = suffix.width > 0 ? suffix.width + kAffixGap : 0;
    const double inputX = containerX + start + prefixW;
    // The input keeps at least 1 of width however crowded the row is.
    const double inputW = std::max(1.0, containerW - start - end - prefixW - suffixW);
    // The callback at width 0 serves as the height of a single line; it is the floor the input
    // never shrinks below.
    const double line = inputHeight(0);
    double inputH = inputHeight(inputW);

    // Helper or error, and the counter, under the container.
    const Size counter = counter_.empty() ? Size{} : counter_.layout(free);
    // The helper yields the counter's width plus 16.
    const double helperW = std::max(0.0, containerW - pad.left - pad.right - (counter.width > 0 ? counter.width + 16 : 0));
    const Size helper = helper_.empty() ? Size{} : helper_.layout(loose(Size{helperW, 1e6}));
    const double subscript = helper.height > 0 || counter.height > 0
                                 ? kSubscriptGap + std::max(helper.height, counter.height)
                                 : 0;

    // The container: padding, the floated label's line in a filled frame,
    // the input; as tall as the constraints ask, within the size limits.
    const double labelLine = hasLabel_ && labelInside() && style_ == Style::Material ? kSmallLine : 0;
    double containerH = pad.top + labelLine + inputH + pad.bottom;
    containerH = std::max({containerH, prefixIcon.height, suffixIcon.height});
    if (auto limits = parseBoxConstraints(decoration_.sizeConstraints))
        containerH = std::clamp(containerH, limits->minHeight, std::max(limits->minHeight, limits->maxHeight));
    // The subscript keeps its height and the container absorbs the difference: a minimum of 80
    // with a 20-high subscript makes the container 60.
    if (constraints.minHeight > containerH + subscript) containerH = constraints.minHeight - subscript;
    if (std::isfinite(constraints.maxHeight) && containerH + subscript > constraints.maxHeight)
        containerH = std::max(0.0, constraints.maxHeight - subscript);
    const double room = std::max(0.0, containerH - pad.top - labelLine - pad.bottom);
    // When the container shrinks below its content, the input is cut down to the room but never
    // below one line.
    inputH = std::min(inputH, std::max(room, line));

    // The text sits in the middle of a single line's room, at the top of
    // several lines', unless told otherwise.
    const double along = state_.textVerticalAlign.value_or(state_.multiline ? -1.0 : 0.0);
    // along -1 is the top, 0 the middle, 1 the bottom: room 40 and a 24-high input at 0 put the
    // text 8 below the room's top.
    const double inputY = pad.top + labelLine + std::max(0.0, room - inputH) * (std::clamp(along, -1.0, 1.0) + 1) / 2;
    inputBox_ = QRectF(mirrored(inputX, inputW), inputY, inputW, inputH);

    // Stored unmirrored for placeLabel and drawBorder, which mirror on their own.
    geometry_.container = QRectF(containerX, 0, containerW, containerH);
    geometry_.inputLine = inputY;
    geometry_.labelX = containerX + start;
    geometry_.labelWidth = std::max(0.0, containerW - start - end);

    if (!icon_.empty()) put(icon_, QRectF(0, (containerH - icon.height) / 2, icon.width, icon.height));
    if (!prefixIcon_.empty()) {
        const Size s = prefixIcon_.layout(loose(prefixIcon));
        put(prefixIcon_, QRectF(containerX + (prefixIcon.width - s.width) / 2, (containerH - s.height) / 2, s.width,
                                s.height));
    }
    if (!endIcon.empty()) {
        const Size s = endIcon.layout(loose(suffixIcon));
        const double boxX = containerX + containerW - suffixIcon.width;
        // The button is positioned itself, in mirrored coordinates, and its icon centred inside it
        // by a plain offset since the icon is the button's child.
        if (&endIcon == &actionIcon_) {
            action_->setPosition(QPointF(mirrored(boxX, suffixIcon.width), (containerH - suffixIcon.height) / 2));
            action_->setSize(QSizeF(suffixIcon.width, suffixIcon.height));
            actionIcon_.setOffset(Offset{(suffixIcon.width - s.width) / 2, (suffixIcon.height - s.height) / 2});
        } else {
            put(suffixIcon_, QRectF(boxX + (suffixIcon.width - s.width) / 2, (containerH - s.height) / 2, s.width,
                                    s.height));
        }
    }
    // Prefix and suffix on the text's first line.
    const double lineY = inputY + (line - prefix.height) / 2;
    // The prefix sits at the text's start position, before the input box that begins prefixW
    // further in.
    if (!prefix_.empty()) put(prefix_, QRectF(containerX + start, lineY, prefix.width, prefix.height));
    if (!suffix_.empty())
        put(suffix_, QRectF(inputX + inputW + kAffixGap, inputY + (line - suffix.height) / 2, suffix.width,
                            suffix.height));
    if (hint_) {
        // The hint gets the input's width and is sized to its own measured height.
        const Size s = hint_->layout(loose(Size{inputW, std::max(room, line)}));
        hint_->item()->setPosition(QPointF(mirrored(inputX, inputW), inputY));
        hint_->item()->setSize(QSizeF(inputW, s.height));
    }
    if (!helper_.empty()) put(helper_, QRectF(containerX + pad.left, containerH + kSubscriptGap, helper.width, helper.height));
    if (!counter_.empty())
        put(counter_, QRectF(containerX + containerW - pad.right - counter.width, containerH + kSubscriptGap,
                             counter.width, counter.height));
    // Set before placing the label, so later floats animate instead of jumping.
    laidOut_ = true;
    placeLabel();
    drawBorder();
    // The returned height includes the helper and counter line below the container.
    return Size{width, containerH + subscript};
}

void InputDecorator::placeLabel() {
    if (label_.empty()) return;
    const Geometry& g = geometry_;
    const Size size = label_.layout(loose(Size{g.labelWidth, 1e6}));
    // float_ runs 0 to 1, taking the scale from 1 to 0.75: a 16-high label ends 12 high.
    const double scale = 1 - (1 - kFloatScale) * float_;
    // Resting: on the text's first line (a multi-line field's middle unless
    // aligned with the hint). Floated: across the top edge, or at the top of
    // a filled frame.
    const double restY = state_.multiline && decoration_.alignLabelWithHint
                             ? g.inputLine
                             : (g.container.height() - size.height) / 2;
    const double floatX = labelInside() ? g.labelX : g.container.x() + padding().left;
    // An outlined label is centred on the top edge: 20 high, it is shown 15 high at y -7.5.
    const double floatY = labelInside() ? padding().top : -size.height * kFloatScale / 2;
    // Position moves in a straight line between rest and float in step with float_.
    const double x = g.labelX + (floatX - g.labelX) * float_;
    const double y = restY + (floatY - restY) * float_;
    const double shown = size.width * scale;
    // In right-to-left the label's right edge is kept at x from the right, using its scaled width.
    label_.setOffset(Offset{rtl_ ? g.width - x - shown : x, y});
    if (QQuickItem* item = label_.item()) item->setScale(scale);
}

void InputDecorator::drawBorder() {
    const Geometry& g = geometry_;
    InputBorderItem::Look look;
    look.kind = noBorder_ ? FormFieldBorder::None : decoration_.border;
    // The iOS box is always outlined, even when the decoration asks for no border.
    if (style_ == Style::Cupertino) look.kind = FormFieldBorder::Outline;
    look.side = BorderSide{borderColor_, borderWidth_};
    const double corner = style_ == Style::Cupertino ? 5 : 4;
    look.radius = decoration_.borderRadius.value_or(BorderRadius::all(Radius::circular(corner)));
    look.fill = fill_;
    // The outline opens where the floated label crosses it.
    if (!label_.empty() && !labelInside() && float_ > 0 && look.kind == FormFieldBorder::Outline) {
        // The gap grows with float_, so it opens as the label rises.
        const double labelW = label_.item() ? label_.item()->width() * kFloatScale * float_ : 0;
        // Padding 16 and a label 80 wide, fully floated, give a gap from 12 to 76; in a 300-wide
        // right-to-left container it becomes 224 to 288.
        double start = padding().left - kLabelGap;
        double end = padding().left + labelW + kLabelGap;
        if (rtl_) {
            const double w = g.container.width();
            std::tie(start, end) = std::pair(w - end, w - start);
        }
        look.gapStart = start;
        look.gapEnd = end;
    }
    border_->setLook(look);
    // The border covers the container only, not the outer icon or the subscript.
    border_->setPosition(QPointF(mirrored(g.container.x(), g.container.width()), g.container.y()));
    border_->setSize(g.container.size());
}

double InputDecorator::baseline() const {
    // Taken from the last layout: the top of the input box, so it is stale until layout runs.
    return inputBox_.y();
}

}  // namespace zuna
