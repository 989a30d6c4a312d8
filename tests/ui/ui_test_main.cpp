// GoogleTest entry for tests with real windows.
#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

// Tests of widgets (the file dialogs) need the widget application.
#ifdef ZUNA_UI_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
using TestApplication = QGuiApplication;
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUNA_CHECK_LEAKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ZUNA_CHECK_LEAKS 1
#endif
#ifdef ZUNA_CHECK_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

#ifdef ZUNA_CHECK_LEAKS
// D-Bus and fontconfig keep buffers for the life of the process, and so does
// the embedded interpreter that some of these tests start (see pyhost). Qt
// 6.4's item grab (grabToImage) leaves the batch renderer's own records of
// the nodes of its one-off pass.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:libpython3.11.so\n"
           "leak:QSGBatchRenderer::Renderer::nodeWasAdded\n";
}
#endif

int main(int argc, char** argv) {
    // Animations follow the clock, not the count of frames drawn: a virtual
    // display draws frames as fast as it can.
    qputenv("QSG_USE_SIMPLE_ANIMATION_DRIVER", "1");
    TestApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef ZUNA_CHECK_LEAKS
    // Look for leaks while the display stack is still loaded: the graphics
    // driver is unloaded with the application, and what it still holds then
    // could no longer be told apart from our own leaks.
    __lsan_do_leak_check();
#endif
    return result;
}
