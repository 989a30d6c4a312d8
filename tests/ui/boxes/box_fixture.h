#pragma once

#include <QColor>
#include <QDir>
#include <cstdlib>

#include "ui/scrolling/pointer.h"
#include "ui/ui_fixture.h"

namespace zuna::test {

// A window with a client in it, plus what tests of the simple boxes look
// at: the theme in force, pixels of the window and the user's clicks.
class BoxFixture : public UiFixture {
protected:
    // Shows the controls (a literal list) in view 3, with the view's
    // properties. Later calls replace them inside the same view, which stays
    // put instead of moving in as a new view would.
    void showInView(const std::string& controls, const std::string& viewProps = R"("padding": 0)") {
        const std::string props =
            viewProps + (viewProps.empty() ? "" : ", ") + R"("controls": )" + controls;
        if (host(3)) {
            change(3, "{" + props + "}");
        } else {
            show(R"([{"_c": "View", "_i": 3, )" + props + "}]");
        }
    }

    const theme::Theme& theme(int64_t id) const { return *element(id)->context().theme; }
    static QColor color(const Color& c) { return QColor::fromRgba(c.toArgb()); }

    // The window as drawn, also kept as <name>.png in the folder that
    // ZUNA_UI_SHOTS names, for a person to look at.
    QImage shot(const char* name) {
        QImage image = grab();
        const QString dir = qEnvironmentVariable("ZUNA_UI_SHOTS");
        if (!dir.isEmpty()) image.save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
        return image;
    }

    // A press and release at a point of the window.
    void click(QPointF at) {
        mouse(*window, QEvent::MouseButtonPress, at);
        mouse(*window, QEvent::MouseButtonRelease, at);
        settle();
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
