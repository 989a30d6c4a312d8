/*
 * Builds a segmented button from its Segment child controls, each one a ButtonParts under a plain
 * root item. apply checks the selected list against the selection rules, keeps the Segment records
 * whose control is unchanged, then gives every segment its look, events and content. press
 * computes the new selection, writes it back to the control's "selected" property and fires
 * "change" with it. Values are compared as texts throughout, while the list sent back holds the
 * segments' own values. layout gives every segment the same size and overlaps neighbours by one so
 * they share a border.
 */
#include "segmented_button_control.h"

#include <QQuickItem>
#include <algorithm>

#include "button_parts.h"
#include "controls/core/builtin_icons.h"
#include "controls/core/content_slot.h"
#include "layout/box_constraints.h"
#include "layout/button_layout.h"
#include "utils/error.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {

struct SegmentedButtonControl::Segment {
    ControlPtr control;
    std::unique_ptr<ButtonParts> parts;
    ContentSlot icon, label;
    bool selected = false;
};

namespace {

constexpr double kHeight = 40;
constexpr double kIconGap = 8;

// Values are compared as texts.
std::string textOf(const Value& v) {
    // Nil becomes the empty string, so a nil value matches an empty text value.
    return v.isText() ? std::string(v.text()) : v.isNil() ? std::string() : v.toString();
}

// Which outer corners a segment rounds: the start of the first, the end of the last.
struct Ends {
    bool first, last;
};

ButtonLooks::Base segmentLook(std::shared_ptr<const theme::Theme> theme, Ends ends, Axis direction, bool rtl,
                              std::optional<EdgeInsets> padding) {
    return [theme, ends, direction, rtl, padding](WidgetStates states) {
        const theme::Theme& t = *theme;
        const bool selected = states.contains(WidgetState::Selected);
        const bool disabled = states.contains(WidgetState::Disabled);
        const Color onSurface = t.scheme(ColorRole::OnSurface);
        ButtonLook look;
        // A selected segment fills with SecondaryContainer; an unselected one has a transparent
        // background.
        Color fg = selected ? t.scheme(ColorRole::OnSecondaryContainer) : onSurface;
        look.background = selected ? t.scheme(ColorRole::SecondaryContainer) : Color{};
        if (disabled) {
            fg = onSurface.withAlpha(0.38);
            if (selected) look.background = onSurface.withAlpha(0.12);
        }
        look.foreground = look.icon = fg;
        const double layer = states.contains(WidgetState::Pressed) || states.contains(WidgetState::Focused) ? 0.10
                             : states.contains(WidgetState::Hovered)                                       ? 0.08
                                                                                                           : 0;
        // Unlike the icon buttons, the layer is an absolute alpha, not scaled by the foreground's
        // own alpha.
        look.overlay = disabled ? Color{} : fg.withAlpha(layer);
        look.shadow = t.scheme(ColorRole::Shadow);
        look.textStyle = t.textStyle(TextThemeSlot::LabelLarge);
        look.padding = padding.value_or(EdgeInsets{12, 0, 12, 0});
        look.minimumSize = Size{48, kHeight};
        look.shape.kind = OutlinedBorder::Kind::RoundedRectangle;
        look.shape.side = BorderSide{disabled ? onSurface.withAlpha(0.12) : t.scheme(ColorRole::Outline), 1.0};
        // Outer corners are rounded by half the 40 height, which makes pill-shaped ends; inner
        // corners keep the radius's default.
        const Radius round = Radius::circular(kHeight / 2);
        BorderRadius& r = look.shape.radius;
        if (direction == Axis::Vertical) {
            if (ends.first) r.topLeft = r.topRight = round;
            if (ends.last) r.bottomLeft = r.bottomRight = round;
        } else {
            // In right-to-left the first segment sits at the right: with three segments, the first
            // rounds its right corners and the last its left corners.
            const bool left = rtl ? ends.last : ends.first, right = rtl ? ends.first : ends.last;
            if (left) r.topLeft = r.bottomLeft = round;
            if (right) r.topRight = r.bottomRight = round;
        }
        return look;
    };
}

}  // namespace

SegmentedButtonControl::SegmentedButtonControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<QQuickItem>()) {}

SegmentedButtonControl::~SegmentedButtonControl() = default;

QQuickItem* SegmentedButtonControl::item() const {
    return root_.get();
}

std::vector<std::string> SegmentedButtonControl::selectedValues() const {
    std::vector<std::string> out;
    if (props().selected.isList()) {
        for (const Value& v : props().selected.list()) out.push_back(textOf(v));
    }
    return out;
}

void SegmentedButtonControl::apply() {
    const SegmentedButtonProps& p = props();
    const std::vector<std::string> selected = selectedValues();
    // Each check throws on every apply whose props break the rule, before any segment is touched.
    if (p.segments.empty()) throw ZunaError("SegmentedButton.segments must be contain at least one visible segment");
    if (selected.empty() && !p.allowEmptySelection)
        throw ZunaError("SegmentedButton.selected must contain at least one value because allow_empty_selection=False");
    // Single selection without empty allowed needs exactly one value; when empty selection is
    // allowed, this check does not limit the count.
    if (!p.allowMultipleSelection && selected.size() != 1 && !p.allowEmptySelection)
        throw ZunaError(
            "SegmentedButton.selected must contain exactly one value because allow_multiple_selection=False");
    // With several allowed, the selected values may not outnumber the segments; repeated values
    // count each time.
    if (p.allowMultipleSelection && selected.size() > p.segments.size())
        throw ZunaError(
            "The length of SegmentedButton.selected must be less than or equal to the number of visible segments");

    // Keep the segments that stay (their focus and ink with them).
    std::vector<std::unique_ptr<Segment>> next;
    for (const ControlPtr& c : p.segments) {
        // Matched by control pointer. A moved record leaves a null behind, which the s check
        // skips, so a control listed twice gets a fresh second record.
        auto found = std::find_if(segments_.begin(), segments_.end(),
                                  [&](const auto& s) { return s && s->control == c; });
        if (found != segments_.end()) {
            next.push_back(std::move(*found));
            continue;
        }
        auto segment = std::make_unique<Segment>();
        segment->control = c;
        segment->parts = std::make_unique<ButtonParts>(c, *context().items, "Segment");
        // Every segment item hangs under the root, which layout positions them in.
        segment->parts->item()->setParentItem(root_.get());
        Segment* raw = segment.get();
        // The callback keeps a raw Segment pointer; the record lives behind a unique_ptr, so its
        // address survives the move into next.
        segment->parts->onLookChanged([this, raw](bool relayout) {
            buildContent(*raw);
            if (relayout) markNeedsLayout();
        });
        next.push_back(std::move(segment));
    }
    // Records whose control is no longer listed are destroyed here, with the old vector.
    segments_ = std::move(next);
    // Segments are built only after segments_ is replaced, because buildSegment finds its index
    // there to choose which ends it rounds.
    for (const auto& s : segments_) {
        const std::string value = textOf(s->control->property("value"));
        buildSegment(*s, std::find(selected.begin(), selected.end(), value) != selected.end());
    }
    markNeedsLayout();
}

void SegmentedButtonControl::buildSegment(Segment& s, bool selected) {
    const SegmentedButtonProps& p = props();
    const theme::ThemePtr& theme = context().theme;
    const size_t index = size_t(std::find_if(segments_.begin(), segments_.end(),
                                             [&](const auto& x) { return x.get() == &s; }) -
                                segments_.begin());
    const Ends ends{index == 0, index + 1 == segments_.size()};
    const std::string value = textOf(s.control->property("value"));
    ButtonParts::Events events;
    // Each press sends the segment's value, as text, to press.
    events.onClick = [this, value] { press(value); };
    // A segment is disabled when the whole button or the segment itself is.
    s.parts->bind(events, control()->disabled() || s.control->disabled());
    s.selected = selected;
    s.parts->setSelected(selected);
    s.parts->setLooks(std::make_unique<ButtonLooks>(
                          theme, segmentLook(theme, ends, p.direction, context().rtl, p.padding),
                          &theme->components->segmentedButton.style, nullptr,
                          parseButtonStyle(p.style, theme.get(), buttonStyleDefaults(*theme, {}, {}, {}))),
                      false, theme->scheme(ColorRole::Secondary));
    buildContent(s);
}

// The label, and the tick (or the segment's icon) before it, in the colours of the segment's states.
void SegmentedButtonControl::buildContent(Segment& s) {
    const SegmentedButtonProps& p = props();
    const ButtonLook& look = s.parts->look();
    TextStyle labelStyle = look.textStyle;
    labelStyle.color = look.foreground;
    // The label and icon slots each read from the segment's control, not from the SegmentedButton.
    s.label.readFrom(s.control);
    s.label.buildTextOrWidget(*this, s.parts->content(), "label", labelStyle);
    const Value& label = s.control->property("label");
    const std::string_view name = label.isText() ? label.text() : std::string_view();
    // Only a text label becomes the accessible name; a control label gives an empty name.
    s.parts->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (s.selected && p.showSelectedIcon) {
        s.icon.readFrom(nullptr);
        // selected_icon is looked up on the SegmentedButton itself, and without one the built-in
        // tick is shown.
        if (control()->property("selected_icon").isNil())
            s.icon.showIcon(*this, s.parts->content(), Value(kCheckIcon), look.icon, look.iconSize);
        else
            s.icon.buildIconOrWidget(*this, s.parts->content(), "selected_icon", look.icon, look.iconSize);
    } else {
        s.icon.readFrom(s.control);
        s.icon.buildIconOrWidget(*this, s.parts->content(), "icon", look.icon, look.iconSize);
    }
}

void SegmentedButtonControl::press(const std::string& value) {
    const SegmentedButtonProps& p = props();
    std::vector<std::string> selected = selectedValues();
    const auto at = std::find(selected.begin(), selected.end(), value);
    const bool on = at != selected.end();
    // Example: single selection {"a"}, pressing "b" gives {"b"}; pressing "a" again gives {},
    // which is kept only if empty selection is allowed.
    if (p.allowMultipleSelection) {
        if (on) selected.erase(at);
        else selected.push_back(value);
    } else if (on) {
        selected.clear();
    } else {
        selected = {value};
    }
    // A press that would empty a selection that must not be empty changes nothing and fires no
    // event.
    if (selected.empty() && !p.allowEmptySelection) return;
    List list;
    // The segments' own values, in the segments' order.
    for (const auto& s : segments_) {
        const Value& v = s->control->property("value");
        if (std::find(selected.begin(), selected.end(), textOf(v)) != selected.end()) list.push_back(v);
    }
    control()->updateProperties(Map{{"selected", Value(list)}}, true, true);
    // The change event carries the same list that was written to "selected".
    control()->triggerEvent("change", Value(std::move(list)));
}

Size SegmentedButtonControl::layout(const BoxConstraints& constraints) {
    const bool across = props().direction == Axis::Horizontal;
    // Every segment as wide as the widest (the height of the tallest, stacked).
    Size each{0, 0};
    for (const auto& s : segments_) {
        const ButtonBox box = buttonBoxOf(s->parts->look(), kIconGap);
        LayoutBox* icon = s->icon ? &s->icon : nullptr;
        LayoutBox* label = s->label ? &s->label : nullptr;
        // Width is measured at the 40 height, and height at the widest width found so far.
        each.width = std::max(each.width, buttonIntrinsic(box, icon, label, IntrinsicKind::MaxWidth, kHeight));
        each.height = std::max(each.height, buttonIntrinsic(box, icon, label, IntrinsicKind::MaxHeight, each.width));
    }
    const double n = double(segments_.size());
    // Neighbours share their outline: each lies one over the one before.
    if (across && std::isfinite(constraints.maxWidth) && n * each.width - (n - 1) > constraints.maxWidth)
        each.width = std::max(0.0, (constraints.maxWidth + (n - 1)) / n);
    double at = 0;
    for (const auto& s : segments_) {
        const ButtonBox box = buttonBoxOf(s->parts->look(), kIconGap);
        const Size size = layoutButton(box, s->icon ? &s->icon : nullptr, s->label ? &s->label : nullptr,
                                       tight(each), context().rtl);
        s->parts->place(size);
        s->parts->item()->setSize(QSizeF(size.width, size.height));
        // In right-to-left, x counts back from the row's total width. Example: two segments 84
        // wide make a row of 167; the first (at 0) lands at 167−0−84 = 83, and the second (at 83)
        // lands at 0.
        const double x = across ? (context().rtl ? (n * each.width - (n - 1)) - at - size.width : at) : 0;
        s->parts->item()->setPosition(QPointF(x, across ? 0 : at));
        // The step is one less than the size, so the next segment's border lies on this one's.
        at += (across ? size.width : size.height) - 1;
    }
    const Size total = across ? Size{n * each.width - (n - 1), each.height} : Size{each.width, n * each.height - (n - 1)};
    return constrain(constraints, total);
}

double SegmentedButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    double most = 0;
    for (const auto& s : segments_) {
        most = std::max(most, buttonIntrinsic(buttonBoxOf(s->parts->look(), kIconGap), s->icon ? &s->icon : nullptr,
                                              s->label ? &s->label : nullptr, kind, extent));
    }
    const double n = double(segments_.size());
    // The axis the segments line up on sums them less the overlaps: three segments at most 100
    // give 298. The other axis takes the largest.
    const bool along = measuresWidth(kind) == (props().direction == Axis::Horizontal);
    return along ? n * most - (n - 1) : most;
}

}  // namespace zuna
