// TeX typeset by MathJax on the worker thread: pictures for good TeX,
// MathJax's message for bad TeX, and a window thread that never waits.
#include "controls/markdown/math_typesetter.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>

namespace zuna {
namespace {

// Waits for the formula (MathJax loads on first use, which takes a while).
const TypesetMath* typeset(const QString& tex, bool display) {
    MathTypesetter& t = MathTypesetter::instance();
    QSignalSpy spy(&t, &MathTypesetter::typeset);
    const QString key = MathTypesetter::key(tex, display);
    // Polls find up to 60 times, waiting at most a second each time for the typeset signal, which
    // gives a formula about a minute.
    for (int i = 0; i < 60 && !t.find(tex, display); ++i)
        spy.wait(1000);
    return t.find(tex, display);
}

TEST(MathTypesetterTest, GoodTexBecomesAMeasuredPicture) {
    QElapsedTimer asked;
    asked.start();
    // The first find must return nothing within 100 ms, because typesetting is queued rather than
    // done on the asking thread.
    EXPECT_EQ(MathTypesetter::instance().find("\\frac{a}{b}", true), nullptr)
        << "never typeset on the spot";
    EXPECT_LT(asked.elapsed(), 100);
    const TypesetMath* math = typeset("\\frac{a}{b}", true);
    ASSERT_NE(math, nullptr);
    EXPECT_TRUE(math->error.isEmpty()) << math->error.toStdString();
    EXPECT_TRUE(math->svg.startsWith("<svg"));
    EXPECT_GT(math->width, 0.3);
    EXPECT_GT(math->ascent, 0.5) << "a fraction stands above the baseline";
    EXPECT_GT(math->descent, 0.3) << "and reaches below it";
    // Each result gets a positive id, and lookup by that id finds the same picture.
    EXPECT_GT(math->id, 0);
    EXPECT_EQ(MathTypesetter::instance().lookup(math->id)->svg, math->svg);
}

TEST(MathTypesetterTest, BadTexGivesMathJaxsMessage) {
    struct Case {
        const char* tex;
        const char* message;
    };
    const Case cases[] = {
        {"\\frac{a", "Missing close brace"},
        {"\\nosuchmacro", "Undefined control sequence \\nosuchmacro"},
        {"\\def\\a{\\a}\\a", "recursive"},
    };
    for (const Case& c : cases) {
        const TypesetMath* math = typeset(c.tex, false);
        ASSERT_NE(math, nullptr) << c.tex;
        EXPECT_TRUE(math->error.contains(c.message, Qt::CaseInsensitive))
            << math->error.toStdString();
    }
}

TEST(MathTypesetterTest, TooLongIsRefusedAtOnce) {
    // One character over kMaxTexChars is refused at once: find returns an error result without
    // waiting.
    const QString tex(MathTypesetter::kMaxTexChars + 1, QLatin1Char('x'));
    const TypesetMath* math = MathTypesetter::instance().find(tex, false);
    ASSERT_NE(math, nullptr);
    EXPECT_EQ(math->error, "Formula too long");
}

TEST(MathSvgTest, MeasuresFromTheViewBox) {
    // The view box width 4200 over 1000 gives 4.2, and its top of -750 gives an ascent of 0.75.
    // The height 950 less 750 gives 200, a descent of 0.2. The data-mjx-error attribute becomes
    // the error text.
    const TypesetMath m = measureMathSvg(
        R"(<svg style="vertical-align: -0.452ex;" viewBox="0 -750 4200 950"><g data-mjx-error="Oops"></g></svg>)");
    EXPECT_DOUBLE_EQ(m.width, 4.2);
    EXPECT_DOUBLE_EQ(m.ascent, 0.75);
    EXPECT_DOUBLE_EQ(m.descent, 0.2);
    EXPECT_EQ(m.error, "Oops");
}

}  // namespace
}  // namespace zuna
