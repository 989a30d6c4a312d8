/*
 * Implements WindowManager in memory for tests. Each setter writes the public fields that the
 * getters read back, then passes its call, formatted like "setSize(500, 600)", to act, which
 * appends it to calls. When hold is positive, act suspends for that long after recording, so a
 * caller awaiting the setter stays inside it while further changes arrive. Setters with no
 * matching field, such as setTitle or setMinimumSize, only record their call. Listeners hear
 * events only when a test calls emitEvent, because no method of the class fires an event by
 * itself.
 */
#pragma once

#include <QCoroTimer>
#include <chrono>
#include <string>
#include <vector>

#include "services/desktop_window.h"
#include "services/window_manager.h"
#include "utils/listener_list.h"

namespace zuna::test {

// A stand-in for the window-management plug-in: it records every action
// ("setSize(500, 600)") and keeps the state those actions imply, for what a
// desktop without a window manager cannot show. Actions can be held for a
// while, as a slow platform would, to run a property pass across changes.
class FakeWindowManager final : public WindowManager {
public:
    // Entries appear in the order the setters were entered. Tests compare the whole vector and
    // clear it to start from nothing.
    std::vector<std::string> calls;
    // Zero, the default, makes act return without suspending, so a setter finishes within the same
    // call.
    std::chrono::milliseconds hold{0};

    // The starting state is an 800x600 window at (0, 0) with full opacity. Tests may assign these
    // fields directly to change what the getters report without recording a call.
    double w = 800, h = 600, x = 0, y = 0, alpha = 1;
    bool maximized = false, minimized = false, fullScreen = false, onTop = false, focused = true,
         visible = true, minimizable = true, maximizable = true, resizable = true,
         preventClose = false, skipTaskbar = false, shadow = true;

    // Tells the listeners, as the platform does.
    void emitEvent(const std::string& name) { listeners_.notify(name); }

    // Completes at once and records nothing, unlike waitUntilReadyToShow below.
    QCoro::Task<void> ensureInitialized() override { co_return; }
    QCoro::Task<void> waitUntilReadyToShow() override { co_await act("waitUntilReadyToShow()"); }
    ListenerId addListener(Listener listener) override {
        return listeners_.add(std::move(listener));
    }
    void removeListener(ListenerId id) override { listeners_.remove(id); }

    double width() const override { return w; }
    double height() const override { return h; }
    double left() const override { return x; }
    double top() const override { return y; }
    bool isMaximized() const override { return maximized; }
    bool isMinimized() const override { return minimized; }
    bool isFullScreen() const override { return fullScreen; }
    bool isAlwaysOnTop() const override { return onTop; }
    bool isFocused() const override { return focused; }
    bool isVisible() const override { return visible; }
    double opacity() const override { return alpha; }
    bool isMinimizable() const override { return minimizable; }
    bool isMaximizable() const override { return maximizable; }
    bool isResizable() const override { return resizable; }
    bool isPreventClose() const override { return preventClose; }
    bool isSkipTaskbar() const override { return skipTaskbar; }
    bool hasShadow() const override { return shadow; }

    // The bool argument is ignored. The fields change before the call is recorded and before any
    // hold, so a getter read during the hold already returns the new size.
    QCoro::Task<void> setSize(double width, double height, bool) override {
        w = width, h = height;
        co_await act("setSize(" + n(width) + ", " + n(height) + ")");
    }
    QCoro::Task<void> setPosition(double left, double top, bool) override {
        x = left, y = top;
        co_await act("setPosition(" + n(left) + ", " + n(top) + ")");
    }
    QCoro::Task<void> setMinimumSize(double width, double height) override {
        co_await act("setMinimumSize(" + n(width) + ", " + n(height) + ")");
    }
    QCoro::Task<void> setMaximumSize(double width, double height) override {
        co_await act("setMaximumSize(" + n(width) + ", " + n(height) + ")");
    }
    // Records only the alignment's x and y.
    QCoro::Task<void> setAlignment(Alignment a, bool) override {
        co_await act("setAlignment(" + n(a.x) + ", " + n(a.y) + ")");
    }
    QCoro::Task<void> center() override { co_await act("center()"); }
    QCoro::Task<void> setAspectRatio(double ratio) override {
        co_await act("setAspectRatio(" + n(ratio) + ")");
    }

    QCoro::Task<void> setTitle(const std::string& title) override {
        co_await act("setTitle(" + title + ")");
    }
    // Records the call without the colour.
    QCoro::Task<void> setBackgroundColor(Color) override { co_await act("setBackgroundColor()"); }
    QCoro::Task<void> setOpacity(double value) override {
        alpha = value;
        co_await act("setOpacity(" + n(value) + ")");
    }
    QCoro::Task<void> setBrightness(const std::string& b) override {
        co_await act("setBrightness(" + b + ")");
    }
    QCoro::Task<void> setHasShadow(bool value) override {
        shadow = value;
        co_await act("setHasShadow(" + b(value) + ")");
    }
    QCoro::Task<void> setTitleBarStyle(bool hidden, bool buttons) override {
        co_await act("setTitleBarStyle(" + b(hidden) + ", " + b(buttons) + ")");
    }
    QCoro::Task<void> setAsFrameless() override { co_await act("setAsFrameless()"); }
    QCoro::Task<void> setIcon(const std::string& path) override {
        co_await act("setIcon(" + path + ")");
    }
    QCoro::Task<void> setBadgeLabel(const std::string& l) override {
        co_await act("setBadgeLabel(" + l + ")");
    }
    QCoro::Task<void> setProgressBar(double p) override {
        co_await act("setProgressBar(" + n(p) + ")");
    }

    QCoro::Task<void> setMinimizable(bool v) override {
        minimizable = v;
        co_await act("setMinimizable(" + b(v) + ")");
    }
    QCoro::Task<void> setMaximizable(bool v) override {
        maximizable = v;
        co_await act("setMaximizable(" + b(v) + ")");
    }
    QCoro::Task<void> setResizable(bool v) override {
        resizable = v;
        co_await act("setResizable(" + b(v) + ")");
    }
    QCoro::Task<void> setMovable(bool v) override { co_await act("setMovable(" + b(v) + ")"); }
    QCoro::Task<void> setPreventClose(bool v) override {
        preventClose = v;
        co_await act("setPreventClose(" + b(v) + ")");
    }
    QCoro::Task<void> setAlwaysOnTop(bool v) override {
        onTop = v;
        co_await act("setAlwaysOnTop(" + b(v) + ")");
    }
    QCoro::Task<void> setAlwaysOnBottom(bool v) override {
        co_await act("setAlwaysOnBottom(" + b(v) + ")");
    }
    QCoro::Task<void> setSkipTaskbar(bool v) override {
        skipTaskbar = v;
        co_await act("setSkipTaskbar(" + b(v) + ")");
    }
    QCoro::Task<void> setIgnoreMouseEvents(bool v) override {
        co_await act("setIgnoreMouseEvents(" + b(v) + ")");
    }
    QCoro::Task<void> setFullScreen(bool v) override {
        fullScreen = v;
        co_await act("setFullScreen(" + b(v) + ")");
    }

    QCoro::Task<void> show() override {
        visible = true;
        co_await act("show()");
    }
    QCoro::Task<void> hide() override {
        visible = false;
        co_await act("hide()");
    }
    QCoro::Task<void> focus() override {
        focused = true;
        co_await act("focus()");
    }
    QCoro::Task<void> blur() override {
        focused = false;
        co_await act("blur()");
    }
    QCoro::Task<void> minimize() override {
        minimized = true;
        co_await act("minimize()");
    }
    QCoro::Task<void> restore() override {
        minimized = false;
        co_await act("restore()");
    }
    // Also clears minimized, so after this call isMinimized reports false.
    QCoro::Task<void> maximize() override {
        maximized = true;
        minimized = false;
        co_await act("maximize()");
    }
    QCoro::Task<void> unmaximize() override {
        maximized = false;
        co_await act("unmaximize()");
    }
    // Records only: the visible flag and every other field stay as they were.
    QCoro::Task<void> close() override { co_await act("close()"); }
    QCoro::Task<void> startDragging() override { co_await act("startDragging()"); }
    QCoro::Task<void> startResizing(WindowEdge edge) override {
        co_await act(std::string("startResizing(") + windowEdgeName(edge) + ")");
    }

private:
    // Records first and only then sleeps, so calls holds the entry as soon as the setter starts,
    // even while hold keeps the setter suspended.
    QCoro::Task<void> act(std::string call) {
        calls.push_back(std::move(call));
        if (hold.count() > 0) co_await QCoro::sleepFor(hold);
    }
    // std::to_string writes six decimals, so trailing zeros and then a bare point are removed. For
    // example 0.5 gives "0.500000" and then "0.5", and 500 gives "500.000000", then "500.", then
    // "500".
    static std::string n(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    static std::string b(bool v) { return v ? "true" : "false"; }

    // Filled by addListener. Only emitEvent notifies these listeners.
    ListenerList<const std::string&> listeners_;
};

}  // namespace zuna::test
