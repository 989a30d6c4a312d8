// The client in a real window against a real Python program over TCP.

#include <QGuiApplication>
#include <QMouseEvent>

#include "support/python_program.h"
#include "support/tree_search.h"
#include "ui_fixture.h"

namespace zuna::test {
namespace {

class UiSessionTest : public UiFixture {
protected:
    void SetUp() override {
        program = std::make_unique<PythonProgram>(PythonProgram::repositoryPath("tests/ui/programs/clicks.py"),
                                                  PythonProgram::Transport::tcp, QStringLiteral("127.0.0.1:0"));
        ASSERT_TRUE(program->start()) << program->output().toStdString();
        ZunaBackendOptions options;
        options.pageUri = program->pageUrl();
        open(std::move(options));
        ASSERT_TRUE(runUntil([this] { return findByKey(Value(page()), "count") && host(findByKey(Value(page()), "count")->id()); },
                             std::chrono::seconds(10)));
    }

    std::string text(const char* key) const {
        ControlPtr c = findByKey(Value(page()), key);
        return c ? c->get<std::string>("value", "") : "";
    }

    std::unique_ptr<PythonProgram> program;
};

TEST_F(UiSessionTest, ClickReachesTheProgramWhoseAnswerIsShown) {
    const int64_t button = findByKey(Value(page()), "button")->id();
    click(geometry(button).center());
    ASSERT_TRUE(runUntil([&] { return text("count") == "1 clicks"; }));
    click(geometry(button).center());
    ASSERT_TRUE(runUntil([&] { return text("count") == "2 clicks"; }));
    // A click beside the button is no click.
    click(geometry(button).bottomRight() + QPointF(5, 5));
    runFor(std::chrono::milliseconds(200));
    EXPECT_EQ(text("count"), "2 clicks");
}

TEST_F(UiSessionTest, SizeReportsFollowTheWindow) {
    // The box fills the body's width: 800 less the view's padding of 10 each side.
    ASSERT_TRUE(runUntil([&] { return text("sizes") == "780x40"; })) << text("sizes");
    window->resize(600, 600);
    ASSERT_TRUE(runUntil([&] { return text("sizes") == "580x40"; })) << text("sizes");
}

}  // namespace
}  // namespace zuna::test
