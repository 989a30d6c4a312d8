#pragma once

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

#include "controls/core/content_slot.h"
#include "models/control.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class ButtonParts;
class Element;

// A button that belongs to a picker, not to the program: a Material text
// button with a label, or a standard icon button. It is pressed like any
// button (pointer, Space, Enter) and calls back instead of sending events.
class PickerButton {
public:
    enum class Kind { Text, Icon };
    PickerButton(const Element& owner, Kind kind, QQuickItem* parent);
    ~PickerButton();
    PickerButton(const PickerButton&) = delete;
    PickerButton& operator=(const PickerButton&) = delete;

    // Takes the looks of the owner's theme as it is now.
    void restyle();
    // A text button's label.
    void setLabel(const QString& label);
    // An icon button's icon: the owner's property when it holds one, else that glyph.
    void setIcon(std::string_view property, int64_t fallbackGlyph);
    void setVisible(bool visible);
    bool isVisible() const;
    void focus();

    // Its natural size, placed with its top left corner there.
    Size place(QPointF at);
    Size size();
    QQuickItem* item() const;

    std::function<void()> onPress;

private:
    void showContent();

    const Element& owner_;
    Kind kind_;
    ControlPtr control_;  // its own, known to no session
    std::unique_ptr<ButtonParts> parts_;
    ContentSlot content_;
    QString label_;
    std::string property_;
    int64_t glyph_ = 0;
};

}  // namespace zuna
