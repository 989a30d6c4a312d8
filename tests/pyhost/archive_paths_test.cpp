// Which archive entry names may be unpacked, and where they land.
#include "pyhost/archive_paths.h"

#include <gtest/gtest.h>

namespace pyhost {
namespace {

// Pairs an entry name with the normalised path expected for it, or nullopt when the name must be
// refused.
struct Case {
    std::string name;
    std::optional<std::string> path;  // nothing: refused

    // Prints the name with embedded NULs shown as \0, so the "a\0b" case reads clearly in failure
    // output.
    friend void PrintTo(const Case& c, std::ostream* os) {
        *os << '"';
        for (const char ch : c.name) {
            if (ch == '\0')
                *os << "\\0";
            else
                *os << ch;
        }
        *os << '"';
    }
};

class SafeEntryPathTest : public testing::TestWithParam<Case> {};

TEST_P(SafeEntryPathTest, StaysInsideTheTarget) {
    const auto path = safeEntryPath(GetParam().name);
    if (!GetParam().path) {
        // The streamed message is evaluated only when the expectation fails, that is, when path
        // holds a value, so the dereference is reached only then.
        EXPECT_FALSE(path) << path->string();
        return;
    }
    ASSERT_TRUE(path);
    EXPECT_EQ(path->generic_string(), *GetParam().path);
}

// Names normalise, so "./a//b/./c" becomes "a/b/c" and "assets/" becomes "assets"; any "..",
// absolute or drive paths, backslashes, empty names and NULs are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeEntryPathTest,
    testing::Values(Case{"main.pyc", "main.pyc"}, Case{"assets/logo.png", "assets/logo.png"},
                    Case{"assets/", "assets"}, Case{"./a//b/./c", "a/b/c"},
                    Case{"..", std::nullopt}, Case{"../evil.py", std::nullopt},
                    Case{"assets/../../evil.py", std::nullopt},
                    Case{"a/../b", std::nullopt},  // inside, but no program needs it
                    Case{"/etc/passwd", std::nullopt}, Case{"C:/evil.py", std::nullopt},
                    Case{"..\\evil.py", std::nullopt}, Case{"a\\b", std::nullopt},
                    Case{"", std::nullopt}, Case{"./", std::nullopt},
                    Case{std::string("a\0b", 3), std::nullopt}));

}  // namespace
}  // namespace pyhost
