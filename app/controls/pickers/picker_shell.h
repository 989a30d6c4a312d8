#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"

class QKeyEvent;
class QQuickItem;

namespace zuna {

class DecorationItem;
class Element;
class ModalHandshake;
class ModalRoute;
class PickerButton;

// The dialog a picker shows, and its open handshake. The program's "open"
// is its wish, "_open" (stored locally, never reported) what the client
// shows, so that a rebuild with the same wish does nothing. The dialog is a
// Material surface on a modal route with Cancel and OK at its foot; the
// picker lays its own content out at the top of the panel. Enter, or OK,
// closes it with the value chosen; Cancel, Escape, a press outside (unless
// modal) or the program's "open" false close it cancelled. Whatever closed
// it, onClosed comes once the route has faded out.
class PickerShell {
public:
    struct Settings {
        bool open = false;
        bool modal = false;
        std::optional<Color> barrier;
        std::optional<Color> background;  // the theme's picker colour, else the dialogs'
        std::optional<EdgeInsets> inset;
        QString cancel, confirm;
    };

    explicit PickerShell(const Element& owner);
    ~PickerShell();
    PickerShell(const PickerShell&) = delete;
    PickerShell& operator=(const PickerShell&) = delete;

    // The element's own item: it takes no room where the picker stands.
    QQuickItem* item() const;
    // Where the picker's content goes, at the panel's top left.
    QQuickItem* panel() const;
    // An icon button at the foot's start, hidden until the picker shows it.
    PickerButton& footButton() const { return *foot_; }

    // From every build of the element.
    void apply(const Settings& settings);
    // Shown (or about to be), as "_open" records.
    bool shown() const;
    bool isOpen() const;
    // Lays the dialog out again: its content changed size.
    void relayout();
    void confirm();
    void cancel();

    // Before the dialog shows: the picker takes its working value from the props.
    std::function<void()> onOpen;
    // Lays the content out within that room; answers its size.
    std::function<Size(Size room)> layoutContent;
    // Keys that nothing in the dialog took (Enter and Escape excepted).
    std::function<bool(QKeyEvent* key)> onKey;
    // Whether the value as it stands may be chosen (a typed date that does
    // not parse may not); OK does nothing otherwise.
    std::function<bool()> canConfirm;
    // The route has closed; "_open" is already false.
    std::function<void(bool chosen)> onClosed;

private:
    class KeyPanel;
    void showRoute();
    void place();
    void closed();

    const Element& owner_;
    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<ModalRoute> route_;
    std::unique_ptr<ModalHandshake> handshake_;  // opens and closes route_
    KeyPanel* panel_;
    DecorationItem* surface_;
    std::unique_ptr<PickerButton> foot_, cancel_, confirm_;
    Settings settings_;
    bool chosen_ = false;
};

}  // namespace zuna
