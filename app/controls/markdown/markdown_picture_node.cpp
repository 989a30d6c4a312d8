/*
 * Wraps the Image control's BuiltPicture as a Markdown node. markdownPicture installs the change
 * callback before building, so arrival or failure reaches the owner. It then builds the picture
 * from a request carrying the source, the alternative text as its semantics label, and the error
 * content.
 */
#include "markdown_picture_node.h"

#include "controls/images/image_building.h"
#include "layout/box_constraints.h"

namespace zuna {
namespace {

class MdPictureNode final : public MdNode {
public:
    MdPictureNode(const Element& owner, QQuickItem* parent) : picture_(owner, parent) {}
    BuiltPicture& picture() { return picture_; }

    QQuickItem* item() const override { return picture_.item(); }
    double layout(double width) override {
        width_ = width;
        // The picture may take any width up to the column's and any height; its own height becomes
        // the node's.
        size_ = picture_.layout(BoxConstraints{0, width, 0, kUnbounded});
        return size_.height;
    }
    void setPosition(QPointF at) override { picture_.setOffset(Offset{at.x(), at.y()}); }
    // Reports the picture's laid-out width, which may be narrower than the column.
    double usedWidth() const override { return size_.width; }

private:
    BuiltPicture picture_;
    Size size_{};
};

}  // namespace

std::unique_ptr<MdNode> markdownPicture(const Element& owner, QQuickItem* parent,
                                        const QString& src, const QString& alt,
                                        const ControlPtr& errorContent,
                                        std::function<void()> changed) {
    auto node = std::make_unique<MdPictureNode>(owner, parent);
    node->picture().setOnChange(std::move(changed));
    PictureRequest request;
    request.src = Value(src.toStdString());
    if (!alt.isEmpty()) request.semanticsLabel = alt.toStdString();
    request.errorContent = errorContent;
    node->picture().build(request);
    return node;
}

}  // namespace zuna
