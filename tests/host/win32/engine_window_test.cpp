// The main engine window: shown maximized at once, and again by the first
// frame unless ZUNA_HIDE_WINDOW_ON_START exists (even empty).

#include "order_window_fixture.h"

namespace kovira::testing_support {
namespace {

TEST(EngineWindowTest, FirstFrameShowsTheWindowUnlessHiddenOnStart) {
    struct Case {
        const wchar_t* value;  // null: unset
        bool shownAgain;
    };
    for (const Case& c : {Case{nullptr, true}, Case{L"", false}, Case{L"1", false}}) {
        SCOPED_TRACE(c.value ? testing::PrintToString(std::wstring(c.value)) : "unset");
        SetEnvironmentVariableW(L"ZUNA_HIDE_WINDOW_ON_START", c.value);
        win32::EngineWindow window(win32::EngineProject::fromDirectory(L"data"), 0,
                                   win32::processOrderWindows().registry());
        ASSERT_TRUE(window.OpenWindow(L"Kovira", {10, 10}, {800, 600}));
        EXPECT_TRUE(IsZoomed(window.Handle())) << "shown maximized at creation";
        // Minimized before the first frame: only a reveal brings it back.
        ShowWindow(window.Handle(), SW_MINIMIZE);
        const auto* engine = test_engine::engineOf(window.Handle());
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(pumpUntil([&] { return engine->frames > 0; }));
        pumpUntil([] { return false; }, 100ms);
        EXPECT_EQ(IsZoomed(window.Handle()) != FALSE, c.shownAgain);
        EXPECT_EQ(IsIconic(window.Handle()) != FALSE, !c.shownAgain);
        EXPECT_EQ(engine->plugins.size(), 9u);
    }
    SetEnvironmentVariableW(L"ZUNA_HIDE_WINDOW_ON_START", nullptr);
}

}  // namespace
}  // namespace kovira::testing_support
