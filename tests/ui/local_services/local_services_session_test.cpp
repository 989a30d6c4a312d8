// The local machine's services found by type and called through their typed
// Python classes by a real program over TCP.

#include <QMouseEvent>

#include "service_fixture.h"
#include "support/python_program.h"
#include "support/tree_search.h"
#include "ui_fixture.h"

namespace zuna::test {
namespace {

// Starts the Python program over TCP on port 0, so the system picks a free port; the program then
// reports the page address that `open` loads.
class LocalServicesSessionTest : public UiFixture {
protected:
    void SetUp() override {
        temporaryDataFolder();
        program = std::make_unique<PythonProgram>(
            PythonProgram::repositoryPath("tests/ui/programs/local_services.py"),
            PythonProgram::Transport::tcp, QStringLiteral("127.0.0.1:0"));
        ASSERT_TRUE(program->start()) << program->output().toStdString();
        ZunaBackendOptions options;
        options.pageUri = program->pageUrl();
        open(std::move(options));
        // Setup waits up to 10 s for the program's "run" control to be shown.
        ASSERT_TRUE(runUntil([this] { return shown("run"); }, std::chrono::seconds(10)));
    }

    bool shown(const char* key) const {
        const ControlPtr c = findByKey(Value(page()), key);
        // A control counts as shown only when it is both in the page tree and has a host widget.
        return c && host(c->id());
    }
    std::string text(const char* key) const {
        const ControlPtr c = findByKey(Value(page()), key);
        // Returns an empty string when the control is not found or has no "value".
        return c ? c->get<std::string>("value", "") : "";
    }
    void press(const char* key) {
        // Sends a left-button press and release at the centre of the control's geometry, which is
        // a click as the window receives one.
        const QPointF at = geometry(findByKey(Value(page()), key)->id()).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &up);
    }

    std::unique_ptr<PythonProgram> program;
};

TEST_F(LocalServicesSessionTest, TheTypedClassesCallTheirServices) {
    press("run");
    ASSERT_TRUE(runUntil([&] { return !text("result").empty(); }, std::chrono::seconds(10)))
        << program->output().toStdString();
    // The reply's error as the session words a failed call.
    const std::string refused =
        "Exception: Unsupported SharedPreferences value type: List<dynamic>. Supported: String, "
        "bool, int, double, "
        "List<String>.";
    // The result joins its fields with '|'. The visit count is read from the reply itself, because
    // the store it comes from can already hold earlier counts.
    const std::string first = text("result");
    const std::string visits = first.substr(0, first.find('|'));
    EXPECT_EQ(first, visits + "|visit " + visits + "|['visits']|console.log|True|" + refused);
    // The count lives in the store: the next press adds one.
    press("run");
    // A second press must show the count one higher, which proves the count was kept in the store
    // between presses.
    const std::string next = std::to_string(std::stoi(visits) + 1);
    EXPECT_TRUE(runUntil([&] { return text("result").starts_with(next + "|visit " + next); }))
        << text("result");
}

}  // namespace
}  // namespace zuna::test
