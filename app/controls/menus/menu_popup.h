#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "menu_look.h"
#include "models/control.h"

class QKeyEvent;
class QQuickItem;

namespace zuna {

class DecorationItem;
class Element;
class OverlayPanel;

// One row of a pop-up menu.
struct MenuEntry {
    ControlPtr source;  // an option control: its leading icon, "trailing_icon" and "content" show
    QString label;      // shown unless the source has content
    bool enabled = true;
    std::optional<TextStyle> style;  // over the menu's label style
    const char* leadingName = "leading_icon";  // the source's property shown at the row's start
    // A checkable row: a tick at its start while checked, the tick's room while not.
    std::optional<bool> checked;
    bool divider = false;  // a line between groups of rows, never highlighted or chosen
    std::optional<double> height;  // the row's own least height, over the look's
    const char* trailingName = "trailing_icon";  // the source's property shown at the row's end
    bool submenu = false;    // opens a menu of its own: an arrow at its end unless it shows another icon
    bool keepsOpen = false;  // choosing it leaves the menu open
};

// A menu over the window, beside the item it belongs to: it keeps within
// the window, scrolls when too long, and is driven by pointer and keys
// (arrows, Home, End, Page Up and Down, Enter, Escape). The menu either
// takes the keyboard focus (and is modal) or leaves it where it is (a field
// being typed into) and is given the field's keys through handleKey(); see
// OverlayPanel for what a press outside does.
class MenuPopup final : public QObject {
public:
    explicit MenuPopup(const Element& owner);
    ~MenuPopup() override;
    MenuPopup(const MenuPopup&) = delete;
    MenuPopup& operator=(const MenuPopup&) = delete;

    enum class Placement {
        Below,         // under the anchor, its start edge on the anchor's (above when there is more room there)
        OverSelected,  // the selected row over the anchor, as classic drop-down buttons open
        Over,          // its top on the anchor's top, its start edge on the anchor's
        AtPoint,       // its corner at a point (a pointer's), turned to stay within the window
        Beside,        // at the anchor's end edge, level with its top; at its start edge when there is no room
    };

    void setLook(MenuLook look);
    // The rows and the one of the current value (-1 for none). An open
    // menu shows them at once.
    void setEntries(std::vector<MenuEntry> entries, int selected = -1);
    size_t size() const { return entries_.size(); }

    void open(QQuickItem* anchor, Placement placement, bool takeFocus);
    // AtPoint: at that point of the window's scene.
    void openAt(QQuickItem* anchor, QPointF scenePoint, bool takeFocus);
    void close();
    bool isOpen() const;
    // Moves the menu from where its placement puts it (still within the window).
    void setShift(QPointF shift) { shift_ = shift; }

    // The highlighted row, -1 for none; highlighting scrolls it into view.
    int highlighted() const { return highlighted_; }
    void highlight(int index);
    void highlightFirst() { step(-1, 1); }
    // Chooses the highlighted row: false when there is none.
    bool chooseHighlighted();
    // A row's item while the menu is open (an anchor for a menu beside it).
    QQuickItem* rowItem(int index) const;
    // A key for the menu: true when it used it.
    bool handleKey(QKeyEvent* key);
    // The keys that open a closed menu from the focused control it belongs to.
    static bool opensOnKey(int key);

    // A row was chosen; the menu has closed already.
    std::function<void(int index)> onChosen;
    // The menu closed, whether a row was chosen or not (a choice closes it
    // first, with closingByChoice() true, then calls onChosen).
    std::function<void()> onClosed;
    bool closingByChoice() const { return choosing_; }
    // The pointer entered or left a row.
    std::function<void(int index, bool inside)> onHover;
    // Another row (-1: none) is highlighted.
    std::function<void(int index)> onHighlighted;
    // Takes the keys the menu is given in place of handleKey(), which the
    // owner then calls for the keys it leaves (a cascade of menus).
    std::function<bool(QKeyEvent* key)> onKey;

    // The menu's surface while open (for tests and screenshots).
    QQuickItem* surface() const;

private:
    struct Row;
    void build();
    void place();
    void layoutRows(double width);
    void choose(int index);
    bool choosable(int index) const;
    void step(int from, int delta);
    void scrollTo(double offset);
    void showLayers();
    double naturalWidth();

    const Element& owner_;
    MenuLook look_;
    std::vector<MenuEntry> entries_;
    int selected_ = -1;
    int highlighted_ = -1;
    Placement placement_ = Placement::Below;
    QPointF point_;
    QPointF shift_;
    bool choosing_ = false;
    std::unique_ptr<OverlayPanel> panel_;
    DecorationItem* background_ = nullptr;
    QQuickItem* viewport_ = nullptr;
    QQuickItem* column_ = nullptr;
    DecorationItem* highlightLayer_ = nullptr;
    DecorationItem* selectedLayer_ = nullptr;
    DecorationItem* scrollBar_ = nullptr;
    std::vector<std::unique_ptr<Row>> rows_;  // go before the panel's items they live in
    double contentHeight_ = 0;
    double scroll_ = 0;
};

}  // namespace zuna
