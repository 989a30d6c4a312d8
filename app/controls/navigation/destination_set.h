#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "destination_cell.h"
#include "destination_keys.h"
#include "navigation_indicator.h"
#include "navigation_selection.h"

class QQuickItem;

namespace zuna {

class Element;
class PointerItem;
namespace theme {
struct Theme;
}

// The root item of a navigation control: its surface takes every press
// that misses a destination, so that a disabled destination or the space
// between destinations never passes a click to what lies under the bar
// (the scrim under a drawer would close it).
std::unique_ptr<PointerItem> blockingSurface();

// The colours of Material 3 destinations in each state.
struct DestinationPalette {
    Color selectedIcon, icon, selectedLabel, label, disabled;
    InkItem::Look selectedInk, ink;
};
// The palette over the theme, with the owner's "overlay_color" (a colour or
// a map by state) for the state layers when given.
DestinationPalette destinationPalette(const theme::Theme& theme, const Value& overlayColor);

// The destinations of a Material navigation bar, rail or drawer: one cell
// per destination, kept by control across builds; the indicator under the
// selected one; the keyboard; and the pick, written back before "change".
// The owner lays the cells out and then calls placed().
class DestinationSet {
public:
    struct Entry {
        ControlPtr control;
        bool part = true;  // read by the owner, else shown whole
    };

    // The cells go under `content`; `root` takes the keyboard focus. A pick
    // logs logPrefix + index first when given.
    DestinationSet(Element& owner, QQuickItem* root, QQuickItem* content,
                   std::string logPrefix = {});
    ~DestinationSet();

    void reconcile(const std::vector<Entry>& entries);
    size_t size() const { return cells_.size(); }
    DestinationCell& operator[](size_t i) const { return *cells_[i]; }

    // Takes the program's index (each build).
    void sync(std::optional<int64_t> index) { selection_.sync(index); }
    std::optional<int> selected() const { return selection_.within(cells_.size()); }
    // Re-reads destination i in its state with these looks; disabled when
    // it or the owner is.
    void update(size_t i, const DestinationLook& selectedLook, const DestinationLook& look,
                const DestinationErrors& errors);
    void pick(int index);

    // Called with a destination's box (in the content) when the keyboard
    // moves the focus to it, so that a scrolled owner shows it.
    void onReveal(std::function<void(const QRectF&)> reveal) { reveal_ = std::move(reveal); }

    NavigationIndicator& indicator() { return indicator_; }
    DestinationKeys& keys() { return *keys_; }
    // After a layout: the indicator under the selected cell's layer (when
    // shown at all), the focus ring round the focused one.
    void placed(bool showIndicator);

private:
    Element& owner_;
    QQuickItem* content_;
    std::string logPrefix_;
    std::vector<std::unique_ptr<DestinationCell>> cells_;
    NavigationSelection selection_;
    NavigationIndicator indicator_;
    std::unique_ptr<DestinationKeys> keys_;
    std::function<void(const QRectF&)> reveal_;
};

}  // namespace zuna
