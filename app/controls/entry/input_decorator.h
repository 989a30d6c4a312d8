#pragma once

#include <QRectF>
#include <QVariantAnimation>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "controls/core/content_slot.h"
#include "input_decoration.h"
#include "layout/layout_box.h"
#include "utils/parsers/color.h"

class QQuickItem;

namespace zuna {

class Element;
class InputBorderItem;
class PointerItem;
class TextBox;

// Lays out and draws the frame around a text entry: the container with its
// border and fill, the floating label, the hint, prefix and suffix, the
// icons inside and before it, and the helper or error text and counter
// under it. The entry's own editor goes in inputBox().
class InputDecorator {
public:
    explicit InputDecorator(QQuickItem* parent);
    ~InputDecorator();
    InputDecorator(const InputDecorator&) = delete;
    InputDecorator& operator=(const InputDecorator&) = delete;

    // What the frame shows depends on the entry's state.
    struct State {
        bool focused = false;
        bool hovered = false;
        bool disabled = false;
        bool empty = true;
        bool multiline = false;
        qsizetype length = 0;
        std::optional<int64_t> maxLength;
        std::optional<double> textVerticalAlign;  // -1 top ... 1 bottom
        // A button in the suffix icon's place (unless the program gives a
        // suffix icon): a password's eye, or a clear button.
        enum class Action { None, Reveal, Conceal, Clear, Expand, Collapse };
        Action action = Action::None;
        bool showPrefix = true;
        bool showSuffix = true;
    };
    // The iOS-style box: a hairline outline, a placeholder, no floating
    // label and nothing under it.
    enum class Style { Material, Cupertino };
    void setStyle(Style style) { style_ = style; }
    // The owner's properties the parts come from, where they are named
    // otherwise than a text field's.
    struct Names {
        std::string_view helper = "helper", error = "error", prefixIcon = "prefix_icon", suffixIcon = "suffix_icon";
    };
    void setNames(Names names) { names_ = names; }
    // Called when the suffix button is pressed.
    std::function<void()> onAction;

    // Rebuilds what the properties show, in the colours of the state.
    void apply(const Element& owner, const InputDecoration& decoration, const State& state);
    // The input's text style, in the state's colour.
    static TextStyle inputStyle(const Element& owner);

    // Lays the frame out at that width; the input's height for a width comes
    // from the entry. The height is the constraints' within their limits.
    Size layout(double width, const BoxConstraints& constraints, const std::function<double(double)>& inputHeight);
    QRectF inputBox() const { return inputBox_; }
    double baseline() const;

private:
    // Where the parts went at the last layout, in left-to-right terms.
    struct Geometry {
        double width = 0;
        QRectF container;
        double inputLine = 0;   // one line's height at the input's top
        double labelX = 0;      // the resting label's left
        double labelWidth = 0;  // the label's room
    };
    EdgeInsets padding() const;
    bool labelFloats() const;
    // Filled and underlined frames float the label inside the container.
    bool labelInside() const;
    void floatTo(bool up);
    void placeLabel();
    void drawBorder();
    void showSlots(const Element& owner);
    // Puts a part at a left-to-right box, mirrored right to left.
    void put(LayoutBox& part, QRectF box) const;
    double mirrored(double x, double w) const { return rtl_ ? geometry_.width - x - w : x; }

    Style style_ = Style::Material;
    Names names_;
    QQuickItem* parent_;
    InputBorderItem* border_;
    PointerItem* action_;
    ContentSlot icon_, prefixIcon_, suffixIcon_, actionIcon_, prefix_, suffix_, label_, helper_, counter_;
    std::unique_ptr<TextBox> hint_;
    InputDecoration decoration_;
    State state_;
    bool hasLabel_ = false, hasError_ = false;
    bool rtl_ = false;
    Color borderColor_, fill_;
    double borderWidth_ = 1;
    bool noBorder_ = false;
    // The label's float: 0 resting in the field, 1 on its top edge.
    QVariantAnimation floatAnimation_;
    double float_ = 0;
    bool floatsUp_ = false;
    bool laidOut_ = false;
    Geometry geometry_;
    QRectF inputBox_;
};

}  // namespace zuna
