// Our colour scheme generation against expected colours produced by an
// independent implementation of the same method (see
// tools/material-color-oracle): every colour must agree to the 8-bit channel.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/literal.h"
#include "utils/theme/color_scheme.h"
#include "utils/theme/hct.h"

namespace zuna::theme {
namespace {

// Reads and parses the fixture file named by ZUNA_SCHEME_FIXTURE once, on the first call, into a
// function-local static that every test shares.
const Map& fixture() {
    static const Value value = [] {
        std::ifstream in(ZUNA_SCHEME_FIXTURE);
        std::stringstream text;
        text << in.rdbuf();
        return test::lit(text.str());
    }();
    return value.map();
}

// Eight chars hold '#', six hex digits and the terminator; alpha is dropped and digits are
// lowercase, so 0xff102030 gives "#102030", and fixture strings must use lowercase to compare
// equal.
std::string hex(Argb argb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", redOf(argb), greenOf(argb), blueOf(argb));
    return text;
}

Argb parseHex(std::string_view text) {
    // Skips the leading '#' and forces full alpha, so "#aa0000" becomes 0xffaa0000.
    return 0xff000000u | static_cast<Argb>(std::stoul(std::string(text.substr(1)), nullptr, 16));
}

TEST(SchemeOracle, EveryRoleOfEverySeedInBothBrightnesses) {
    const List& schemes = fixture().get("schemes").list();
    // Guards against a truncated fixture passing trivially with few or no seeds.
    ASSERT_GE(schemes.size(), 12u);
    for (const Value& entry : schemes) {
        const std::string_view seed = entry.map().get("seed").text();
        for (const auto& [key, brightness] :
             {std::pair{"light", Brightness::Light}, std::pair{"dark", Brightness::Dark}}) {
            const ColorScheme scheme = colorSchemeFromSeed(parseHex(seed), brightness);
            const Map& expected = entry.map().get(key).map();
            // Each expected map must list one colour per role, and each of its names must name a
            // role, or the test stops.
            EXPECT_EQ(expected.size(), size_t(kColorRoleCount));
            for (const auto& [name, colour] : expected) {
                const auto role = colorRoleFromName(name.text());
                ASSERT_TRUE(role) << name.text();
                EXPECT_EQ(hex(scheme[*role]), colour.text())
                    << "seed " << seed << ", " << key << ", " << name.text();
            }
        }
    }
}

TEST(SchemeOracle, SolvingHueChromaAndToneInAndOutOfGamut) {
    for (const Value& solve : fixture().get("solves").list()) {
        const List& s = solve.list();
        // Each solve entry is a list of hue, chroma, tone and the expected hex colour.
        const double hue = s[0].asNumber(), chroma = s[1].asNumber(), tone = s[2].asNumber();
        EXPECT_EQ(hex(argbFromHct(hue, chroma, tone)), s[3].text())
            << "hue " << hue << ", chroma " << chroma << ", tone " << tone;
    }
}

TEST(SchemeOracle, HueChromaAndToneOfSeeds) {
    for (const Value& entry : fixture().get("schemes").list()) {
        const std::string_view seed = entry.map().get("seed").text();
        const List& expected = entry.map().get("hct").list();
        const Hct hct = hctFromArgb(parseHex(seed));
        // Hue is meaningless without chroma.
        if (expected[1].asNumber() > 1e-6) {
            // The 1e-6 tolerance means hue, chroma and tone must match the fixture to far below
            // one 8-bit step.
            EXPECT_NEAR(hct.hue, expected[0].asNumber(), 1e-6) << seed;
        }
        EXPECT_NEAR(hct.chroma, expected[1].asNumber(), 1e-6) << seed;
        EXPECT_NEAR(hct.tone, expected[2].asNumber(), 1e-6) << seed;
    }
}

}  // namespace
}  // namespace zuna::theme
