#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "controls/core/content_slot.h"
#include "utils/parsers/color.h"
#include "utils/parsers/text_style.h"

class QQuickItem;

namespace zuna {

class Element;
class InkItem;
class PointerItem;

// The button a top bar shows of its own accord when it has no leading
// control: back to the view below, or the drawer's menu. Material: a 24
// icon in a 48 square with round ink; iOS style: a chevron and an optional
// text that dim while pressed.
class ImpliedButton {
public:
    explicit ImpliedButton(QQuickItem* parent);
    ~ImpliedButton();
    ImpliedButton(const ImpliedButton&) = delete;
    ImpliedButton& operator=(const ImpliedButton&) = delete;

    struct Look {
        int64_t icon = 0;
        Color color;
        double iconSize = 24;
        std::optional<Color> ink;  // nothing: no ink, the content dims instead
        QString text;              // after the icon
        TextStyle textStyle;
    };
    void show(const Element& owner, const Look& look, std::function<void()> onTap);
    void hide();
    bool shown() const;

    // A 48 square (wider with a text), in the middle of a place that high.
    Size layout(double height);
    void setOffset(Offset offset);

private:
    PointerItem* pointer_;
    InkItem* ink_;
    ContentSlot icon_, text_;
    std::function<void()> onTap_;
};

}  // namespace zuna
