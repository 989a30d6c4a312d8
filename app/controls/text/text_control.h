#pragma once

#include <QPointer>
#include <memory>

#include "controls/core/declared_element.h"
#include "controls/text/text_props.h"

namespace zuna {

class LongText;
class SelectionEvents;
class SelectionCursor;
class SpanEvents;
class TextBox;

// A run of text in a style: the theme's body style, then "theme_style",
// then "style", then the single style properties, each over the last.
// "selectable" text can be selected and copied, and reports "tap" and
// "selection_change". A long plain text never holds the window up: it is
// laid out a slice at a time.
class TextControl final : public DeclaredElement<TextProps> {
public:
    TextControl(ControlPtr control, const BuildContext& context);
    ~TextControl() override;

    QQuickItem* item() const override;
    void apply() override;
    // Spans are parts of the text: a change to one rebuilds the text with
    // the same list of spans.
    bool alwaysApply() const override { return !props().spans.empty(); }
    Size layout(const BoxConstraints& constraints) override;
    std::optional<double> baseline() const override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // A new text box when "selectable" changed; its item takes the old one's place.
    void useTextBox(bool selectable);
    // A long plain text is laid out in slices by its own blocks.
    void useLongText(bool on);
    void watchSelection(bool selectable);
    void updateSelectionCursor();

    std::unique_ptr<TextBox> text_;
    std::unique_ptr<LongText> long_;  // in place of the text box while the text is long
    std::unique_ptr<SpanEvents> spanEvents_;  // while the text has spans
    SelectionEvents* selectionEvents_ = nullptr;  // owned by the selectable item
    QPointer<SelectionCursor> selectionCursor_;   // "show_selection_cursor", also the item's
};

}  // namespace zuna
