/*
 * Adapts a QWindow to the WindowManager interface: reads go straight to the window, and setters
 * apply Qt flags, states, sizes and positions. The window is held through a QPointer, so once it
 * is destroyed each method returns early or answers a default. Qt signals and a close-event filter
 * feed emitEvent, which sends a named event to every listener; a "move" or "resize" is followed by
 * one "moved" or "resized" once 100 ms pass without another. Settings Qt cannot read back are kept
 * in fields and reapplied together by applyButtonFlags, applyLimits and updateLauncherEntry.
 */
#include "services/qt_window_manager.h"

#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QVariantMap>
#include <cmath>
#include <limits>

#include "utils/debug_log.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {

// Quiet time after the last move or resize before "moved" / "resized".
constexpr int kSettleMs = 100;

// Converts a logical value to whole pixels through roundedInt, passing the full int range as its
// bounds.
int pixels(double logical) {
    return roundedInt(logical, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Unsupported features only log, so callers never get an error for them.
void unsupported(const char* what) {
    debugLog(std::string("Window: ") + what + " is not supported on this platform");
}

// Maps an edge to the Qt edge set that startSystemResize takes; a corner is the union of two
// edges, e.g. topLeft is TopEdge | LeftEdge, and an unlisted value gives the empty set.
Qt::Edges qtEdges(WindowEdge edge) {
    switch (edge) {
        case WindowEdge::top:
            return Qt::TopEdge;
        case WindowEdge::left:
            return Qt::LeftEdge;
        case WindowEdge::right:
            return Qt::RightEdge;
        case WindowEdge::bottom:
            return Qt::BottomEdge;
        case WindowEdge::topLeft:
            return Qt::TopEdge | Qt::LeftEdge;
        case WindowEdge::bottomLeft:
            return Qt::BottomEdge | Qt::LeftEdge;
        case WindowEdge::topRight:
            return Qt::TopEdge | Qt::RightEdge;
        case WindowEdge::bottomRight:
            return Qt::BottomEdge | Qt::RightEdge;
    }
    return {};
}

}  // namespace

QtWindowManager::QtWindowManager(QWindow* window) : window_(window) {
    // Each move or resize restarts a single-shot timer, which debounces them: a drag of many steps
    // gives many "move" events but only one "moved", 100 ms after the last.
    moved_.setSingleShot(true);
    moved_.setInterval(kSettleMs);
    resized_.setSingleShot(true);
    resized_.setInterval(kSettleMs);
    connect(&moved_, &QTimer::timeout, this, [this] { emitEvent("moved"); });
    connect(&resized_, &QTimer::timeout, this, [this] { emitEvent("resized"); });
    if (!window) return;
    // The initial states seed the comparison in onStatesChanged, and the initial limits are what
    // applyLimits restores when the window becomes resizable again.
    lastStates_ = window->windowStates();
    minimum_ = window->minimumSize();
    maximum_ = window->maximumSize();
    // The filter lets eventFilter see the window's close event and veto it.
    window->installEventFilter(this);
    connect(window, &QWindow::activeChanged, this,
            [this] { emitEvent(window_->isActive() ? "focus" : "blur"); });
    connect(window, &QWindow::windowStateChanged, this, [this] { onStatesChanged(); });
    connect(window, &QWindow::visibleChanged, this,
            [this](bool visible) { emitEvent(visible ? "show" : "hide"); });
    // x and y change separately, so a diagonal move emits "move" twice and restarts the timer
    // twice, but still ends in one "moved".
    auto moved = [this] {
        emitEvent("move");
        moved_.start();
    };
    connect(window, &QWindow::xChanged, this, moved);
    connect(window, &QWindow::yChanged, this, moved);
    connect(window, &QWindow::widthChanged, this, [this] { onResized(); });
    connect(window, &QWindow::heightChanged, this, [this] { onResized(); });
}

QtWindowManager::~QtWindowManager() {
    // QPointer is null once the window is destroyed, so the filter is removed only from a window
    // that still exists.
    if (window_) window_->removeEventFilter(this);
}

QCoro::Task<void> QtWindowManager::ensureInitialized() {
    co_return;
}

QCoro::Task<void> QtWindowManager::waitUntilReadyToShow() {
    // Ready once its platform window exists; creating it shows nothing.
    if (window_ && !window_->handle()) window_->create();
    co_return;
}

WindowManager::ListenerId QtWindowManager::addListener(Listener listener) {
    return listeners_.add(std::move(listener));
}

void QtWindowManager::removeListener(ListenerId id) {
    listeners_.remove(id);
}

void QtWindowManager::emitEvent(const std::string& name) {
    listeners_.notify(name);
}

// ---- events ----

bool QtWindowManager::eventFilter(QObject* watched, QEvent* event) {
    // Every close attempt is reported as "close"; with preventClose_ set, the event is ignored and
    // consumed so the window stays open, otherwise Qt goes on closing it.
    if (watched == window_ && event->type() == QEvent::Close) {
        emitEvent("close");
        if (preventClose_) {
            event->ignore();
            return true;
        }
    }
    return false;
}

void QtWindowManager::onStatesChanged() {
    if (!window_) return;
    // The new states are stored before any event is emitted, so a listener that changes the state
    // again is compared with the current value.
    const Qt::WindowStates now = window_->windowStates();
    const Qt::WindowStates was = lastStates_;
    lastStates_ = now;
    // A state counts only when its presence differs; e.g. going from maximized to maximized plus
    // full screen emits only "enter-full-screen".
    auto toggled = [&](Qt::WindowState s) { return bool(now & s) != bool(was & s); };
    if (toggled(Qt::WindowFullScreen))
        emitEvent(now & Qt::WindowFullScreen ? "enter-full-screen" : "leave-full-screen");
    if (toggled(Qt::WindowMaximized))
        emitEvent(now & Qt::WindowMaximized ? "maximize" : "unmaximize");
    if (toggled(Qt::WindowMinimized)) emitEvent(now & Qt::WindowMinimized ? "minimize" : "restore");
}

void QtWindowManager::onResized() {
    if (!window_) return;
    // correcting_ stops the nested onResized that the correcting resize triggers through
    // widthChanged or heightChanged. Maximized and full-screen windows keep the size the desktop
    // gives them.
    if (aspectRatio_ > 0 && !correcting_ &&
        !(window_->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The width leads; the height follows the ratio.
        const int height = pixels(window_->width() / aspectRatio_);
        if (height != window_->height()) {
            correcting_ = true;
            window_->resize(window_->width(), height);
            correcting_ = false;
        }
    }
    // Emitted on every call, including the nested one caused by a correction, so one correction
    // can give two "resize" events; the timer still yields one "resized".
    emitEvent("resize");
    resized_.start();
}

// ---- reads ----

double QtWindowManager::width() const {
    // With no window, the reads answer neutral values: 0 for geometry, false for states and 1 for
    // opacity.
    return window_ ? window_->width() : 0;
}
double QtWindowManager::height() const {
    return window_ ? window_->height() : 0;
}
double QtWindowManager::left() const {
    // left and top are the frame's position, the same position that setPosition and setAlignment
    // move.
    return window_ ? window_->framePosition().x() : 0;
}
double QtWindowManager::top() const {
    return window_ ? window_->framePosition().y() : 0;
}
bool QtWindowManager::isMaximized() const {
    return window_ && (window_->windowStates() & Qt::WindowMaximized);
}
bool QtWindowManager::isMinimized() const {
    return window_ && (window_->windowStates() & Qt::WindowMinimized);
}
bool QtWindowManager::isFullScreen() const {
    return window_ && (window_->windowStates() & Qt::WindowFullScreen);
}
bool QtWindowManager::isAlwaysOnTop() const {
    return window_ && (window_->flags() & Qt::WindowStaysOnTopHint);
}
bool QtWindowManager::isFocused() const {
    return window_ && window_->isActive();
}
bool QtWindowManager::isVisible() const {
    return window_ && window_->isVisible();
}
double QtWindowManager::opacity() const {
    return window_ ? window_->opacity() : 1;
}
bool QtWindowManager::hasShadow() const {
    return window_ && !(window_->flags() & Qt::NoDropShadowWindowHint);
}

// ---- geometry ----

QCoro::Task<void> QtWindowManager::setSize(double width, double height, bool) {
    // Animation is the platform's business; Qt resizes at once.
    if (!window_) co_return;
    const QSize size(pixels(width), pixels(height));
    if (!resizable_) {
        // A window held at its size is held at the new one, before the
        // desktop would refuse the resize.
        window_->setMinimumSize(size);
        window_->setMaximumSize(size);
    }
    window_->resize(size);
}

QCoro::Task<void> QtWindowManager::setPosition(double left, double top, bool) {
    if (window_) window_->setFramePosition(QPoint(pixels(left), pixels(top)));
    co_return;
}

QCoro::Task<void> QtWindowManager::setMinimumSize(double width, double height) {
    // Negative minimums are raised to 0; e.g. (-10, 300) becomes 0x300.
    minimum_ = QSize(pixels(std::max(0.0, width)), pixels(std::max(0.0, height)));
    applyLimits();
    co_return;
}

QCoro::Task<void> QtWindowManager::setMaximumSize(double width, double height) {
    // A negative maximum on either axis means no limit on that axis.
    maximum_ = QSize(width < 0 ? kNoWindowSizeLimit : pixels(width),
                     height < 0 ? kNoWindowSizeLimit : pixels(height));
    applyLimits();
    co_return;
}

void QtWindowManager::applyLimits() {
    if (!window_) return;
    // When the window is not resizable, both limits are pinned to its current size, while minimum_
    // and maximum_ keep the requested limits until resizable is set again.
    if (resizable_) {
        window_->setMinimumSize(minimum_);
        window_->setMaximumSize(maximum_);
    } else {
        window_->setMinimumSize(window_->size());
        window_->setMaximumSize(window_->size());
    }
}

QCoro::Task<void> QtWindowManager::setAlignment(Alignment alignment, bool) {
    if (!window_) co_return;
    QScreen* screen = window_->screen();
    if (!screen) co_return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    // An alignment of -1 puts the frame at the start of the available area, 0 in the middle and 1
    // at the end; e.g. an area 1920 wide starting at 0 with an 800-wide frame and x = 0.5 gives
    // 1120 × 1.5 / 2 = 840.
    const double x = area.x() + (area.width() - frame.width()) * (alignment.x + 1) / 2;
    const double y = area.y() + (area.height() - frame.height()) * (alignment.y + 1) / 2;
    window_->setFramePosition(QPoint(pixels(x), pixels(y)));
}

QCoro::Task<void> QtWindowManager::center() {
    co_await setAlignment(Alignment::center(), false);
}

QCoro::Task<void> QtWindowManager::setAspectRatio(double ratio) {
    // Zero or a negative ratio turns the ratio off; a positive ratio corrects the current size at
    // once through onResized.
    aspectRatio_ = ratio > 0 ? ratio : 0;
    if (aspectRatio_ > 0) onResized();
    co_return;
}

// ---- looks ----

QCoro::Task<void> QtWindowManager::setTitle(const std::string& title) {
    if (window_) window_->setTitle(QString::fromStdString(title));
    co_return;
}

QCoro::Task<void> QtWindowManager::setBackgroundColor(Color color) {
    // Only a QQuickWindow takes a background colour; any other window ignores it.
    if (auto* quick = qobject_cast<QQuickWindow*>(window_.data()))
        quick->setColor(QColor::fromRgba(color.toArgb()));
    co_return;
}

QCoro::Task<void> QtWindowManager::setOpacity(double opacity) {
    if (window_) window_->setOpacity(opacity);
    co_return;
}

QCoro::Task<void> QtWindowManager::setBrightness(const std::string&) {
    unsupported("the title bar's brightness");
    co_return;
}

QCoro::Task<void> QtWindowManager::setHasShadow(bool shadow) {
    // A shadow is the absence of NoDropShadowWindowHint, which hasShadow reads back.
    if (window_) window_->setFlag(Qt::NoDropShadowWindowHint, !shadow);
    co_return;
}

QCoro::Task<void> QtWindowManager::setTitleBarStyle(bool hidden, bool buttonsVisible) {
    if (!window_) co_return;
    // Without a title bar the desktop draws no frame at all.
    window_->setFlag(Qt::FramelessWindowHint, hidden);
    // Stored so that later changes to minimizable or maximizable keep the buttons hidden or shown.
    buttonsVisible_ = buttonsVisible;
    applyButtonFlags();
}

QCoro::Task<void> QtWindowManager::setAsFrameless() {
    if (window_) window_->setFlag(Qt::FramelessWindowHint, true);
    co_return;
}

QCoro::Task<void> QtWindowManager::setIcon(const std::string& path) {
    if (window_) window_->setIcon(QIcon(QString::fromStdString(path)));
    co_return;
}

QCoro::Task<void> QtWindowManager::setBadgeLabel(const std::string& label) {
    badge_ = label;
    updateLauncherEntry();
    co_return;
}

QCoro::Task<void> QtWindowManager::setProgressBar(double progress) {
    progress_ = progress;
    updateLauncherEntry();
    co_return;
}

void QtWindowManager::updateLauncherEntry() {
    // The launcher entry of the freedesktop docks (Plasma, Dash to Dock, …):
    // a count and a progress bar on the application's icon.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        unsupported("a task-bar badge or progress without a session bus");
        return;
    }
    // A badge that parses as an integer becomes the count; any other text, including an empty
    // badge, hides the count, e.g. "7" shows 7 and "new" shows none.
    bool isCount = false;
    const qlonglong count = QString::fromStdString(badge_).toLongLong(&isCount);
    if (!badge_.empty() && !isCount)
        debugLog("Window: the launcher shows numeric badges only: " + badge_);
    // The entry names the application's desktop file, falling back to the lower-cased application
    // name.
    QString desktopFile = QGuiApplication::desktopFileName();
    if (desktopFile.isEmpty()) desktopFile = QGuiApplication::applicationName().toLower();
    QVariantMap properties{
        {QStringLiteral("count"), isCount ? count : 0},
        {QStringLiteral("count-visible"), isCount},
        {QStringLiteral("progress"), progress_ < 0 ? 0.0 : std::min(progress_, 1.0)},
        {QStringLiteral("progress-visible"), progress_ >= 0}};
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/com/kovira/LauncherEntry"),
        QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    signal << QStringLiteral("application://%1.desktop").arg(desktopFile) << properties;
    bus.send(signal);
}

// ---- behaviour ----

void QtWindowManager::applyButtonFlags() {
    if (!window_) return;
    // Every button-related hint is cleared first, so the flags are rebuilt from the three fields
    // alone.
    constexpr Qt::WindowFlags buttons = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    Qt::WindowFlags flags = window_->flags() & ~buttons;
    // When every button is wanted, the desktop's default set is left in place; when buttons are
    // hidden, the window keeps a title with no buttons.
    if (!(minimizable_ && maximizable_ && buttonsVisible_)) {
        // Naming the buttons one wants replaces the desktop's default set.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (buttonsVisible_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (minimizable_) flags |= Qt::WindowMinimizeButtonHint;
            if (maximizable_) flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    window_->setFlags(flags);
}

QCoro::Task<void> QtWindowManager::setMinimizable(bool value) {
    minimizable_ = value;
    applyButtonFlags();
    co_return;
}

QCoro::Task<void> QtWindowManager::setMaximizable(bool value) {
    maximizable_ = value;
    applyButtonFlags();
    co_return;
}

QCoro::Task<void> QtWindowManager::setResizable(bool value) {
    resizable_ = value;
    applyLimits();
    co_return;
}

QCoro::Task<void> QtWindowManager::setMovable(bool value) {
    movable_ = value;
    // The value is only stored; the window's movability does not change.
    unsupported("an unmovable window");
    co_return;
}

QCoro::Task<void> QtWindowManager::setPreventClose(bool value) {
    preventClose_ = value;
    co_return;
}

QCoro::Task<void> QtWindowManager::setAlwaysOnTop(bool value) {
    if (!window_) co_return;
    // The top and bottom stacking hints exclude each other: turning one on clears the other, and
    // turning one off leaves the other as it is.
    if (value) window_->setFlag(Qt::WindowStaysOnBottomHint, false);
    window_->setFlag(Qt::WindowStaysOnTopHint, value);
}

QCoro::Task<void> QtWindowManager::setAlwaysOnBottom(bool value) {
    if (!window_) co_return;
    if (value) window_->setFlag(Qt::WindowStaysOnTopHint, false);
    window_->setFlag(Qt::WindowStaysOnBottomHint, value);
}

QCoro::Task<void> QtWindowManager::setSkipTaskbar(bool value) {
    skipTaskbar_ = value;
    unsupported("leaving the task bar");
    co_return;
}

QCoro::Task<void> QtWindowManager::setIgnoreMouseEvents(bool value) {
    if (window_) window_->setFlag(Qt::WindowTransparentForInput, value);
    co_return;
}

QCoro::Task<void> QtWindowManager::setFullScreen(bool value) {
    if (!window_) co_return;
    const Qt::WindowStates states = window_->windowStates();
    // Only the full-screen bit changes, so a minimized or maximized state is kept.
    setStates(value ? (states | Qt::WindowFullScreen) : (states & ~Qt::WindowFullScreen));
}

// ---- state ----

void QtWindowManager::setStates(Qt::WindowStates states) {
    // A request equal to the current states returns without touching the window.
    if (!window_ || states == window_->windowStates()) return;
    window_->setWindowStates(states);
    // Qt tells only changes of the effective state: catch the rest.
    if (window_ && window_->windowStates() != lastStates_) onStatesChanged();
}

QCoro::Task<void> QtWindowManager::show() {
    if (!window_) co_return;
    window_->setVisible(true);
    // Raising brings the newly shown window above the other windows.
    window_->raise();
}

QCoro::Task<void> QtWindowManager::hide() {
    if (window_) window_->setVisible(false);
    co_return;
}

QCoro::Task<void> QtWindowManager::focus() {
    if (!window_) co_return;
    window_->raise();
    // requestActivate only asks for focus.
    window_->requestActivate();
}

QCoro::Task<void> QtWindowManager::blur() {
    unsupported("giving the focus away");
    co_return;
}

QCoro::Task<void> QtWindowManager::minimize() {
    if (window_) setStates(window_->windowStates() | Qt::WindowMinimized);
    co_return;
}

QCoro::Task<void> QtWindowManager::restore() {
    if (window_) setStates(window_->windowStates() & ~Qt::WindowMinimized);
    co_return;
}

QCoro::Task<void> QtWindowManager::maximize() {
    // Minimized is cleared in the same call, so a minimized window becomes maximized in one state
    // change.
    if (window_) setStates((window_->windowStates() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    co_return;
}

QCoro::Task<void> QtWindowManager::unmaximize() {
    if (window_) setStates(window_->windowStates() & ~Qt::WindowMaximized);
    co_return;
}

QCoro::Task<void> QtWindowManager::close() {
    if (window_) window_->close();
    co_return;
}

// ---- the pointer ----

QCoro::Task<void> QtWindowManager::startDragging() {
    // startSystemMove and startSystemResize return false where the platform cannot do the move or
    // resize, and that case is logged.
    if (window_ && !window_->startSystemMove()) unsupported("a window move by the system");
    co_return;
}

QCoro::Task<void> QtWindowManager::startResizing(WindowEdge edge) {
    if (window_ && !window_->startSystemResize(qtEdges(edge)))
        unsupported("a window resize by the system");
    co_return;
}

}  // namespace zuna
