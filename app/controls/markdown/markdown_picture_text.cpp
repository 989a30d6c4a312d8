// Without the Image control's picture building in the library, a picture
// of Markdown text shows its alternative text.
#include "markdown_picture_node.h"

namespace zuna {

std::unique_ptr<MdNode> markdownPicture(const Element&, QQuickItem*, const QString&, const QString&,
                                        const ControlPtr&, std::function<void()>) {
    return nullptr;
}

}  // namespace zuna
