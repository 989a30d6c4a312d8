#pragma once

#include "layout/layout_box.h"
#include "text_editor.h"
#include "utils/parsers/text_style.h"

class QQuickItem;

namespace zuna {

struct BuildContext;
class InputDecorator;

// What the one-line fields that are not text fields (the drop-down's, the
// auto-complete's) share with each other.
namespace one_line_entry {

// The editor in a resolved text style: the theme's primary caret and selection.
TextEditor::Look look(const TextStyle& style, const BuildContext& context, bool enabled);

// The frame around the editor, 300 wide unless the constraints decide.
Size layout(const BoxConstraints& constraints, InputDecorator& decorator, TextEditor& editor, QQuickItem& root);

}  // namespace one_line_entry
}  // namespace zuna
