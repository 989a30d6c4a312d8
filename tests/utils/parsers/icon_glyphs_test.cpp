/*
 * Cross-checks CoreIconGlyphs against the icon constants defined on the Python side, reading that
 * source file and extracting values with plain string searches. Each constant is a packed number
 * with the set above bit 16 and the index below. CoreIconGlyphs maps that number to a code point,
 * a font family, a package and a flag. The tests pin the first and last table entries and require
 * an out-of-range index to throw rather than fall through. They also require other sets to be left
 * to other lookups.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "utils/error.h"
#include "utils/parsers/core_icon_glyphs.h"

namespace zuna {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The icon constants as the Python framework defines them, so that these
// tests check the two sides' numbering against each other.
class PythonIconConstants {
public:
    // Reads the whole file at construction. If the file cannot be opened the text stays empty, and
    // each value lookup reports a failure.
    PythonIconConstants() {
        std::ifstream file(ZUNA_SOURCE_DIR "/python/zuna/icons.py");
        std::stringstream text;
        text << file.rdbuf();
        source_ = text.str();
    }

    // The value of "Class.NAME"; fails the test when it is not defined.
    int64_t value(std::string_view qualified) const {
        auto dot = qualified.find('.');
        // The leading newlines anchor the searches to a class header and to an assignment indented
        // by four spaces inside that class.
        std::string classLine = "\nclass " + std::string(qualified.substr(0, dot)) + ":";
        std::string assignment = "\n    " + std::string(qualified.substr(dot + 1)) + " = ";
        size_t classStart = source_.find(classLine);
        // The next class header bounds the search, so a same-named constant in a later class is
        // not taken.
        size_t classEnd = source_.find("\nclass ", classStart + 1);
        size_t at = source_.find(assignment, classStart);
        if (classStart == std::string::npos || at == std::string::npos || at > classEnd) {
            ADD_FAILURE() << qualified << " is not defined in icons.py";
            return -1;
        }
        // Base 0 lets stoll read the 0x prefix, and parsing stops at the first character after the
        // number.
        return std::stoll(source_.substr(at + assignment.size()), nullptr, 0);
    }

    // The value of the class's last constant.
    int64_t last(std::string_view className) const {
        size_t classStart = source_.find("\nclass " + std::string(className) + ":");
        // The file's last class has no later header, so the end of the text bounds it.
        size_t classEnd = std::min(source_.find("\nclass ", classStart + 1), source_.size());
        // Searches backward for the last hexadecimal assignment before the class ends. Adding 3
        // skips " = " so the text starts at 0x.
        size_t at = source_.rfind(" = 0x", classEnd);
        return std::stoll(source_.substr(at + 3), nullptr, 0);
    }

private:
    std::string source_;
};

struct NamedIcon {
    const char* constant;
    IconGlyph glyph;
};

// The style variants of an icon share its code point and differ only in font family. The last
// field is set for the arrow and chevron glyphs checked here.
TEST(CoreIconGlyphs, PythonConstantsNameTheFontGlyphs) {
    const NamedIcon cases[] = {
        {"Icons.ABC", {0xeb94, "MaterialIcons", "", false}},
        {"Icons.ABC_OUTLINED", {0xeb94, "MaterialIconsOutlined", "", false}},
        {"Icons.ABC_ROUNDED", {0xeb94, "MaterialIconsRound", "", false}},
        {"Icons.ABC_SHARP", {0xeb94, "MaterialIconsSharp", "", false}},
        {"Icons.AC_UNIT", {0xeb3b, "MaterialIcons", "", false}},
        {"Icons.ARROW_BACK", {0xe5c4, "MaterialIcons", "", true}},
        {"Icons.ARROW_BACK_ROUNDED", {0xe5c4, "MaterialIconsRound", "", true}},
        {"Icons.TEN_K", {0xe951, "MaterialIcons", "", false}},
        {"Icons.ZOOM_OUT_MAP_SHARP", {0xe56b, "MaterialIconsSharp", "", false}},
        {"CupertinoIcons.AIRPLANE", {0xe000, "CupertinoIcons", "", false}},
        {"CupertinoIcons.CHEVRON_LEFT", {0xe143, "CupertinoIcons", "", true}},
        {"CupertinoIcons.CHEVRON_LEFT_CIRCLE_FILL", {0xe146, "CupertinoIcons", "", true}},
        {"CupertinoIcons.ZZZ", {0xe4e3, "CupertinoIcons", "", false}},
    };
    PythonIconConstants python;
    CoreIconGlyphs core;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.constant);
        EXPECT_EQ(core.iconGlyph(python.value(c.constant)), c.glyph);
    }
}

// Index 0 of each set must be the first name in ASCII order, and the trailing comments name those
// entries.
TEST(CoreIconGlyphs, TablesStartAtTheFirstNameInAsciiOrder) {
    CoreIconGlyphs core;
    EXPECT_EQ(core.iconGlyph(int64_t(kMaterialIconSet) << 16),
              (IconGlyph{0xeb94, "MaterialIcons", "", false}));  // "abc"
    EXPECT_EQ(core.iconGlyph(int64_t(kCupertinoIconSet) << 16),
              (IconGlyph{0xe000, "CupertinoIcons", "", false}));  // "airplane"
}

// The Python side's last constant must be in the expected set with index tableSize minus 1 and
// must resolve, while the number after it must throw.
TEST(CoreIconGlyphs, TablesEndAtThePythonSidesLastConstant) {
    const std::pair<const char*, uint32_t> sets[] = {
        {"Icons", kMaterialIconSet},
        {"CupertinoIcons", kCupertinoIconSet},
    };
    PythonIconConstants python;
    CoreIconGlyphs core;
    for (auto [className, iconSet] : sets) {
        SCOPED_TRACE(className);
        int64_t last = python.last(className);
        EXPECT_EQ(iconSetOf(last), iconSet);
        EXPECT_EQ(iconIndexOf(last) + 1, CoreIconGlyphs::tableSize(iconSet));
        EXPECT_TRUE(core.iconGlyph(last));
        EXPECT_THAT([&] { core.iconGlyph(last + 1); },
                    ThrowsMessage<ZunaError>(HasSubstr("past the end")));
    }
}

// An out-of-range index throws instead of returning nullopt, so parseIconData fails rather than
// asking the next lookup. 131071 is (1 << 16) | 0xffff, which is set 1, index 65535.
TEST(CoreIconGlyphs, IndexPastTheEndFailsTheParse) {
    CoreIconGlyphs core;
    const IconGlyphLookup* lookups[] = {&core};
    EXPECT_THAT([&] { parseIconData(Value((1 << 16) | 0xffff), lookups); },
                ThrowsMessage<ZunaError>(
                    "Icon 131071 is past the end of the Material Design icon set: index 65535, "
                    "but the set has " +
                    std::to_string(CoreIconGlyphs::tableSize(kMaterialIconSet)) + " icons."));
}

// Sets 0, 3 and 255 are not answered here at any of these indices, and tableSize reports 0 for set
// 3.
TEST(CoreIconGlyphs, OtherSetsAreLeftToOtherLookups) {
    CoreIconGlyphs core;
    for (int64_t icon : {int64_t(0), int64_t(5), int64_t(3) << 16, (int64_t(3) << 16) | 0xffff,
                         int64_t(0xff) << 16}) {
        SCOPED_TRACE(icon);
        EXPECT_EQ(core.iconGlyph(icon), std::nullopt);
    }
    EXPECT_EQ(CoreIconGlyphs::tableSize(3), 0u);
}

}  // namespace
}  // namespace zuna
