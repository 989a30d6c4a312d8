#include "card_control.h"

#include <QQuickItem>

#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "layout/single_child.h"

namespace zuna {

CardControl::CardControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      surface_(new DecorationItem(root_.get())),
      contentItem_(new QQuickItem(root_.get())),
      outline_(new DecorationItem(root_.get())) {}

CardControl::~CardControl() = default;

// Qt Quick clips to rectangles only: a clipping card cuts its content at the
// box, not at rounded corners.
void CardControl::apply() {
    look_ = resolveCardLook(props(), context());
    contentItem_->setClip(look_.clip != ClipBehavior::None);
    // The outline is drawn over the content unless told to lie under it.
    outline_->setZ(look_.borderOnForeground ? 1 : -1);
    surface_->setZ(-2);
    updateContent(contentItem_);
}

Size CardControl::layout(const BoxConstraints& constraints) {
    const EdgeInsets& m = look_.margin;
    const BoxConstraints inner = deflate(constraints, m);
    LayoutBox* child = content();
    const Size box = child ? child->layout(inner) : smallest(inner);
    if (child) child->setOffset(Offset{0, 0});
    contentOffset_ = Offset{m.left, m.top};
    const QRectF rect(m.left, m.top, box.width, box.height);
    contentItem_->setPosition(rect.topLeft());
    contentItem_->setSize(rect.size());
    surface_->setDecoration(surfaceDecoration(look_.surface, box));
    surface_->setBox(rect);
    outline_->setDecoration(surfaceOutline(look_.surface.shape, box));
    outline_->setBox(rect);
    return constrain(constraints,
                     Size{box.width + m.left + m.right, box.height + m.top + m.bottom});
}

double CardControl::intrinsic(IntrinsicKind kind, double extent) {
    return paddingIntrinsic(content(), look_.margin, kind, extent);
}

}  // namespace zuna
