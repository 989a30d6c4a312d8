#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWindow>

#include "services/window_manager.h"
#include "utils/listener_list.h"

namespace zuna {

// The window-management plug-in over a Qt window (the QQuickWindow that the
// engine draws into). Size, position, limits, opacity, title, colour, icon,
// states (minimised, maximised, full screen), stacking, frame and window
// buttons, shadow, input transparency, close prevention, system move and
// resize go to QWindow. Aspect ratio is kept by correcting the height after
// each resize. The task-bar badge and progress go to the desktop's launcher
// entry over D-Bus where there is one. Movability, skip-task-bar, blur and
// the title bar's brightness have no Qt or freedesktop counterpart: they are
// logged no-ops whose reads answer the value last set.
// Qt's largest window size: no upper limit.
inline constexpr int kNoWindowSizeLimit = (1 << 24) - 1;

class QtWindowManager final : public QObject, public WindowManager {
    Q_OBJECT
public:
    explicit QtWindowManager(QWindow* window);
    ~QtWindowManager() override;

    QWindow* window() const { return window_; }

    QCoro::Task<void> ensureInitialized() override;
    QCoro::Task<void> waitUntilReadyToShow() override;
    ListenerId addListener(Listener listener) override;
    void removeListener(ListenerId id) override;

    double width() const override;
    double height() const override;
    double left() const override;
    double top() const override;
    bool isMaximized() const override;
    bool isMinimized() const override;
    bool isFullScreen() const override;
    bool isAlwaysOnTop() const override;
    bool isFocused() const override;
    bool isVisible() const override;
    double opacity() const override;
    bool isMinimizable() const override { return minimizable_; }
    bool isMaximizable() const override { return maximizable_; }
    bool isResizable() const override { return resizable_; }
    bool isPreventClose() const override { return preventClose_; }
    bool isSkipTaskbar() const override { return skipTaskbar_; }
    bool hasShadow() const override;

    QCoro::Task<void> setSize(double width, double height, bool animate) override;
    QCoro::Task<void> setPosition(double left, double top, bool animate) override;
    QCoro::Task<void> setMinimumSize(double width, double height) override;
    QCoro::Task<void> setMaximumSize(double width, double height) override;
    QCoro::Task<void> setAlignment(Alignment alignment, bool animate) override;
    QCoro::Task<void> center() override;
    QCoro::Task<void> setAspectRatio(double ratio) override;

    QCoro::Task<void> setTitle(const std::string& title) override;
    QCoro::Task<void> setBackgroundColor(Color color) override;
    QCoro::Task<void> setOpacity(double opacity) override;
    QCoro::Task<void> setBrightness(const std::string& brightness) override;
    QCoro::Task<void> setHasShadow(bool shadow) override;
    QCoro::Task<void> setTitleBarStyle(bool hidden, bool buttonsVisible) override;
    QCoro::Task<void> setAsFrameless() override;
    QCoro::Task<void> setIcon(const std::string& path) override;
    QCoro::Task<void> setBadgeLabel(const std::string& label) override;
    QCoro::Task<void> setProgressBar(double progress) override;

    QCoro::Task<void> setMinimizable(bool value) override;
    QCoro::Task<void> setMaximizable(bool value) override;
    QCoro::Task<void> setResizable(bool value) override;
    QCoro::Task<void> setMovable(bool value) override;
    QCoro::Task<void> setPreventClose(bool value) override;
    QCoro::Task<void> setAlwaysOnTop(bool value) override;
    QCoro::Task<void> setAlwaysOnBottom(bool value) override;
    QCoro::Task<void> setSkipTaskbar(bool value) override;
    QCoro::Task<void> setIgnoreMouseEvents(bool value) override;
    QCoro::Task<void> setFullScreen(bool value) override;

    QCoro::Task<void> show() override;
    QCoro::Task<void> hide() override;
    QCoro::Task<void> focus() override;
    QCoro::Task<void> blur() override;
    QCoro::Task<void> minimize() override;
    QCoro::Task<void> restore() override;
    QCoro::Task<void> maximize() override;
    QCoro::Task<void> unmaximize() override;
    QCoro::Task<void> close() override;

    QCoro::Task<void> startDragging() override;
    QCoro::Task<void> startResizing(WindowEdge edge) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void emitEvent(const std::string& name);
    void onStatesChanged();
    void onResized();
    void applyButtonFlags();
    void applyLimits();
    void updateLauncherEntry();
    void setStates(Qt::WindowStates states);

    QPointer<QWindow> window_;
    ListenerList<const std::string&> listeners_;
    Qt::WindowStates lastStates_;
    QTimer moved_;
    QTimer resized_;
    // What the platform cannot tell back.
    bool minimizable_ = true;
    bool maximizable_ = true;
    bool buttonsVisible_ = true;
    bool resizable_ = true;
    bool movable_ = true;
    bool preventClose_ = false;
    bool skipTaskbar_ = false;
    double aspectRatio_ = 0;
    bool correcting_ = false;
    // The limits asked for; a window that is not resizable is held at its size.
    QSize minimum_{0, 0};
    QSize maximum_{kNoWindowSizeLimit, kNoWindowSizeLimit};
    std::string badge_;
    double progress_ = -1;
};

}  // namespace zuna
