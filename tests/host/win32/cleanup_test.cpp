// Kovira.exe --kovira-uninstall-cleanup against the real Credential
// Manager and file system of the user.

#include <windows.h>
// (first: the other system headers build on it)
#include <gtest/gtest.h>
#include <knownfolders.h>
#include <shlobj.h>
#include <wincred.h>

#include "host/win32/win32_entry_platform.h"
#include "process_helpers.h"

namespace kovira::testing_support {
namespace {

void writeCredential(const std::wstring& target) {
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = const_cast<wchar_t*>(target.c_str());
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    BYTE secret[] = {1, 2, 3};
    credential.CredentialBlob = secret;
    credential.CredentialBlobSize = sizeof(secret);
    ASSERT_TRUE(CredWriteW(&credential, 0));
}

bool credentialExists(const std::wstring& target) {
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(target.c_str(), CRED_TYPE_GENERIC, 0, &credential)) return false;
    CredFree(credential);
    return true;
}

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void writeFile(const std::wstring& path, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
}

bool isLink(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// What a failed test left behind, so the next test starts clean; links are
// removed, not entered.
void removeLeftovers(const std::wstring& path) {
    if (isLink(path)) {
        removeDirectoryLink(path);
        return;
    }
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = path + L"\\" + name;
            SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeLeftovers(child);
            } else {
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

class CleanupTest : public ::testing::Test {
protected:
    void SetUp() override {
        PWSTR localAppData = nullptr;
        ASSERT_HRESULT_SUCCEEDED(
            SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData));
        const std::wstring base = localAppData;
        CoTaskMemFree(localAppData);
        folder_ = base + L"\\Kovira";
        target_ = base + L"\\KoviraLinkTarget";
        ASSERT_FALSE(exists(folder_)) << "left over from an earlier run";
        // What a link points to: never to be touched.
        CreateDirectoryW(target_.c_str(), nullptr);
        writeFile(target_ + L"\\keep.txt");
    }

    void TearDown() override {
        if (mutex_) CloseHandle(mutex_);
        if (exists(folder_)) removeLeftovers(folder_);
    }

    static std::optional<DWORD> runCleanup(std::chrono::milliseconds timeout = 60s) {
        Process cleanup = Process::startHost({L"--kovira-uninstall-cleanup"});
        return cleanup.waitForExit(timeout);
    }

    std::wstring folder_, target_;
    HANDLE mutex_ = nullptr;
};

TEST_F(CleanupTest, NothingToRemoveSucceedsAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runCleanup(), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(CleanupTest, RemovesTheProductsCredentialsAndFolder) {
    const std::wstring removed[] = {
        L"com.kovira.trusted-session.a",
        L"credential@com.kovira.offline-device.b",
        L"device-key@com.kovira.terminal-revocation.c",
        L"anchor@com.kovira.trusted-session.d",
    };
    const std::wstring kept[] = {
        L"x-com.kovira.trusted-session.e",            // the prefix elsewhere than at the start
        L"device-key@x@com.kovira.offline-device.f",  // nor right after a form
        L"com.kovira.settings.g",                     // no product suffix
        L"Com.Kovira.trusted-session.h",              // names match case-sensitively
    };
    for (const auto& target : removed)
        writeCredential(target);
    for (const auto& target : kept)
        writeCredential(target);

    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder_ + L"\\cache").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder_ + L"\\cache\\deep").c_str(), nullptr));
    writeFile(folder_ + L"\\cache\\deep\\locked.db", FILE_ATTRIBUTE_READONLY);
    writeFile(folder_ + L"\\settings.json");
    ASSERT_TRUE(CreateDirectoryW((folder_ + L"\\sealed").c_str(), nullptr));
    writeFile(folder_ + L"\\sealed\\note.txt", FILE_ATTRIBUTE_READONLY);
    SetFileAttributesW((folder_ + L"\\sealed").c_str(), FILE_ATTRIBUTE_READONLY);

    EXPECT_EQ(runCleanup(), 0u);
    for (const auto& target : removed)
        EXPECT_FALSE(credentialExists(target)) << testing::PrintToString(target);
    for (const auto& target : kept) {
        EXPECT_TRUE(credentialExists(target)) << testing::PrintToString(target);
        CredDeleteW(target.c_str(), CRED_TYPE_GENERIC, 0);
    }
    EXPECT_FALSE(exists(folder_));
}

TEST_F(CleanupTest, WaitsWhileTheProductRuns) {
    mutex_ = CreateMutexW(nullptr, FALSE, win32::kInstanceMutexName);
    ASSERT_TRUE(mutex_);
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    Process cleanup = Process::startHost({L"--kovira-uninstall-cleanup"});
    EXPECT_FALSE(cleanup.waitForExit(1500ms)) << "must wait for the running product";
    EXPECT_TRUE(exists(folder_));
    CloseHandle(std::exchange(mutex_, nullptr));
    EXPECT_EQ(cleanup.waitForExit(30s), 0u);
    EXPECT_FALSE(exists(folder_));
}

// Links are never followed: what they point to stays. Windows removes a
// junction inside the folder; Wine cannot remove a directory link through
// its Win32 calls, so there the clean-up keeps failing and reports it.
TEST_F(CleanupTest, LinkInsideTheFolderIsNotFollowed) {
    ASSERT_TRUE(CreateDirectoryW(folder_.c_str(), nullptr));
    writeFile(folder_ + L"\\settings.json");
    const std::wstring link = folder_ + L"\\shared";
    ASSERT_TRUE(makeDirectoryLink(link, target_));

    const auto code = runCleanup(90s);
    EXPECT_TRUE(exists(target_ + L"\\keep.txt"));
    if (runningUnderWine()) {
        EXPECT_EQ(code, 4u);
        EXPECT_TRUE(removeDirectoryLink(link));
        EXPECT_TRUE(RemoveDirectoryW(folder_.c_str()));
    } else {
        EXPECT_EQ(code, 0u);
        EXPECT_FALSE(exists(folder_));
    }
}

TEST_F(CleanupTest, FolderThatIsALinkFails) {
    ASSERT_TRUE(makeDirectoryLink(folder_, target_));
    EXPECT_EQ(runCleanup(90s), 4u);
    EXPECT_TRUE(exists(target_ + L"\\keep.txt"));
    EXPECT_TRUE(removeDirectoryLink(folder_));
}

}  // namespace
}  // namespace kovira::testing_support
