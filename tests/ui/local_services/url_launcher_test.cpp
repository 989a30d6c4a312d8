// The "UrlLauncher" service with the desktop's link handlers: a scheme
// handler registered the XDG way (a .desktop file and mimeapps.list in
// private XDG folders) is found and receives the launched link.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "service_fixture.h"
#include "services/links/desktop_url_handler.h"
#include "services/links/url_launcher_service.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

// Fixture that gives the service private XDG data and config folders holding a shell script
// registered as the default handler of "zunatest:" links, and puts both variables back in
// TearDown.
class UrlLauncherTest : public ServiceFixture {
protected:
    void SetUp() override {
        // Read before overriding, so TearDown can restore the caller's environment.
        saved = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")};
        qputenv("XDG_DATA_HOME", folder.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());
        // A handler for "zunatest:" links that writes down what it was given.
        QDir().mkpath(folder.filePath("data/applications"));
        QDir().mkpath(folder.filePath("config"));
        const QString script = folder.filePath("handler.sh");
        // The script writes its first argument into the file "launched", which the launch test
        // waits for.
        writeFile(script,
                  "#!/bin/sh\necho \"$1\" > " + folder.filePath("launched").toUtf8() + "\n");
        // Without the owner's execute bit the Exec line of the entry could not run the script.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // %u hands the link to the script as one argument; the MimeType entry declares the scheme
        // it handles.
        writeFile(
            folder.filePath("data/applications/zunatest-handler.desktop"),
            "[Desktop Entry]\nType=Application\nName=Zuna test handler\nExec=" + script.toUtf8() +
                " %u\nMimeType=x-scheme-handler/zunatest;\nNoDisplay=true\n");
        // Makes the entry above the default for the scheme, which is how a handler is found.
        writeFile(folder.filePath("config/mimeapps.list"),
                  "[Default Applications]\nx-scheme-handler/zunatest=zunatest-handler.desktop\n");
        // The control and service are only made once the handler files exist.
        control = makeControl("UrlLauncher");
        service =
            std::make_unique<UrlLauncherService>(control, std::make_shared<DesktopUrlHandler>());
        service->init();
    }
    void TearDown() override {
        service->dispose();
        qputenv("XDG_DATA_HOME", saved.first);
        qputenv("XDG_CONFIG_HOME", saved.second);
    }
    // A failed ASSERT_TRUE here returns from writeFile only; the test goes on and fails later on
    // the missing file.
    static void writeFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
    std::pair<QByteArray, QByteArray> saved;
    ControlPtr control;
    std::unique_ptr<UrlLauncherService> service;
};

TEST_F(UrlLauncherTest, CanLaunchWhatTheSystemHasAHandlerFor) {
    LogCapture log;
    // A file URL to the handler script, which exists, unlike the .pdf case below that must be
    // refused.
    const std::string existing =
        QUrl::fromLocalFile(folder.filePath("handler.sh")).toString().toStdString();
    // The URL may be text, nil or a record with url and target; each case pairs it with the
    // expected answer.
    const std::vector<std::pair<Value, bool>> cases = {
        {"zunatest://order/5", true},
        {"ZUNATEST:order", true},  // schemes ignore letter case
        {"nosuchscheme://x", false},
        {existing, true},
        {"file:///no/such/file.pdf", false},
        {"no scheme at all", false},
        {Value(), false},
        {args({{"url", "zunatest://x"}, {"target", "_blank"}}), true},
    };
    for (const auto& [url, expected] : cases) {
        EXPECT_EQ(call(control, "can_launch_url", args({{"url", url}})), Value(expected))
            << url.toString();
    }
    // The log names the service class, not the control type "UrlLauncher".
    EXPECT_TRUE(log.hasLine("UrlLauncherService.can_launch_url({url: zunatest://order/5})"));
}

TEST_F(UrlLauncherTest, ALaunchedLinkReachesItsHandler) {
    // The link comes nested as a record with its target, together with a mode, and the call
    // answers nil.
    EXPECT_TRUE(call(control, "launch_url",
                     args({{"url", args({{"url", "zunatest://order/7"}, {"target", "_blank"}})},
                           {"mode", "platformDefault"}}))
                    .isNil());
    QFile launched(folder.filePath("launched"));
    // The handler runs on its own, so the test polls for up to 10 seconds; the size check waits
    // until the script's write has landed, not just the file's creation.
    ASSERT_TRUE(runUntil([&] { return launched.exists() && launched.size() > 0; },
                         std::chrono::seconds(10)));
    ASSERT_TRUE(launched.open(QIODevice::ReadOnly));
    // trimmed drops the newline that echo appends.
    EXPECT_EQ(launched.readAll().trimmed(), "zunatest://order/7");
}

TEST_F(UrlLauncherTest, TheDesktopSupportsExternalModesOnly) {
    // Only the two external modes are supported, and closing is supported for none of them.
    const std::vector<std::pair<const char*, bool>> modes = {
        {"platformDefault", true},
        {"externalApplication", true},
        {"inAppWebView", false},
        {"inAppBrowserView", false},
        {"externalNonBrowserApplication", false},
    };
    for (const auto& [mode, supported] : modes) {
        EXPECT_EQ(call(control, "supports_launch_mode", args({{"mode", mode}})), Value(supported))
            << mode;
        EXPECT_EQ(call(control, "supports_close_for_launch_mode", args({{"mode", mode}})),
                  Value(false))
            << mode;
    }
    // Both answer nil on the desktop instead of failing.
    EXPECT_TRUE(call(control, "close_in_app_web_view").isNil());
    EXPECT_TRUE(call(control, "open_window", args({{"url", "https://example.com"}})).isNil());
    // launch_url with no arguments fails, unlike the unknown method below whose message names the
    // control type.
    EXPECT_EQ(call(control, "launch_url"), Value("error: No URL to launch"));
    EXPECT_EQ(call(control, "launch"), Value("error: Unknown UrlLauncher method: launch"));
}

}  // namespace
}  // namespace zuna::test
