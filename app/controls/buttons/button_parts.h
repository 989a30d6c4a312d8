#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "button_look.h"
#include "controls/core/content_slot.h"
#include "models/control.h"
#include "utils/parsers/links.h"
#include "utils/parsers/mouse_cursor.h"

class QQuickItem;

namespace zuna {

class ButtonFrame;
class Element;
class ItemFactory;
class PressBehaviour;

// What every Material button element has: the behaviour of Qt Quick's
// button template, the painted frame, the look of the current interaction
// states, the "focus" method and autofocus. The element puts its content
// under content() and lays it out; the parts tell it when a change of state
// calls for content in another colour or a new layout.
class ButtonParts {
public:
    // The events the program listens to, besides "click", "focus" and "blur".
    struct Events {
        bool longPress = false;
        bool hover = false;
        std::optional<Url> url;  // opened before "click" is sent
        // Called instead of sending "click" (a segment selects itself).
        std::function<void()> onClick;
    };

    // methodOwner names the control in the focus method's log line and its
    // unknown-method error ("Button", "IconButton").
    ButtonParts(ControlPtr control, ItemFactory& items, const std::string& methodOwner);
    ~ButtonParts();
    ButtonParts(const ButtonParts&) = delete;
    ButtonParts& operator=(const ButtonParts&) = delete;

    QQuickItem* item() const;
    QQuickItem* content() const;

    // Called with true when the new look changes the button's size or its
    // label's style (lay out again), with false when only colours changed.
    void onLookChanged(std::function<void(bool relayout)> changed) { changed_ = std::move(changed); }

    // A disabled button installs no handlers and takes no input.
    void bind(const Events& events, bool disabled);
    // Looks for every state; the look of the current ones is applied at once.
    void setLooks(std::unique_ptr<ButtonLooks> looks, bool clip, Color focusRing);
    const ButtonLook& look() const { return look_; }
    // Shows nothing but the content (an error element in its place).
    void clearLooks();
    void setSelected(bool selected);
    void setCursor(std::optional<MouseCursor> cursor);
    void setAccessibleName(const QString& name);
    // Takes the focus after the first frame, once in the button's life.
    void autofocus(bool on);

    void place(Size size);

private:
    void showStates();
    WidgetStates states() const;

    ControlPtr control_;
    std::unique_ptr<PressBehaviour> press_;
    std::unique_ptr<ButtonFrame> frame_;
    std::unique_ptr<ButtonLooks> looks_;
    std::function<void(bool)> changed_;
    ButtonLook look_;
    bool clip_ = false;
    Color ring_;
    bool selected_ = false;
};

// A push button's content: an icon before a label (the owner's "icon" and
// "content"), in the colours of the parts' current look.
class IconLabel {
public:
    void build(const Element& owner, ButtonParts& parts, std::optional<Color> iconColor = std::nullopt);
    void clear();
    Size layout(ButtonParts& parts, const BoxConstraints& constraints, double gap, bool rtl);
    double intrinsic(const ButtonParts& parts, double gap, IntrinsicKind kind, double extent);

private:
    ContentSlot icon_, label_;
};

}  // namespace zuna
