// RawImage against a real Python program over TCP: the program's frame
// channel, each of its calls returning once the client has taken the frame.
#include "image_fixture.h"
#include "support/python_program.h"
#include "support/tree_search.h"

namespace zuna::test {
namespace {

// Runs the raw_frames.py program over TCP, opens its page and steps through its frames by clicking
// the "next" control, checking the pixel at the centre of the "frames" control after each step.
// SetUp starts the program before open, since the page address comes from it. idOf gives 0 when no
// control has the key. status polls up to ten seconds for the "status" control's value to match,
// so each check waits for the program's own report rather than a fixed delay.
class RawImageSessionTest : public BoxFixture {
protected:
    void SetUp() override {
        program = std::make_unique<PythonProgram>(PythonProgram::repositoryPath("tests/ui/programs/raw_frames.py"),
                                                  PythonProgram::Transport::tcp, QStringLiteral("127.0.0.1:0"));
        ASSERT_TRUE(program->start()) << program->output().toStdString();
        ZunaBackendOptions options;
        options.pageUri = program->pageUrl();
        open(std::move(options));
    }
    int64_t idOf(const char* key) const {
        ControlPtr c = findByKey(Value(page()), key);
        return c ? c->id() : 0;
    }
    bool status(const char* text) {
        return runUntil([&] {
            ControlPtr c = findByKey(Value(page()), "status");
            return c && c->get<std::string>("value", "") == text;
        }, std::chrono::seconds(10));
    }
    QColor middle() { return grab().pixelColor(geometry(idOf("frames")).center().toPoint()); }

    std::unique_ptr<PythonProgram> program;
};

TEST_F(RawImageSessionTest, TheProgramsFramesAreShownStepByStep) {
    LogCapture log;
    ASSERT_TRUE(status("red png")) << program->output().toStdString();
    EXPECT_TRUE(sameColor(middle(), QColor(255, 0, 0))) << "shown before the program heard back";
    // Sampled 5 px in from the window's bottom-right corner, outside the image, so the "cleared"
    // step can expect the bare background.
    const QColor background = grab().pixelColor(window->width() - 5, window->height() - 5);
    struct Step {
        const char* status;
        QColor shown;
    };
    // An unknown opcode leaves the last frame, green, in place; only the clear step removes it.
    for (const Step& s : {Step{"green rgba", QColor(0, 255, 0)}, Step{"unknown opcode", QColor(0, 255, 0)},
                          Step{"cleared", background}}) {
        click(geometry(idOf("next")).center());
        ASSERT_TRUE(status(s.status)) << program->output().toStdString();
        EXPECT_TRUE(sameColor(middle(), s.shown)) << s.status;
    }
    EXPECT_TRUE(log.has("RawImage: unknown data-channel opcode 0x7"));
    shot("raw_image_session");
}

}  // namespace
}  // namespace zuna::test
