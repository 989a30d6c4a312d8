// Preparing the application directory from the archive among the assets.
#include "pyhost/app_archive.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "zip_writer.h"

namespace pyhost {
namespace {

namespace fs = std::filesystem;
using test::writeZip;
using test::ZipEntry;

// Reads the whole file in binary mode so comparisons are byte-exact; a file that cannot be opened
// gives an empty string, so the comparison fails rather than throwing.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each test gets a fresh temporary directory holding both the assets and the target, so the checks
// for root()/"evil.py" look exactly where an escaping entry would land.
class AppArchiveTest : public testing::Test {
protected:
    // Without a valid temporary directory every path below would be meaningless, so the test stops
    // here.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    fs::path root() const { return fs::path(dir.path().toStdString()); }
    fs::path assets() const { return root() / "assets"; }
    // The target sits two levels below root, so an entry named "../../evil.py" unpacked relative
    // to it would resolve to root()/"evil.py".
    fs::path target() const { return root() / "user" / "app"; }

    // Writes the zip at assets/name, by default assets/app/app.zip; calling it again with the same
    // name overwrites that archive, which is how tests replace an archive in place.
    fs::path archiveWith(const std::vector<ZipEntry>& entries, const char* name = "app/app.zip") {
        const fs::path path = assets() / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(writeZip(path, entries));
        return path;
    }

    // The error text of a refused archive; nothing of it may be left behind.
    std::string refusal(const std::vector<ZipEntry>& entries) {
        archiveWith(entries);
        try {
            prepareApp(assets(), target());
        } catch (const AppArchiveError& e) {
            // After a refusal, neither the target nor the sibling "app.unpacking" directory may
            // exist, and no escaping file may have been written.
            EXPECT_FALSE(fs::exists(target()));
            EXPECT_FALSE(fs::exists(root() / "user" / "app.unpacking"));
            EXPECT_FALSE(fs::exists(root() / "evil.py"));
            return e.what();
        }
        // Reached only when prepareApp returned normally.
        ADD_FAILURE() << "archive accepted";
        return {};
    }

    QTemporaryDir dir;
};

// Covers a directory entry ("shop/" with empty content) besides files, and checks that prepareApp
// returns the target path it was given.
TEST_F(AppArchiveTest, UnpacksProgramModulesAndAssets) {
    archiveWith({{"main.pyc", "code"},
                 {"shop/", ""},
                 {"shop/cart.py", "CART = 1\n"},
                 {"assets/logo.svg", "<svg/>"}});
    EXPECT_EQ(prepareApp(assets(), target()), target());
    EXPECT_EQ(readFile(target() / "main.pyc"), "code");
    EXPECT_EQ(readFile(target() / "shop" / "cart.py"), "CART = 1\n");
    EXPECT_EQ(readFile(target() / "assets" / "logo.svg"), "<svg/>");
}

// The archive is also found directly at assets/app.zip, not only at assets/app/app.zip.
TEST_F(AppArchiveTest, FindsTheArchiveAtTheTopOfTheAssetsToo) {
    archiveWith({{"main.py", "print(1)"}}, "app.zip");
    prepareApp(assets(), target());
    EXPECT_EQ(readFile(target() / "main.py"), "print(1)");
}

// unpackAppArchive returns true when it unpacked and false when the archive matches the one last
// unpacked into the target.
TEST_F(AppArchiveTest, UnpacksOnlyWhenTheArchiveChanged) {
    const fs::path archive = archiveWith({{"main.py", "v1"}});
    EXPECT_TRUE(unpackAppArchive(archive, target()));
    // A file the program wrote beside its modules survives a start with the
    // same archive, and goes when a new archive replaces the directory.
    std::ofstream(target() / "scratch.txt") << "x";
    EXPECT_FALSE(unpackAppArchive(archive, target()));
    EXPECT_TRUE(fs::exists(target() / "scratch.txt"));

    // Same default name, so this overwrites the file `archive` points to with new contents.
    archiveWith({{"main.py", "v2"}});
    EXPECT_TRUE(unpackAppArchive(archive, target()));
    EXPECT_EQ(readFile(target() / "main.py"), "v2");
    EXPECT_FALSE(fs::exists(target() / "scratch.txt"));
}

// The target holds a ".pyhost-archive-sha256" stamp; once it no longer matches, the archive is
// unpacked again, which restores the deleted main.py.
TEST_F(AppArchiveTest, ADamagedStampMeansUnpackAgain) {
    const fs::path archive = archiveWith({{"main.py", "v1"}});
    unpackAppArchive(archive, target());
    fs::remove(target() / "main.py");
    std::ofstream(target() / ".pyhost-archive-sha256") << "not a hash";
    EXPECT_TRUE(unpackAppArchive(archive, target()));
    EXPECT_EQ(readFile(target() / "main.py"), "v1");
}

// The first archive is accepted; the second, carrying an escaping entry, must throw and leave the
// first application's main.py ("good") in place.
TEST_F(AppArchiveTest, RefusesAPathTraversalAndKeepsThePreviousApplication) {
    archiveWith({{"main.py", "good"}});
    prepareApp(assets(), target());
    archiveWith({{"main.py", "bad"}, {"../../evil.py", "owned = True"}});
    try {
        prepareApp(assets(), target());
        ADD_FAILURE() << "archive accepted";
    } catch (const AppArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("\"../../evil.py\" would land outside"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(fs::exists(root() / "evil.py"));
    EXPECT_EQ(readFile(target() / "main.py"), "good");
}

// Three refusals: an absolute entry path, an entry whose third ZipEntry field marks it as a link,
// and an archive with no main.pyc or main.py at its top level ("lib/main.py" does not count).
TEST_F(AppArchiveTest, RefusesHostileOrIncompleteArchives) {
    EXPECT_NE(refusal({{"main.py", ""}, {"/tmp/evil.py", ""}}).find("would land outside"),
              std::string::npos);
    EXPECT_NE(refusal({{"main.py", ""}, {"assets/up", "../../..", true}}).find("is a link"),
              std::string::npos);
    EXPECT_NE(refusal({{"assets/logo.svg", ""}, {"lib/main.py", ""}})
                  .find("neither main.pyc nor main.py"),
              std::string::npos);
}

// With no archive at all prepareApp throws; a file that starts like a zip but is not one gives
// "cannot be opened" and creates no target.
TEST_F(AppArchiveTest, ReportsMissingAndDamagedArchives) {
    EXPECT_THROW(prepareApp(assets(), target()), AppArchiveError);
    fs::create_directories(assets());
    std::ofstream(assets() / "app.zip") << "PK\x03\x04 but not really a zip archive";
    try {
        prepareApp(assets(), target());
        ADD_FAILURE() << "archive accepted";
    } catch (const AppArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot be opened"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(target()));
}

}  // namespace
}  // namespace pyhost
