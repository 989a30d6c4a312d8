#include "screenshot_control.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/build_owner.h"
#include "controls/core/method_listener.h"
#include "controls/paint/png_bytes.h"
#include "controls/paint/texture_bounds.h"
#include "utils/parsers/durations.h"

namespace zuna {
namespace {

constexpr double kMaxPixelRatio = 4;
constexpr auto kGrabTimeout = std::chrono::seconds(5);

// The item as drawn (its subtree on a transparent surface) at the ratio,
// after the wait; nil when it is not on screen by then. Takes what it needs
// by value: the element may go while it waits.
QCoro::Task<Value> capture(QPointer<QQuickItem> item, QPointer<BuildOwner> owner, Value args) {
    const auto wait = parseWait(argument(args, "delay"), Duration{20'000}, "delay");
    co_await QCoro::sleepFor(wait);
    if (owner) owner->flush();
    if (!item || !item->window() || !item->window()->isExposed() || !item->isVisible())
        co_return Value();
    const QSizeF size = item->size();
    if (size.isEmpty()) co_return Value();
    const Value& given = argument(args, "pixel_ratio");
    const double ratio = given.isNumber() && given.asNumber() > 0
                             ? std::min(given.asNumber(), kMaxPixelRatio)
                             : item->window()->effectiveDevicePixelRatio();
    // A content the program made absurdly big comes at a lower resolution.
    const QSize target = boundedTextureSize(size * ratio, *item).expandedTo(QSize(1, 1));
    QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage(target);
    if (!grab) co_return Value();
    const auto ready = co_await qCoro(grab.data(), &QQuickItemGrabResult::ready, kGrabTimeout);
    if (!ready) co_return Value();
    co_return pngBytes(grab->image());
}

}  // namespace

ScreenshotControl::ScreenshotControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {
    MethodListener::Methods methods;
    methods["capture"] = [this](Value args) {
        return capture(QPointer<QQuickItem>(root_.get()),
                       QPointer<BuildOwner>(this->context().owner), std::move(args));
    };
    methods_ =
        std::make_unique<MethodListener>(this->control(), std::move(methods),
                                         MethodListener::Options{"Unknown Screenshot method: "});
}

ScreenshotControl::~ScreenshotControl() = default;

}  // namespace zuna
