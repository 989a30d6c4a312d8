#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/core/element.h"
#include "recording_channel.h"
#include "services/qt_window_manager.h"
#include "support/literal.h"
#include "support/run_loop.h"
#include "ui/scrolling/pointer.h"
#include "zuna_app.h"

namespace zuna::test {

// A real window with a client in it whose session talks to no program: the
// test writes the page's views itself and looks at what the client shows.
// The window-management plug-in is the real one over that window unless the
// options bring another.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { open(ZunaBackendOptions{}); }

    void open(ZunaBackendOptions options, QSize size = QSize(800, 600)) {
        app.reset();
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        window->show();
        windowManager = std::make_shared<QtWindowManager>(window.get());
        if (!options.windowManager) options.windowManager = windowManager;
        if (options.pageUri.isEmpty()) {
            options.pageUri = QStringLiteral("test:");
            options.channelBuilder = [sent = sent](auto, auto onPacket) {
                return std::make_unique<RecordingChannel>(sent, std::move(onPacket));
            };
        }
        app = std::make_unique<ZunaApp>(std::move(options), window->contentItem(), engine);
        ASSERT_TRUE(QTest_waitExposed());
        // Registered: events now go out instead of waiting in the send queue.
        ASSERT_TRUE(runUntil([this] { return !session().isLoading(); }));
    }

    void TearDown() override {
        app.reset();
        windowManager.reset();
        window.reset();
    }

    // Replaces the page's views with the ones of the literal (a list of
    // View wire maps) and lets the client build and lay them out.
    void show(std::string_view views) {
        page()->update(Map{{"views", lit(views)}}, true);
        settle();
    }

    // Merges properties into a control, as a patch from the program would.
    void change(int64_t id, std::string_view props) {
        session().controlIndex().get(id)->update(lit(props).map(), true);
        settle();
    }

    void settle() {
        if (app) app->owner().flush();
        runFor(std::chrono::milliseconds(20));
        if (app) app->owner().flush();
    }

    ZunaBackend& session() const { return app->session(); }
    ControlPtr page() const { return session().page(); }
    ControlHost* host(int64_t id) const { return app->owner().hostFor(id); }
    Element* element(int64_t id) const {
        ControlHost* h = host(id);
        return h ? h->element() : nullptr;
    }
    // Where the control's element is, in window coordinates.
    QRectF geometry(int64_t id) const {
        QQuickItem* item = host(id) ? host(id)->item() : nullptr;
        if (!item) return {};
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    QImage grab() {
        settle();
        return window->grabWindow();
    }
    // The window as drawn, also kept as <name>.png in the folder that
    // ZUNA_UI_SHOTS names, for a person to look at.
    QImage shot(const char* name) {
        QImage image = grab();
        const QString dir = qEnvironmentVariable("ZUNA_UI_SHOTS");
        if (!dir.isEmpty()) image.save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
        return image;
    }
    // A key pressed and released, as the keyboard sends it.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QGuiApplication::sendEvent(window.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QGuiApplication::sendEvent(window.get(), &release);
        settle();
    }
    // A press and release at a point of the window.
    void click(QPointF at) {
        mouse(*window, QEvent::MouseButtonPress, at);
        mouse(*window, QEvent::MouseButtonRelease, at);
        settle();
    }

    QQmlEngine engine;
    std::shared_ptr<SentMessages> sent = std::make_shared<SentMessages>();
    std::unique_ptr<QQuickWindow> window;
    std::shared_ptr<QtWindowManager> windowManager;
    std::unique_ptr<ZunaApp> app;

private:
    bool QTest_waitExposed() {
        return runUntil([this] { return window->isExposed(); });
    }
};

// Channels within a small tolerance: edges are antialiased and colours
// pass through the scene graph's blending.
inline ::testing::AssertionResult sameColor(const QColor& actual, const QColor& expected,
                                            int tolerance = 3) {
    const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                      std::abs(actual.green() - expected.green()) <= tolerance &&
                      std::abs(actual.blue() - expected.blue()) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << actual.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

}  // namespace zuna::test
