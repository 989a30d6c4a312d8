#include "utils/theme/hct.h"

#include <gtest/gtest.h>

#include <cmath>

#include "utils/theme/color_math.h"

namespace zuna::theme {
namespace {

// Every sRGB colour must come back unchanged from its own hue, chroma and
// tone: the corners of the cube (where the solver meets the gamut edge
// exactly), greys and colours near black and white.
TEST(Hct, ColoursSurviveTheRoundTrip) {
    const Argb colours[] = {
        0xff000000, 0xffffffff, 0xff808080, 0xff010101, 0xfffefefe, 0xffff0000, 0xff00ff00,
        0xff0000ff, 0xffffff00, 0xff00ffff, 0xffff00ff, 0xff0a1f44, 0xff2196f3, 0xff010203,
        0xfffffffe, 0xff7f0000, 0xff00017f, 0xffb3261e, 0xff6750a4, 0xffe8def8,
    };
    for (const Argb colour : colours) {
        const Hct hct = hctFromArgb(colour);
        EXPECT_EQ(argbFromHct(hct.hue, hct.chroma, hct.tone), colour) << std::hex << colour;
    }
}

TEST(Hct, ToneIsKeptWhenTheChromaCannotBeReached) {
    for (double hue = 0; hue < 360; hue += 15) {
        for (const double tone : {5.0, 20.0, 50.0, 80.0, 95.0}) {
            const Hct got = hctFromArgb(argbFromHct(hue, 500.0, tone));
            EXPECT_NEAR(got.tone, tone, 0.5) << "hue " << hue << ", tone " << tone;
            EXPECT_GT(got.chroma, 5.0) << "hue " << hue << ", tone " << tone;
        }
    }
}

TEST(Hct, NoChromaOrExtremeToneGivesGreys) {
    EXPECT_EQ(argbFromHct(120.0, 0.0, 50.0), 0xff777777u);
    EXPECT_EQ(argbFromHct(120.0, 80.0, 0.0), 0xff000000u);
    EXPECT_EQ(argbFromHct(120.0, 80.0, 100.0), 0xffffffffu);
}

TEST(Hct, HueWrapsAround) {
    EXPECT_EQ(argbFromHct(-30.0, 40.0, 60.0), argbFromHct(330.0, 40.0, 60.0));
    EXPECT_EQ(argbFromHct(390.0, 40.0, 60.0), argbFromHct(30.0, 40.0, 60.0));
}

}  // namespace
}  // namespace zuna::theme
