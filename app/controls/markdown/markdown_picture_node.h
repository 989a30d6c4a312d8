#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "markdown_nodes.h"
#include "models/control.h"

class QQuickItem;

namespace zuna {

class Element;

// A picture of Markdown text ("![alt](src)"), built by the Image control's
// picture building with the alternative text as its semantics label and
// `errorContent` for a picture that cannot be loaded. `changed` runs when
// the picture arrives or fails, for the owner to lay out again.
std::unique_ptr<MdNode> markdownPicture(const Element& owner, QQuickItem* parent,
                                        const QString& src, const QString& alt,
                                        const ControlPtr& errorContent,
                                        std::function<void()> changed);

}  // namespace zuna
