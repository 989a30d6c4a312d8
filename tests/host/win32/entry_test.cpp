// The process entry of Kovira.exe: second launches, the instance lock,
// order pop-ups, the uninstall switch and multiprocessing children.

#include <gtest/gtest.h>

#include "host/win32/win32_entry_platform.h"
#include "host/win32/win32_window.h"
#include "process_helpers.h"

namespace kovira::testing_support {
namespace {

using win32::Win32Window;
using Environment = std::map<std::wstring, std::optional<std::wstring>>;

constexpr const wchar_t* kPopup = L"KOVIRA_ORDER_POPUP";
constexpr const wchar_t* kReturn = L"KOVIRA_ORDER_RETURN";

class EntryTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (mutex_) CloseHandle(mutex_);
    }

    // A host window in this process stands for a running instance.
    void openInstanceWindow() {
        ASSERT_TRUE(instanceWindow_.OpenWindow(win32::kWindowTitle, {10, 10}, {640, 480}));
    }

    void holdInstanceMutex() {
        mutex_ = CreateMutexW(nullptr, FALSE, win32::kInstanceMutexName);
        ASSERT_TRUE(mutex_);
        ASSERT_NE(GetLastError(), DWORD(ERROR_ALREADY_EXISTS)) << "another instance is running";
    }

    static bool instanceMutexExists() {
        HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, win32::kInstanceMutexName);
        if (mutex) CloseHandle(mutex);
        return mutex != nullptr;
    }

    // Waits for the process's own main window, closes it and expects exit 0.
    static void expectOwnWindowThenClose(Process& process) {
        ASSERT_TRUE(pumpUntil([&] { return !hostWindowsOf(process.id()).empty(); }))
            << "no window opened";
        PostMessageW(hostWindowsOf(process.id()).front(), WM_CLOSE, 0, 0);
        EXPECT_EQ(process.waitForExit(10s), 0u);
    }

    Win32Window instanceWindow_;
    HANDLE mutex_ = nullptr;
};

TEST_F(EntryTest, SecondLaunchRestoresTheRunningWindowAndLeaves) {
    Process first = Process::startHost({});
    ASSERT_TRUE(pumpUntil([&] { return !hostWindowsOf(first.id()).empty(); }));
    HWND window = hostWindowsOf(first.id()).front();
    EXPECT_TRUE(IsZoomed(window)) << "the main window opens maximized";
    EXPECT_TRUE(instanceMutexExists());
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(pumpUntil([&] { return IsIconic(window) != FALSE; }));

    Process second = Process::startHost({});
    EXPECT_EQ(second.waitForExit(5s), 0u);
    EXPECT_TRUE(pumpUntil([&] { return !IsIconic(window); }, 3s)) << "not restored";
    EXPECT_FALSE(first.waitForExit(0ms)) << "the first instance must keep running";

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.waitForExit(10s), 0u);
}

// Found by its window, the running instance is activated without touching
// the lock: had the launch created the mutex, it would have become the
// first instance and stayed.
TEST_F(EntryTest, RunningWindowIsFoundBeforeTheLock) {
    openInstanceWindow();
    Process launch = Process::startHost({});
    EXPECT_EQ(launch.waitForExit(3s), 0u);
    EXPECT_FALSE(instanceMutexExists());
}

TEST_F(EntryTest, LockWithoutWindowIsPolledForAboutThreeSeconds) {
    holdInstanceMutex();
    const auto start = std::chrono::steady_clock::now();
    Process launch = Process::startHost({});
    EXPECT_EQ(launch.waitForExit(15s), 0u);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 2500ms);
    EXPECT_TRUE(hostWindowsOf(launch.id()).empty());
}

// Pop-ups open a window of their own beside a running instance and never
// create the lock; malformed variables make an ordinary (second) launch.
TEST_F(EntryTest, PopupVariablesBypassTheSingleInstanceRule) {
    const std::wstring upperGuid = L"0123ABCD-4567-89EF-ABCD-0123456789AB";
    const std::wstring lowerGuid = L"0123abcd-4567-89ef-abcd-0123456789ab";
    struct Case {
        const char* name;
        Environment environment;
        bool popup;
    };
    const Case cases[] = {
        {"sale, new order", {{kPopup, L"sale:new"}, {kReturn, std::nullopt}}, true},
        {"purchase, GUIDs", {{kPopup, L"purchase:" + upperGuid}, {kReturn, lowerGuid}}, true},
        {"empty id", {{kPopup, L"sale:"}, {kReturn, std::nullopt}}, false},
        {"new in capitals", {{kPopup, L"sale:NEW"}, {kReturn, std::nullopt}}, false},
        {"unknown kind", {{kPopup, L"refund:new"}, {kReturn, std::nullopt}}, false},
        {"64 characters",
         {{kPopup, L"sale:new" + std::wstring(56, L'x')}, {kReturn, std::nullopt}},
         false},
        {"return of 35", {{kPopup, L"sale:new"}, {kReturn, lowerGuid.substr(1)}}, false},
        {"return of 37", {{kPopup, L"sale:new"}, {kReturn, lowerGuid + L"0"}}, false},
        {"return without its last dash",
         {{kPopup, L"sale:new"}, {kReturn, lowerGuid.substr(0, 23) + L"0" + lowerGuid.substr(24)}},
         false},
    };
    openInstanceWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Process launch = Process::startHost({}, c.environment);
        if (c.popup) {
            ASSERT_TRUE(pumpUntil([&] { return !hostWindowsOf(launch.id()).empty(); }));
            EXPECT_FALSE(instanceMutexExists());
            expectOwnWindowThenClose(launch);
        } else {
            EXPECT_EQ(launch.waitForExit(3s), 0u);
        }
    }
}

// Only exactly the switch runs the clean-up; anything else is an ordinary
// start whose arguments reach the application in UTF-8 (one that is not
// valid UTF-16 as an empty string).
TEST_F(EntryTest, UninstallSwitchMustStandAlone) {
    struct Case {
        std::vector<std::wstring> arguments;
        std::wstring seenByTheApplication;
    };
    const Case cases[] = {
        {{L"--kovira-uninstall-cleanup", L"extra"}, L"--kovira-uninstall-cleanup|extra"},
        {{L"--Kovira-Uninstall-Cleanup"}, L"--Kovira-Uninstall-Cleanup"},
        {{L"--kovira-uninstall-cleanup", L"caf\u00e9", std::wstring(1, wchar_t(0xD800)), L"x"},
         L"--kovira-uninstall-cleanup|caf\u00e9||x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.seenByTheApplication));
        Process launch = Process::startHost(c.arguments);
        ASSERT_TRUE(pumpUntil([&] { return !hostWindowsOf(launch.id()).empty(); }));
        // The engine's view is attached right after the window appears.
        HWND view = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            return (view = GetWindow(hostWindowsOf(launch.id()).front(), GW_CHILD)) != nullptr;
        }));
        wchar_t text[256] = {};
        GetWindowTextW(view, text, 256);
        EXPECT_EQ(std::wstring(text), c.seenByTheApplication);
        expectOwnWindowThenClose(launch);
    }
}

TEST_F(EntryTest, MainWindowThatCannotStartExitsWithOne) {
    Process launch = Process::startHost({}, {{L"KOVIRA_TEST_ENGINE_REFUSE", L"1"}});
    EXPECT_EQ(launch.waitForExit(10s), 1u);
    EXPECT_FALSE(instanceMutexExists());
}

TEST_F(EntryTest, MultiprocessingChildRunsTheInterpreterOnly) {
    holdInstanceMutex();  // a child ignores the running instance too
    Process child = Process::startHost({L"--multiprocessing-fork", L"17"});
    EXPECT_EQ(child.waitForExit(5s), 17u);
    EXPECT_TRUE(hostWindowsOf(child.id()).empty());
}

}  // namespace
}  // namespace kovira::testing_support
