/*
 * Answers the page's screenshot methods. Each checks "enable_screenshots" in the props as they are
 * now, waits out the requested delays as coroutine sleeps, and grabs the window to PNG. A guarded
 * pointer to the root item is checked after every wait, since the page may be gone when the
 * coroutine resumes. Nil is the answer when captures are off.
 */
#include "page_captures.h"

#include <QCoroTimer>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/build_owner.h"
#include "controls/core/element.h"
#include "controls/core/method_listener.h"
#include "controls/page/page_props.h"
#include "controls/paint/png_bytes.h"
#include "current_props.h"
#include "utils/parsers/durations.h"

namespace zuna {
namespace {
// Highest pixel_ratio honoured: a ratio of 10 scales as 4.
constexpr double kMaxPixelRatio = 4;
}  // namespace

PageCaptures::PageCaptures(Element& page, QQuickItem& root) : page_(page), root_(root) {}

bool PageCaptures::enabled() const {
    // Read now rather than from the last build, so a toggle the program has just sent counts.
    return currentProps<PageProps>(*page_.control(), page_.context()).enableScreenshots;
}

QCoro::Task<Value> PageCaptures::takeScreenshot(Value args) {
    if (!enabled()) co_return Value();
    const auto wait = parseWait(argument(args, "delay"), Duration{20'000}, "delay");
    const QPointer<QQuickItem> alive = &root_;
    co_await QCoro::sleepFor(wait);
    // The page went during the wait: nil instead of a grab.
    if (!alive) co_return Value();
    co_return capturePng(args);
}

QCoro::Task<Value> PageCaptures::takeAnimation(Value args) {
    if (!enabled()) co_return Value();
    const Value& delays = argument(args, "frame_delays_ms");
    const List none;
    // Anything but a list gives no waits, and so an empty list of frames.
    const List& list = delays.isList() ? delays.list() : none;
    std::vector<std::chrono::milliseconds> waits;
    // Every delay is parsed before the first sleep.
    for (const Value& delay : list)
        waits.push_back(parseWait(delay, Duration{}, "frame_delays_ms"));
    const QPointer<QQuickItem> alive = &root_;
    List frames;
    for (const auto wait : waits) {
        // Each delay counts from the previous frame, not from the call.
        co_await QCoro::sleepFor(wait);
        if (!alive) break;
        Value frame = capturePng(args);
        // The frames captured so far are still returned.
        if (frame.isNil()) break;
        frames.push_back(std::move(frame));
    }
    co_return Value(std::move(frames));
}

// The window as PNG at the "pixel_ratio" of the arguments (the display's when
// absent); nil when the page is not on screen or the frame cannot be had.
Value PageCaptures::capturePng(const Value& args) {
    QQuickWindow* window = root_.window();
    // A hidden or unmapped window gives nil rather than a blank frame.
    if (!window || !window->isExposed()) return Value();
    page_.context().owner->flush();
    QImage image = window->grabWindow();
    if (image.isNull()) return Value();
    const Value& ratio = argument(args, "pixel_ratio");
    if (ratio.isNumber() && ratio.asNumber() > 0) {
        // Capped so that an absurd ratio cannot ask for a frame beyond any memory.
        const double scale = std::min(ratio.asNumber(), kMaxPixelRatio);
        // Scaled from the logical size, not the grabbed one: an 800x600 window at ratio 2 gives
        // 1600x1200 whatever the display's ratio.
        const QSize logical = window->size();
        image = image.scaled(QSize(int(logical.width() * scale), int(logical.height() * scale)),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pngBytes(std::move(image));
}

}  // namespace zuna
