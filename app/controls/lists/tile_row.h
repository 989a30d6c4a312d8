#pragma once

#include <memory>
#include <optional>
#include <string>

#include "controls/buttons/button_parts.h"
#include "controls/core/content_slot.h"
#include "list_tile_look.h"

class QQuickItem;

namespace zuna {

class Element;
class ItemFactory;

// The row of a list tile: a leading control, the title over an optional
// subtitle, and a trailing control, on a pressable frame in the tile's
// look. A ListTile is one; an expansion tile's heading is another. The
// slots show the owner's "leading", "title", "subtitle" and "trailing".
class TileRow {
public:
    TileRow(ControlPtr control, ItemFactory& items, const std::string& methodOwner);
    ~TileRow();
    TileRow(const TileRow&) = delete;
    TileRow& operator=(const TileRow&) = delete;

    QQuickItem* item() const;

    struct Behaviour {
        ButtonParts::Events events;
        bool inert = false;  // no handlers: disabled, or nothing listens
        bool autofocus = false;
        std::optional<MouseCursor> cursor;
        int subtitleLines = 1;
        // Shown in the trailing place when the owner's "trailing" is empty.
        std::optional<int64_t> defaultTrailingIcon;
    };
    // Takes the look and rebuilds the slots; once per build of the owner.
    void apply(const Element& owner, const ListTileLook& look, const Behaviour& behaviour);
    const ListTileLook& look() const { return look_; }

    // The slots, for what the owner does with their controls.
    ContentSlot& leading() { return leading_; }
    ContentSlot& title() { return title_; }
    ContentSlot& subtitle() { return subtitle_; }
    ContentSlot& trailing() { return trailing_; }

    Size layout(const BoxConstraints& constraints, bool rtl);
    double intrinsic(IntrinsicKind kind, double extent);

private:
    std::unique_ptr<ButtonParts> parts_;
    ListTileLook look_;
    ContentSlot leading_, title_, subtitle_, trailing_;
};

}  // namespace zuna
