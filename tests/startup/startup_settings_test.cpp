// The build's settings as the build writes them.
#include <gtest/gtest.h>

#include "startup/startup_settings.h"

namespace zuna {
namespace {

TEST(StartupSettingsTest, HidingTheWindowIsTrueFalseOrNoValue) {
    struct Case {
        const char* text;
        std::optional<bool> value;
    };
    // Only "true" or "false" gives a value, in any letter case. "None", empty text, other words
    // and even a leading space give no value.
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"False", false}, Case{"None", std::nullopt},
                          Case{"", std::nullopt}, Case{"yes", std::nullopt}, Case{" true", std::nullopt}}) {
        EXPECT_EQ(parseHideWindowOnStart(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(StartupSettingsTest, BootScreenOptionsAreBase64OfAJsonObject) {
    // An empty object gives an empty map.
    EXPECT_TRUE(parseBootScreenOptions("e30=").empty());  // {}
    // {"fade_out_duration": 300, "bgcolor_dark": "#102030", "ratio": 1.5}
    const Map options =
        parseBootScreenOptions("eyJmYWRlX291dF9kdXJhdGlvbiI6IDMwMCwgImJnY29sb3JfZGFyayI6ICIjMTAyMDMwIiwgInJhdGlvIjogMS41fQ==");
    ASSERT_EQ(options.size(), 3u);
    // The integer in the JSON stays an int in the map rather than turning into a double.
    EXPECT_TRUE(options.get("fade_out_duration").isInt());
    EXPECT_EQ(options.get("fade_out_duration").asInt(), 300);
    EXPECT_EQ(options.get("bgcolor_dark").text(), "#102030");
    EXPECT_DOUBLE_EQ(options.get("ratio").asDouble(), 1.5);
    // Not Base64, a JSON list ([1]), broken JSON ({"a":): no options.
    for (const char* bad : {"not base64!", "WzFd", "eyJhIjo="}) EXPECT_TRUE(parseBootScreenOptions(bad).empty()) << bad;
}

}  // namespace
}  // namespace zuna
