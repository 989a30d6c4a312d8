/*
 * Shows a ListTile or CupertinoListTile as a TileRow. apply works out the line count, the tap
 * behaviour and the look and hands them to the row. layout and intrinsic sizes are taken from the
 * row. A tap toggles inputs in the tile's slots when asked, opens the url when it parses, then
 * sends "click".
 */
#include "list_tile_control.h"

#include <QQuickItem>

#include "controls/core/control_host.h"
#include "controls/core/open_link.h"
#include "controls/core/toggle_input.h"
#include "utils/parsers/links.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/theme.h"
#include "tile_row.h"

namespace zuna {

ListTileControl::ListTileControl(ControlPtr control, const BuildContext& context, TileDesign design)
    : DeclaredElement(std::move(control), context),
      design_(design),
      row_(std::make_unique<TileRow>(this->control(), *context.items,
                                     design == TileDesign::Cupertino ? "CupertinoListTile" : "ListTile")) {}

ListTileControl::~ListTileControl() = default;

QQuickItem* ListTileControl::item() const {
    return row_->item();
}

bool ListTileControl::reactsToTaps() const {
    const ListTileProps& p = props();
    // A tile reacts to taps when it has a click handler, toggles its inputs or has a url that
    // parses.
    return p.onClick || p.toggleInputs || parseUrl(p.url).has_value();
}

void ListTileControl::apply() {
    const ListTileProps& p = props();
    const bool disabled = control()->disabled();
    const bool hasSubtitle = !p.subtitle.isNil();
    const bool threeLine = p.isThreeLine.value_or(false);
    // "is_three_line" wins: 3 lines. Otherwise there are 2 with a subtitle and 1 without.
    const int lines = threeLine ? 3 : hasSubtitle ? 2 : 1;
    TileRow::Behaviour behaviour;
    behaviour.events.longPress = p.onLongPress;
    behaviour.events.onClick = [this] { tap(); };
    // The row takes no input when disabled, or when neither a tap nor a long press has anything to
    // do.
    behaviour.inert = disabled || !(reactsToTaps() || p.onLongPress);
    behaviour.autofocus = p.autofocus;
    behaviour.cursor = parseMouseCursor(p.mouseCursor);
    // A three-line tile lets its subtitle take two lines.
    behaviour.subtitleLines = threeLine ? 2 : 1;
    row_->apply(*this, listTileLook(design_, p, *context().theme, disabled, lines, context().rtl), behaviour);
    markNeedsLayout();
}

void ListTileControl::tap() {
    const ListTileProps& p = props();
    if (p.toggleInputs) {
        // Each of the four slots is checked; only a slot holding a control whose element is a
        // ToggleInput is toggled.
        for (ContentSlot* slot : {&row_->leading(), &row_->title(), &row_->subtitle(), &row_->trailing()}) {
            ControlHost* host = slot->host();
            if (auto* input = host ? dynamic_cast<ToggleInput*>(host->element()) : nullptr) input->toggleInput();
        }
    }
    // Inputs toggle first, then the link opens, then "click" is sent.
    if (const std::optional<Url> url = parseUrl(p.url)) openLink(*url);
    if (p.onClick) control()->triggerEvent("click");
}

Size ListTileControl::layout(const BoxConstraints& c) {
    return row_->layout(c, context().rtl);
}

double ListTileControl::intrinsic(IntrinsicKind kind, double extent) {
    return row_->intrinsic(kind, extent);
}

}  // namespace zuna
