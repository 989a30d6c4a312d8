/*
 * Puts a boot screen, inside a layer that swallows pointer input, above the application and takes
 * it away once the boot status reports ready. The constructor builds the shell, resolves the
 * screen through the extensions and subscribes to the status. onStatus runs on each status change
 * and once at construction. It either removes everything at once, or disables the shell and fades
 * its opacity before calling remove().
 */
#include "startup/boot_overlay.h"

#include <QPropertyAnimation>
#include <QQuickItem>
#include <QTimer>

#include "controls/boot/resolve_boot_screen.h"
#include "startup/boot_status.h"
#include "utils/debug_log.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {

// Covers the application and takes every pointer event while enabled; a
// disabled shell lets them reach the application underneath.
class OverlayShell final : public QQuickItem {
public:
    // Accepting all buttons, hover and touch makes the shell the receiver of pointer input
    // wherever it covers the application.
    OverlayShell() {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptHoverEvents(true);
        setAcceptTouchEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

}  // namespace

BootOverlay::BootOverlay(std::vector<std::shared_ptr<ZunaExtension>> extensions, Map options,
                         std::shared_ptr<BootStatusObservable> status, QQmlEngine& engine, QQuickItem* parent,
                         std::shared_ptr<WindowManager> window, PlatformLook look)
    : status_(std::move(status)), options_(std::move(options)), shell_(std::make_unique<OverlayShell>()) {
    shell_->setParentItem(parent);
    shell_->setZ(1000);  // over the application
    keepFilling(shell_.get(), parent);
    // The overlay always asks for the product's screen.
    screen_ = resolveBootScreen(extensions, BootScreenRequest{"kovira", options_, status_, &engine, look, std::move(window)});
    screen_->fillParent(shell_.get());
    shown_.start();
    // The listener captures this; the destructor's unlisten is what stops it from being called
    // after the overlay is gone.
    listener_ = status_->listen([this] { onStatus(); });
    // Called once directly, so a status that is already ready at construction is handled too.
    onStatus();
}

BootOverlay::~BootOverlay() {
    status_->unlisten(listener_);
    fade_.reset();
    screen_.reset();
}

void BootOverlay::onStatus() {
    // hiding_ makes the reaction one-shot: status changes after the first ready one are ignored.
    if (hiding_ || !status_->value().ready) return;
    hiding_ = true;
    debugLog("Boot overlay: ready after " + std::to_string(shown_.elapsed()) + " ms");
    const Value* value = options_.find("fade_out_duration");
    // A missing option counts as 0. For example, 300 gives a 300 ms fade from opacity 1 to 0
    // followed by removal, while 0 or a negative value removes the overlay immediately.
    const int64_t duration = value ? parseInt(*value, 0) : 0;
    if (duration <= 0) {
        remove();
        return;
    }
    // Disabling the shell during the fade lets pointer input reach the application below.
    shell_->setEnabled(false);
    fade_ = std::make_unique<QPropertyAnimation>(shell_.get(), "opacity");
    fade_->setDuration(int(duration));
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    // The animation must not be destroyed inside its own signal.
    connect(fade_.get(), &QPropertyAnimation::finished, this, [this] { QTimer::singleShot(0, this, [this] { remove(); }); });
    fade_->start();
}

void BootOverlay::remove() {
    // removed_ makes repeated calls harmless; afterwards item() returns null.
    if (removed_) return;
    removed_ = true;
    // The animation is released before the screen and the shell it animates.
    fade_.reset();
    screen_.reset();
    shell_.reset();
}

}  // namespace zuna
