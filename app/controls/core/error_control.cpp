/*
 * Builds an error element from a red rounded box and white text: the message, and, when given, the
 * details in smaller, dimmer text. update() sets the texts; layout() places them inside a fixed
 * padding, the details below the message after a gap, and sizes the box to fit within the
 * constraints.
 */
#include "error_control.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/paint/decoration_item.h"
#include "controls/text/text_box.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {
constexpr double kPadding = 5;
constexpr double kGap = 5;
}  // namespace

ErrorControl::ErrorControl(ControlPtr control, const BuildContext& context, std::string message,
                           std::optional<std::string> details)
    : Element(std::move(control), context),
      message_(std::move(message)),
      details_(std::move(details)),
      root_(std::make_unique<QQuickItem>()),
      box_(new DecorationItem(root_.get())) {
    BoxDecoration red;
    red.color = Color::fromArgb(0xfff44336);
    red.borderRadius = BorderRadius::all(Radius::circular(3));
    box_->setDecoration(red);
    messageText_ = std::make_unique<TextBox>(*context.items, root_.get());
    // The details text exists only with details, so update() and layout() check for it.
    if (details_) detailsText_ = std::make_unique<TextBox>(*context.items, root_.get());
}

ErrorControl::~ErrorControl() = default;

QQuickItem* ErrorControl::item() const {
    return root_.get();
}

void ErrorControl::update() {
    debugLog("ErrorControl build: " + message_);
    TextBox::Look look;
    look.font.setPixelSize(12);
    look.color = Qt::white;
    messageText_->set(QString::fromStdString(message_), look);
    if (detailsText_) {
        look.font.setPixelSize(11);
        look.color = QColor::fromRgbF(1, 1, 1, 0.7f);
        detailsText_->set(QString::fromStdString(*details_), look);
    }
}

Size ErrorControl::layout(const BoxConstraints& constraints) {
    // The padding comes off and the constraints are loosened, so the texts may be smaller than the
    // box.
    const BoxConstraints inner = loosen(deflate(constraints, EdgeInsets::all(kPadding)));
    const Size message = messageText_->layout(inner);
    messageText_->item()->setPosition(QPointF(kPadding, kPadding));
    double width = message.width, height = message.height;
    if (detailsText_) {
        const Size details = detailsText_->layout(inner);
        detailsText_->item()->setPosition(QPointF(kPadding, kPadding + message.height + kGap));
        width = std::max(width, details.width);
        height += kGap + details.height;
    }
    // Example: a 100 by 14 message and 80 by 13 details give 110 by 42 (100 + 10; 14 + 5 + 13 +
    // 10) before constraining.
    const Size size = constrain(constraints, Size{width + 2 * kPadding, height + 2 * kPadding});
    box_->setBox(QRectF(0, 0, size.width, size.height));
    return size;
}

}  // namespace zuna
