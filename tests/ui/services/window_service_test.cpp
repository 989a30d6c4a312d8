// The window service against the real window (Xvfb) and, where a desktop
// without a window manager cannot show the effect, against a stand-in for the
// window-management plug-in.

#include <QGuiApplication>
#include <algorithm>
#include <functional>

#include "../ui_fixture.h"
#include "fake_window_manager.h"
#include "ui/method_call.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class WindowServiceTest : public UiFixture {
protected:
    void SetUp() override {
        // A closed test window must not end the test program.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        UiFixture::SetUp();
    }

    // Id 2 is the window control, the one the log lines name as WindowService(2).
    ControlPtr windowControl() const { return session().controlIndex().get(2); }
    // Reads the state from the Qt window itself, not from the control's properties.
    Qt::WindowStates states() const { return window->windowStates(); }

    // Lets the window service finish its passes.
    void idle() {
        settle();
        // Also gives the service 30 ms more of the event loop, for work that finishes after the
        // queued events have run.
        runFor(std::chrono::milliseconds(30));
    }

    int lines(std::string_view text) const {
        // Counts every log line that contains text anywhere. For example,
        // lines("startResizingWindow(") counts calls for all edges.
        return int(std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }

    LogCapture log;
};

TEST_F(WindowServiceTest, WidthAndHeightGiveTheWindowThatSize) {
    change(2, R"({"width": 640, "height": 480})");
    // Waits instead of checking at once because the window's resize arrives asynchronously.
    ASSERT_TRUE(runUntil([&] { return window->size() == QSize(640, 480); }))
        << window->width() << "x" << window->height();
    // The page follows: its next size report is the new size.
    EXPECT_TRUE(runUntil([&] {
        return page()->get<double>("width", 0) == 640 && page()->get<double>("height", 0) == 480;
    }));
}

TEST_F(WindowServiceTest, WidthAloneKeepsTheHeight) {
    // Passes false, so the height is removed from the control without that change being reported.
    windowControl()->update(Map{{"height", Value()}}, false);
    change(2, R"({"width": 500})");
    ASSERT_TRUE(runUntil([&] { return window->width() == 500; }));
    EXPECT_EQ(window->height(), 600);
    // The log shows the missing height as null, and the window keeps its height of 600.
    EXPECT_TRUE(log.hasLine("setWindowSize(500.0, null)"));
}

TEST_F(WindowServiceTest, MinimizedFalseWhileMaximizedDoesNotRestore) {
    change(2, R"({"maximized": true})");
    ASSERT_TRUE(runUntil([&] { return bool(states() & Qt::WindowMaximized); }));
    change(2, R"({"minimized": true})");
    ASSERT_TRUE(runUntil([&] { return bool(states() & Qt::WindowMinimized); }));
    change(2, R"({"minimized": false})");
    idle();
    // While the window is maximized, minimized false leaves the window minimized and no restore is
    // logged.
    EXPECT_TRUE(states() & Qt::WindowMinimized);
    EXPECT_FALSE(log.has("restoreWindow()"));

    // Not maximised: false restores.
    change(2, R"({"maximized": false, "minimized": true})");
    idle();
    change(2, R"({"minimized": false})");
    ASSERT_TRUE(runUntil([&] { return !(states() & Qt::WindowMinimized); }));
    EXPECT_TRUE(log.hasLine("restoreWindow()"));
    EXPECT_FALSE(states() & Qt::WindowMaximized);
}

TEST_F(WindowServiceTest, PropertiesReachTheQtWindow) {
    struct Case {
        const char* props;
        std::function<bool(QWindow&)> holds;
    };
    // The cases run in order on one window that is never reset, so later cases rely on earlier
    // ones. The "resizable": true case expects the 300x200 minimum and the 1000 maximum width from
    // earlier cases to come back after "resizable": false pinned both bounds to 700x500.
    const Case cases[] = {
        {R"({"opacity": 0.5})", [](QWindow& w) { return w.opacity() == 0.5; }},
        {R"({"min_width": 300, "min_height": 200})",
         [](QWindow& w) { return w.minimumSize() == QSize(300, 200); }},
        {R"({"max_width": 1000})",
         [](QWindow& w) {
             // A maximum width alone leaves the maximum height at kNoWindowSizeLimit.
             return w.maximumWidth() == 1000 && w.maximumHeight() == kNoWindowSizeLimit;
         }},
        {R"({"resizable": false, "width": 700, "height": 500})",
         [](QWindow& w) {
             return w.minimumSize() == QSize(700, 500) && w.maximumSize() == QSize(700, 500);
         }},
        {R"({"resizable": true})",
         [](QWindow& w) { return w.minimumSize() == QSize(300, 200) && w.maximumWidth() == 1000; }},
        {R"({"always_on_top": true})",
         [](QWindow& w) { return bool(w.flags() & Qt::WindowStaysOnTopHint); }},
        {R"({"ignore_mouse_events": true})",
         [](QWindow& w) { return bool(w.flags() & Qt::WindowTransparentForInput); }},
        {R"({"frameless": true})",
         [](QWindow& w) { return bool(w.flags() & Qt::FramelessWindowHint); }},
        {R"({"frameless": false})",
         [](QWindow& w) { return !(w.flags() & Qt::FramelessWindowHint); }},
        {R"({"maximizable": false})",
         [](QWindow& w) {
             // Not maximizable means a customised title bar that keeps the minimize button and has
             // no maximize button.
             return (w.flags() & Qt::CustomizeWindowHint) &&
                    (w.flags() & Qt::WindowMinimizeButtonHint) &&
                    !(w.flags() & Qt::WindowMaximizeButtonHint);
         }},
        {R"({"bgcolor": "#102030"})",
         [](QWindow& w) {
             // The cast is to QQuickWindow because the background colour is checked on that window
             // type.
             return static_cast<QQuickWindow&>(w).color() == QColor(0x10, 0x20, 0x30);
         }},
    };
    for (const Case& c : cases) {
        change(2, c.props);
        EXPECT_TRUE(runUntil([&] { return c.holds(*window); })) << c.props;
    }
}

TEST_F(WindowServiceTest, ThePageTitleIsTheWindowTitle) {
    page()->update(Map{{"title", "Till 3"}}, true);
    ASSERT_TRUE(runUntil([&] { return window->title() == QStringLiteral("Till 3"); }));
    EXPECT_TRUE(log.hasLine("setWindowTitle(Till 3)"));
}

TEST_F(WindowServiceTest, CloseWithPreventCloseIsReportedAndTheWindowStaysUntilDestroyed) {
    change(2, R"({"prevent_close": true, "on_event": true})");
    ASSERT_TRUE(runUntil([&] { return windowManager->isPreventClose(); }));

    window->close();  // the user's close button
    ASSERT_TRUE(runUntil([&] { return !sent->events("event").empty(); }));
    // A close from the user's close button is reported while prevent_close keeps the window open.
    EXPECT_EQ(sent->events("event").front(), lit(R"({"type": "close"})"));
    runFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(window->isVisible());

    // destroy closes the window even though prevent_close is set.
    EXPECT_TRUE(call(windowControl(), "destroy").isNil());
    ASSERT_TRUE(runUntil([&] { return !window->isVisible(); }));
    // The close of the destroy is reported too, and what follows comes from
    // the values last applied: the window is gone for the program.
    const auto events = sent->events("event");
    // At least two close events are expected: one from the close button and one from destroy.
    EXPECT_GE(std::count(events.begin(), events.end(), lit(R"({"type": "close"})")), 2);
    EXPECT_EQ(windowControl()->get<bool>("visible", true), false);
}

TEST_F(WindowServiceTest, CloseWithoutPreventionClosesAtOnce) {
    change(2, R"({"on_event": true})");
    EXPECT_TRUE(call(windowControl(), "close").isNil());
    ASSERT_TRUE(runUntil([&] { return !window->isVisible(); }));
    EXPECT_EQ(sent->events("event").front(), lit(R"({"type": "close"})"));
    // After the close, the control reports the window as no longer focused.
    EXPECT_EQ(windowControl()->get<bool>("focused", true), false);
}

TEST_F(WindowServiceTest, StartResizingTakesAnEdgeNameInAnyCase) {
    // The edge name is matched without regard to case, so "TOPLEFT" becomes topLeft.
    EXPECT_TRUE(call(windowControl(), "start_resizing", lit(R"({"edge": "TOPLEFT"})")).isNil());
    EXPECT_TRUE(log.hasLine("startResizingWindow(topLeft)"));
    // An unknown or missing edge does nothing.
    EXPECT_TRUE(call(windowControl(), "start_resizing", lit(R"({"edge": "middle"})")).isNil());
    EXPECT_TRUE(call(windowControl(), "start_resizing", Value()).isNil());
    // Only the first call reached the window. The unknown edge and the missing argument were both
    // ignored.
    EXPECT_EQ(lines("startResizingWindow("), 1);
}

TEST_F(WindowServiceTest, UnknownMethodNamesTheWindow) {
    EXPECT_EQ(call(windowControl(), "fly"), Value("error: Unknown method Window.fly"));
}

TEST_F(WindowServiceTest, CenterPutsTheWindowInTheMiddleOfItsScreen) {
    change(2, R"({"width": 400, "height": 300})");
    EXPECT_TRUE(call(windowControl(), "center").isNil());
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    // The frame's centre must lie within one pixel of the centre of the screen's available area.
    EXPECT_NEAR(frame.center().x(), area.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), area.center().y(), 1);
}

TEST_F(WindowServiceTest, StateChangesOfTheWindowAreReportedWithTheState) {
    change(2, R"({"on_event": true})");
    // Clears earlier messages so that the first event left is the one caused by the maximize
    // below.
    sent->messages.clear();
    window->setWindowStates(Qt::WindowMaximized);
    ASSERT_TRUE(runUntil([&] { return !sent->events("event").empty(); }));
    EXPECT_EQ(sent->events("event").front(), lit(R"({"type": "maximize"})"));
    EXPECT_EQ(windowControl()->get<bool>("maximized", false), true);
}

// ---- with the stand-in plug-in ----

class WindowServiceWithFakeTest : public WindowServiceTest {
protected:
    // Replaces the base set-up and passes fake as the window manager. idle lets the start-up
    // passes finish, and then calls and log are cleared so each test sees only its own changes.
    void SetUp() override {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        ZunaBackendOptions options;
        options.windowManager = fake;
        open(std::move(options));
        idle();
        fake->calls.clear();
        log.clear();
    }

    std::shared_ptr<FakeWindowManager> fake = std::make_shared<FakeWindowManager>();
};

TEST_F(WindowServiceWithFakeTest, TwoQuickChangesDuringAPassGiveOneMorePass) {
    // With a 300 ms hold, the first pass stays suspended inside setSize while the next two changes
    // arrive.
    fake->hold = std::chrono::milliseconds(300);
    change(2, R"({"width": 500})");  // the pass now waits in setSize
    ASSERT_EQ(fake->calls, std::vector<std::string>{"setSize(500, 600)"});
    change(2, R"({"opacity": 0.5})");
    change(2, R"({"opacity": 0.8})");
    ASSERT_TRUE(runUntil([&] { return fake->calls.size() >= 2; }, std::chrono::seconds(3)));
    runFor(std::chrono::milliseconds(800));
    // Only one more pass runs, and it applies only the latest opacity: 0.5 is never sent, and the
    // size is not sent again.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"setSize(500, 600)", "setOpacity(0.8)"}));
    EXPECT_EQ(lines("WindowService(2).updateWindow"), 2);
}

TEST_F(WindowServiceWithFakeTest, EachValueIsAppliedOnceAndNilProgressRemovesTheBar) {
    change(2, R"({"progress_bar": 0.5})");
    change(2, R"({"progress_bar": 0.5, "badge_label": "3"})");
    windowControl()->update(Map{{"progress_bar", Value()}}, true);
    idle();
    // The repeated 0.5 is not applied a second time. A nil progress bar is sent as -1.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"setProgressBar(0.5)", "setBadgeLabel(3)",
                                                     "setProgressBar(-1)"}));
}

TEST_F(WindowServiceWithFakeTest, SizeWaitsWhileInFullScreen) {
    change(2, R"({"full_screen": true})");
    change(2, R"({"width": 500})");
    // While the window is full screen, the new width is held back.
    EXPECT_EQ(fake->calls, std::vector<std::string>{"setFullScreen(true)"});
    change(2, R"({"full_screen": false})");
    // The held size is applied before leaving full screen.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"setFullScreen(true)", "setSize(500, 600)",
                                                     "setFullScreen(false)"}));
}

TEST_F(WindowServiceWithFakeTest, PropertiesApplyInTheirOrder) {
    // The keys are written in one order here, and the expected calls follow a different, fixed
    // order.
    change(2, R"({"always_on_top": true, "opacity": 0.9, "min_width": 300, "title_bar_hidden": true,
                  "maximized": true, "skip_task_bar": true, "top": 10, "left": 20})");
    // A minimum width with no minimum height is sent with a height of 0.
    EXPECT_EQ(fake->calls,
              (std::vector<std::string>{"setMinimumSize(300, 0)", "setPosition(20, 10)",
                                        "setOpacity(0.9)", "maximize()", "setAlwaysOnTop(true)",
                                        "setTitleBarStyle(true, true)", "setSkipTaskbar(true)"}));
}

TEST_F(WindowServiceWithFakeTest, AfterCloseStartsEventsComeFromTheCachedState) {
    change(2, R"({"on_event": true})");
    sent->messages.clear();
    // Events go through the listeners that the service added to fake.
    fake->emitEvent("close");
    // Closing: reported unfocused.
    EXPECT_EQ(windowControl()->get<bool>("focused", true), false);
    // The width is changed directly on fake, without a recorded call.
    fake->w = 1234;  // whatever the platform says now is not asked
    fake->emitEvent("focus");
    fake->emitEvent("resize");
    const auto events = sent->events("event");
    // The resize after the close adds no event, and the width stays 800 even though the fake now
    // reports 1234.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], lit(R"({"type": "close"})"));
    EXPECT_EQ(events[1], lit(R"({"type": "focus"})"));
    EXPECT_EQ(windowControl()->get<double>("width", 0), 800);
}

TEST_F(WindowServiceWithFakeTest, AHiddenWindowIsRecordedUnfocused) {
    change(2, R"({"on_event": true})");
    fake->emitEvent("hide");
    EXPECT_EQ(windowControl()->get<bool>("visible", true), false);
    EXPECT_EQ(windowControl()->get<bool>("focused", true), false);
    // Asked to be visible again: the platform's answer decides.
    fake->visible = false;
    change(2, R"({"visible": true})");
    EXPECT_EQ(fake->calls, std::vector<std::string>{"show()"});
}

TEST_F(WindowServiceWithFakeTest, AllChangesOfOnePatchGoIntoOnePass) {
    // Two updates with no settle in between are handled as one change.
    windowControl()->update(Map{{"width", 500}}, true);
    windowControl()->update(Map{{"height", 400}}, true);
    idle();
    EXPECT_EQ(fake->calls, std::vector<std::string>{"setSize(500, 400)"});
    // Both values went into one setSize call and one updateWindow pass.
    EXPECT_EQ(lines("WindowService(2).updateWindow"), 1);
}

// Start-up's desktop set-up shows and focuses the window only when neither
// the caller nor the environment says to keep it hidden.
TEST(SetupDesktopTest, ShowsTheWindowOnlyWhenNothingSaysToHideIt) {
    struct Case {
        bool hideWindowOnStart;
        const char* environment;  // ZUNA_HIDE_WINDOW_ON_START, or null when absent
        std::vector<std::string> calls;
    };
    // Each case gives the hide request from the caller, the environment variable's setting, and
    // the calls expected on the window. The window is shown and focused only in the first case,
    // where neither source asks to hide it.
    const Case cases[] = {
        {false, nullptr, {"waitUntilReadyToShow()", "show()", "focus()"}},
        {true, nullptr, {"waitUntilReadyToShow()"}},
        {false, "", {"waitUntilReadyToShow()"}},
    };
    for (const Case& c : cases) {
        if (c.environment) {
            qputenv("ZUNA_HIDE_WINDOW_ON_START", c.environment);
        } else {
            qunsetenv("ZUNA_HIDE_WINDOW_ON_START");
        }
        // A new window manager for each case, starting hidden and unfocused, so its calls hold
        // only what setupDesktop did in that case.
        FakeWindowManager window;
        window.visible = false;
        window.focused = false;
        bool done = false;
        auto run = [&]() -> QCoro::Task<void> {
            co_await setupDesktop(&window, c.hideWindowOnStart);
            done = true;
        };
        // Starts the coroutine, and runUntil then drives the event loop until setupDesktop has
        // finished.
        run();
        ASSERT_TRUE(runUntil([&] { return done; }));
        EXPECT_EQ(window.calls, c.calls)
            << c.hideWindowOnStart << " " << (c.environment ? "set" : "absent");
    }
    // Removes the variable after the loop so it does not reach tests that run later in the same
    // process.
    qunsetenv("ZUNA_HIDE_WINDOW_ON_START");
}

}  // namespace
}  // namespace zuna::test
