/*
 * Tests deleteFolderTree with PosixFileSystem on real folders. Each test gets a product folder
 * with nested cache/deep, plus an outside folder holding keep.txt that links can point at.
 * Read-only contents and links inside the tree are deleted, and link targets are kept. A product
 * path that is a link or a plain file is refused, and a missing one counts as deleted.
 */
#include "host/core/tree_deletion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "host/linux/posix_file_system.h"

namespace kovira {
namespace {

namespace fs = std::filesystem;

// A product folder in a fresh temporary directory, and a folder outside it.
class TreeDeletionTest : public testing::Test {
protected:
    void SetUp() override {
        // The pid and test name make the root unique. The remove_all clears anything a crashed
        // earlier run left behind.
        root = fs::temp_directory_path() / ("kovira-delete-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        product = root / "Kovira";
        outside = root / "outside";
        fs::create_directories(product / "cache" / "deep");
        fs::create_directories(outside);
        write(outside / "keep.txt");
    }
    void TearDown() override {
        std::error_code ignored;
        // Gives the owner full rights on the root before removing it. Errors are ignored because a
        // test may already have deleted parts of the tree.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }
    static void write(const fs::path& file) { std::ofstream(file) << "data"; }

    fs::path root, product, outside;
    PosixFileSystem files;
};

TEST_F(TreeDeletionTest, DeletesReadOnlyFilesAndFolders) {
    const fs::path file = product / "cache" / "deep" / "ledger.db";
    write(file);
    fs::permissions(file, fs::perms::owner_read);
    // The deepest folder loses write permission and its file becomes read-only; the deletion must
    // still succeed.
    fs::permissions(product / "cache" / "deep", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(deleteFolderTree(files, product.string()));
    EXPECT_FALSE(fs::exists(product));
}

TEST_F(TreeDeletionTest, LinksInsideAreRemovedAndTheirTargetsKept) {
    fs::create_directory_symlink(outside, product / "linked-dir");
    fs::create_symlink(outside / "keep.txt", product / "cache" / "linked-file");
    EXPECT_TRUE(deleteFolderTree(files, product.string()));
    EXPECT_FALSE(fs::exists(product));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(TreeDeletionTest, AFolderThatIsItselfALinkIsRefused) {
    fs::remove_all(product);
    fs::create_directory_symlink(outside, product);
    EXPECT_FALSE(deleteFolderTree(files, product.string()));
    // The link itself must survive, not just its target.
    EXPECT_TRUE(fs::is_symlink(product));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST_F(TreeDeletionTest, AMissingFolderCountsAsDeleted) {
    fs::remove_all(product);
    // Nothing to delete is success.
    EXPECT_TRUE(deleteFolderTree(files, product.string()));
}

TEST_F(TreeDeletionTest, AFileInPlaceOfTheFolderIsRefused) {
    fs::remove_all(product);
    write(product);
    EXPECT_FALSE(deleteFolderTree(files, product.string()));
}

}  // namespace
}  // namespace kovira
