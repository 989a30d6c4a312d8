/*
 * ShaderMask control. apply passes the parsed gradient, blend mode and radius to a GradientMask
 * and puts the child under its content. layout sizes the mask to the child's size and spans the
 * gradient over exactly that box.
 */
#include "shader_mask_control.h"

#include <QQuickItem>

#include "gradient_mask.h"
#include "utils/error.h"

namespace zuna {

ShaderMaskControl::ShaderMaskControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      mask_(std::make_unique<GradientMask>(*context.items, root_.get())) {}

ShaderMaskControl::~ShaderMaskControl() = default;

void ShaderMaskControl::apply() {
    const ShaderMaskProps& p = props();
    const std::optional<Gradient> gradient = parseGradient(p.shader, context().theme.get());
    // When parseGradient yields nothing, apply throws instead of showing the content unmasked.
    if (!gradient) throw ZunaError("ShaderMask.shader must be provided");
    mask_->setGradient(*gradient);
    mask_->setBlendMode(p.blendMode);
    mask_->setRadius(p.borderRadius);
    updateContent(mask_->content());
}

Size ShaderMaskControl::layout(const BoxConstraints& constraints) {
    const Size size = layoutContentAsIs(constraints);
    const QSizeF box(size.width, size.height);
    mask_->setSize(box);
    mask_->setGradientBox(QRectF(QPointF(0, 0), box));
    return size;
}

}  // namespace zuna
