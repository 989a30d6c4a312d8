/*
 * Shares what the drop-down's and auto-complete's one-line fields have in common. look() turns a
 * resolved text style and the theme into the editor's font, colours and alignment. layout() sizes
 * the decorator's frame around a single line of input and then moves the editor into the frame's
 * input box.
 */
#include "one_line_entry.h"

#include <QQuickItem>

#include "controls/core/build_context.h"
#include "controls/paint/qt_types.h"
#include "controls/text/text_look.h"
#include "input_decorator.h"
#include "layout/box_constraints.h"

namespace zuna::one_line_entry {
namespace {
constexpr double kDefaultWidth = 300;
}

// The editor's font and text colour come from the resolved style; the selection is the primary
// colour at 40% alpha, the caret is full primary, and the text starts at the reading direction's
// start edge.
TextEditor::Look look(const TextStyle& style, const BuildContext& context, bool enabled) {
    const TextBox::Look text = textLook(style, context);
    const Color primary = context.theme->scheme(ColorRole::Primary);
    TextEditor::Look look;
    look.font = text.font;
    look.color = text.color;
    look.selectionColor = toQColor(primary.withAlpha(0.4));
    look.selectedTextColor = text.color;
    look.horizontalAlignment = qtTextAlignment(TextAlign::Start, context.rtl);
    look.enabled = enabled;
    look.cursorColor = toQColor(primary);
    return look;
}

Size layout(const BoxConstraints& constraints, InputDecorator& decorator, TextEditor& editor, QQuickItem& root) {
    // Falls back to 300 when the constraints leave the width open.
    const double width = constrainWidth(constraints, kDefaultWidth);
    // The input is always exactly one line tall, whatever width the decorator offers.
    const Size size = decorator.layout(width, constraints, [&editor](double) { return editor.linesHeight(1); });
    // Must follow the decorator's layout, since inputBox() is only filled in by it.
    editor.place(decorator.inputBox());
    // The root item takes the frame's own size; only the returned size is forced within the
    // constraints.
    root.setSize(QSizeF(size.width, size.height));
    return constrain(constraints, size);
}

}  // namespace zuna::one_line_entry
