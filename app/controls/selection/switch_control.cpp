/*
 * Draws "Switch" and "CupertinoSwitch". A ToggleRow supplies the tap target, label, focus, states,
 * cursor and ink. A SwitchItem inside the row's indicator draws the track and thumb. apply binds
 * toggle, shows the label and the on state, loads the thumb pictures, then runs showStates.
 * showStates runs again on each change of row state and on each loaded picture. It rebuilds the
 * look, and when the track's size changes it asks for a relayout, because layout centres the track
 * in a 60 by 48 box grown by the padding.
 */
#include "switch_control.h"

#include <QQuickItem>

#include "controls/paint/provided_image.h"
#include "switch_item.h"
#include "switch_look.h"
#include "toggle_row.h"
#include "utils/parsers/image_source.h"
#include "utils/parsers/mouse_cursor.h"
#include "controls/display/icon_look.h"
#include "utils/parsers/widget_state.h"
#include "utils/theme/theme.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

// The box the track sits in, whichever the design.
constexpr Size kBox{60, 48};

// The Material thumb's icon for the states: a thumb with one is always the
// large one, the icon in the on or off thumb's contrasting colour.
void showThumbIcon(SwitchItem::Look& look, WidgetStates states, const Value& thumbIcon, const BuildContext& context) {
    // The thumb icon may be one value or a value per state. It is resolved for the current states,
    // and an icon that does not resolve clears the glyph.
    const auto icons = parseWidgetState<Value>(thumbIcon, [](const Value& v) { return std::optional<Value>(v); });
    const std::optional<Value> icon = icons ? icons->resolve(states) : std::nullopt;
    look.thumbIcon = icon ? iconGlyph(context, *icon) : std::nullopt;
    if (!look.thumbIcon) return;
    const theme::Theme& t = *context.theme;
    const bool on = states.contains(WidgetState::Selected);
    Color color = on ? t.scheme(ColorRole::OnPrimaryContainer) : t.scheme(ColorRole::SurfaceContainerHighest);
    // A disabled on-thumb's icon uses on-surface at 38 %. A disabled off-thumb's icon keeps its
    // colour at 38 %.
    if (states.contains(WidgetState::Disabled)) color = on ? t.scheme(ColorRole::OnSurface).withAlpha(0.38) : color.withAlpha(0.38);
    look.thumbIconColor = color;
    look.thumbDiameter = std::max(look.thumbDiameter, 24.0);
}

}  // namespace

SwitchControl::SwitchControl(ControlPtr control, const BuildContext& context, SelectionDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      row_(std::make_unique<ToggleRow>(this->control(), *context.items,
                                       design == SelectionDesign::Cupertino ? "CupertinoSwitch" : "Switch")),
      switch_(new SwitchItem(row_->indicator())) {
    row_->onStates([this] { showStates(); });
    // There are two pictures: index 0 is the off thumb and index 1 the on thumb. Each one
    // refreshes the look when it loads.
    for (auto& image : thumbImages_) image = std::make_unique<ProvidedImage>([this] { showStates(); });
}

SwitchControl::~SwitchControl() = default;

void SwitchControl::toggleInput() {
    row_->pressFromOutside();
}

QQuickItem* SwitchControl::item() const {
    return row_->item();
}

void SwitchControl::apply() {
    const SwitchProps& p = props();
    row_->bind([this] { toggle(); }, control()->disabled());
    row_->setCursor(parseMouseCursor(p.mouseCursor));
    row_->autofocus(p.autofocus);
    row_->showLabel(*this, label_, "label", p.labelTextStyle);
    switch_->setOn(p.value);
    loadThumbImages();
    showStates();
    // The label, its style or the padding may have changed, so the row is laid out again.
    markNeedsLayout();
}

void SwitchControl::toggle() {
    // Flips the stored value and sends "change" with the new one.
    const Value next(!props().value);
    control()->updateProperties(Map{{"value", next}}, true, true);
    control()->triggerEvent("change", next);
}

void SwitchControl::showStates() {
    const SwitchProps& p = props();
    WidgetStates states = row_->states();
    // The row's states do not include Selected; the switch's value adds it here.
    if (p.value) states.add(WidgetState::Selected);
    SwitchLook look = switchLook(design_, p, *context().theme, states);
    if (design_ == SelectionDesign::Material) showThumbIcon(look.item, states, p.thumbIcon, context());
    switch_->setLook(look.item);
    switch_->setThumbImage(thumbImages_[p.value ? 1 : 0]->image());
    row_->setInk(look.ink);
    // A relayout is asked for only when the track's size changed, because layout reads track_.
    if (!(look.track == track_)) {
        track_ = look.track;
        markNeedsLayout();
    }
}

// The thumb's pictures are the iOS look's; a Material switch never loads them.
void SwitchControl::loadThumbImages() {
    if (design_ != SelectionDesign::Cupertino) return;
    const auto& options = context().session->options();
    const AssetLocation assets{options.pageUri.toStdString(), options.assetsDir.toStdString()};
    const char* names[2] = {"inactive_thumb_image_src", "active_thumb_image_src"};
    for (int i = 0; i < 2; ++i)
        thumbImages_[i]->set(getImageProvider(*control(), assets, names[i]), options.imageCache.get());
}

Size SwitchControl::indicatorSize() const {
    const EdgeInsets pad = props().padding.value_or(EdgeInsets{});
    // Padding of 4 on every side gives an indicator of 68 by 56.
    return Size{kBox.width + pad.left + pad.right, kBox.height + pad.top + pad.bottom};
}

Size SwitchControl::layout(const BoxConstraints& constraints) {
    const Size box = indicatorSize();
    const Size size = row_->layout(constraints, box, label_, props().labelPosition, context().rtl);
    switch_->setSize(QSizeF(track_.width, track_.height));
    // The track is centred in the box without the padding. A 52 by 32 track in the 60 by 48 box
    // sits at (4, 8).
    switch_->setPosition(QPointF((box.width - track_.width) / 2, (box.height - track_.height) / 2));
    return size;
}

double SwitchControl::intrinsic(IntrinsicKind kind, double extent) {
    return row_->intrinsic(indicatorSize(), label_, kind, extent);
}

}  // namespace zuna
