// Production start with the real interpreter on its own thread: the
// application archive is unpacked, the program runs with the launch script,
// and its session and exit codes reach the client. Headless: a session, no
// window.
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "fresh_process.h"
#include "program_archive.h"
#include "pyhost/interpreter.h"
#include "startup/boot_sequence.h"
#include "startup/prod_app.h"
#include "startup/startup_paths.h"
#include "startup/startup_state.h"
#include "support/run_loop.h"
#include "support/tree_search.h"
#include "transport/bridge_endpoint.h"
#include "zip_writer.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

using namespace std::chrono_literals;
using pyhost::test::ZipEntry;
using test::ranInFreshProcess;
using test::runUntil;

class ProductionStartTest : public testing::Test {
protected:
    // Each test gets its own temporary directory, so every folder it uses starts out empty.
    void SetUp() override {
        // An earlier launch in this process left its variables in the process
        // environment, where they would win over this test's.
        for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
            // The keys come from a snapshot of the environment, so unsetting a variable while
            // looping over them does not change the list.
            if (name.startsWith("ZUNA_")) qunsetenv(name.toLocal8Bit().constData());
        }
        ASSERT_TRUE(dir.isValid());
        // Every folder the start uses lies under the temporary directory, so nothing outside it is
        // touched and it is all removed with the fixture.
        paths = {dir.filePath("host/data"), dir.filePath("user/share"), dir.filePath("user/cache"),
                 dir.filePath("tmp")};
    }

    void packProgram(const std::string& name, std::vector<ZipEntry> extra = {}) {
        ASSERT_TRUE(test::writeProgramArchive(paths.assetsDir, name, std::move(extra)));
    }

    // QCoro::waitFor runs the event loop until the boot coroutine finishes, then returns its
    // result.
    bool boot() { return QCoro::waitFor(zuna::boot(state, paths)); }

    void launch() {
        // The callback receives the exit code that ProdApp reports; exitCode stays empty for as
        // long as the program keeps running.
        app = std::make_unique<ProdApp>(state, [this](int code) { exitCode = code; });
        app->start();
    }

    // Reports a size and a route, which starts the registration, and waits
    // for the reply and the program's first patch, which shows the greeting.
    static ControlPtr greeting(ZunaBackend& session) {
        // A null result means the program's first patch has not reached the session yet.
        return test::findByKey(Value(session.page()), "greeting");
    }
    bool registerSession(ZunaBackend& session) {
        session.updatePageSize({800, 600});
        session.onRouteUpdated("/");
        // Registration counts as done only when loading has ended and the greeting is present,
        // within 20 seconds.
        return runUntil([&] { return !session.isLoading() && greeting(session); }, 20s);
    }

    const std::optional<std::string>& bootMessage() const {
        return state.bootStatus->value().message;
    }

    bool bootMessageArrives() {
        return runUntil([&] { return bootMessage().has_value(); }, 20s);
    }

    QTemporaryDir dir;
    StartupPaths paths;
    StartupState state;
    std::optional<int> exitCode;
    std::unique_ptr<ProdApp> app;
};

TEST_F(ProductionStartTest, RegistersOverTheBridgeAfterRetryingTheFirstPackets) {
    if (ranInFreshProcess()) return;
    packProgram("served");
    ASSERT_TRUE(boot()) << bootMessage().value_or("");
    // In production the page URL names the in-process protocol endpoint by its port.
    EXPECT_EQ(state.pageUrl, "inproc://" + QString::number(state.protocolEndpoint->port()));
    launch();
    ZunaBackend session(app->backendOptions());
    session.updatePageSize({800, 600});
    session.onRouteUpdated("/");
    // The program holds back its handler, so the registration is refused
    // and retried meanwhile.
    test::runFor(300ms);
    // 300 ms later the session is still loading; only after the test creates the empty data/serve
    // file is registration expected to succeed.
    EXPECT_TRUE(session.isLoading());
    QFile(QDir(paths.appSupportDir).filePath("data/serve")).open(QIODevice::WriteOnly);

    ASSERT_TRUE(registerSession(session)) << session.error() << bootMessage().value_or("");
    EXPECT_EQ(greeting(session)->get<std::string>("value", ""), "served over the bridge");
    EXPECT_TRUE(state.bootStatus->value().ready);
    // No exit code means the program is still running after serving the session.
    EXPECT_FALSE(exitCode);
}

TEST_F(ProductionStartTest, TheProgramsExitCodeEndsTheProcess) {
    if (ranInFreshProcess()) return;
    packProgram("exits");
    ASSERT_TRUE(boot()) << bootMessage().value_or("");
    launch();
    ASSERT_TRUE(runUntil([&] { return exitCode.has_value(); }, 20s));
    EXPECT_EQ(exitCode, 3);
    // A program that leaves with sys.exit ends the process with its code and no boot message,
    // which would otherwise keep the boot screen up.
    EXPECT_FALSE(bootMessage()) << "the process ends without a message";
    QFile log(state.consoleLogPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The console log holds exactly what the program printed before it left.
    EXPECT_EQ(log.readAll(), "leaving with 3\n") << "nothing runs after sys.exit";
}

TEST_F(ProductionStartTest, AnExceptionShowsTheConsoleLogWithItsTraceback) {
    if (ranInFreshProcess()) return;
    packProgram("fails");
    ASSERT_TRUE(boot()) << bootMessage().value_or("");
    launch();
    ASSERT_TRUE(bootMessageArrives());
    const std::string message = *bootMessage();
    // The boot message is the console log: the program's own output first, then the Python
    // traceback.
    EXPECT_TRUE(message.starts_with("starting the shop\nTraceback (most recent call last):"))
        << message;
    EXPECT_NE(message.find("shop_rules.py\", line 2, in total"), std::string::npos) << message;
    EXPECT_NE(message.find("ZeroDivisionError: division by zero"), std::string::npos) << message;
    // The stage stays at startingUp, so the boot screen keeps showing the message rather than
    // moving on.
    EXPECT_EQ(state.bootStatus->value().stage, BootStage::startingUp);
    EXPECT_FALSE(exitCode);
}

struct Report {
    QJsonObject json;
    // A missing variable reads as empty text.
    QString env(const char* name) const { return json["env"][name].toString(); }
};

class LaunchReportTest : public ProductionStartTest {
protected:
    // Starts the report program; its one JSON line arrives in the boot message.
    Report launchReport(QStringList arguments) {
        state.entryArguments = arguments;
        // boot reads args as well, and in another test they switch it to developer arguments, so
        // the same list goes into both fields.
        state.args = arguments;
        packProgram("report");
        EXPECT_TRUE(boot()) << bootMessage().value_or("");
        launch();
        EXPECT_TRUE(bootMessageArrives());
        const QString log = QString::fromStdString(bootMessage().value_or(""));
        const qsizetype at = log.indexOf("REPORT ");
        EXPECT_GE(at, 0) << log.toStdString();
        // The JSON starts after the seven characters of "REPORT " and ends at the next newline.
        const QString line = log.mid(at + 7).section('\n', 0, 0);
        return {QJsonDocument::fromJson(line.toUtf8()).object()};
    }
};

TEST_F(LaunchReportTest, WithoutArgumentsTheProgramSeesOneEmptyArgument) {
    if (ranInFreshProcess()) return;
    const Report report = launchReport({});
    EXPECT_EQ(report.json["argv"].toVariant().toStringList(), QStringList{""});
    EXPECT_EQ(report.json["name"].toString(), "__main__");
    // Both paths are canonicalised, so links in either path do not make them differ.
    EXPECT_EQ(QFileInfo(report.json["executable"].toString()).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());

    const QString dataDir = QDir(paths.appSupportDir).filePath("data");
    // The program runs with the data folder under the app support folder as its current directory,
    // and the environment names that folder as the data storage.
    EXPECT_EQ(report.json["cwd"].toString(), dataDir);
    EXPECT_EQ(report.env("ZUNA_APP_STORAGE_DATA"), dataDir);
    EXPECT_EQ(report.env("ZUNA_APP_STORAGE_CACHE"), paths.cacheDir);
    EXPECT_EQ(report.env("ZUNA_APP_STORAGE_TEMP"), paths.tempDir);
    // The console log lives in the cache folder.
    EXPECT_EQ(report.env("ZUNA_APP_CONSOLE"), paths.cacheDir + "/console.log");
    EXPECT_EQ(report.env("ZUNA_PLATFORM"), "linux");
    EXPECT_EQ(report.env("ZUNA_BRIDGE_PORT"), QString::number(state.protocolEndpoint->port()));
    EXPECT_EQ(report.env("ZUNA_BRIDGE_EXIT_PORT"), QString::number(state.exitEndpoint->port()));
    EXPECT_EQ(report.env("ZUNA_ASSETS_DIR"), QDir(paths.appSupportDir).filePath("app/assets"));
    EXPECT_TRUE(QFile::exists(report.env("SSL_CERT_FILE")));
    EXPECT_EQ(report.env("REQUESTS_CA_BUNDLE"), report.env("SSL_CERT_FILE"));
    EXPECT_EQ(report.env("OPENBLAS_NUM_THREADS"), "1");
}

TEST_F(LaunchReportTest, DebugReachesTheProgramAndAPresetVariableWins) {
    if (ranInFreshProcess()) return;
    qputenv("ZUNA_APP_STORAGE_DATA", "/preset/by/the/user");
    const Report report = launchReport({"--debug"});
    qunsetenv("ZUNA_APP_STORAGE_DATA");
    EXPECT_EQ(report.json["argv"].toVariant().toStringList(), QStringList{"--debug"});
    // A variable that is already set before the launch is kept, and the computed value is dropped.
    EXPECT_EQ(report.env("ZUNA_APP_STORAGE_DATA"), "/preset/by/the/user");
    // The current directory is still the computed one.
    EXPECT_EQ(report.json["cwd"].toString(), QDir(paths.appSupportDir).filePath("data"));
}

// Spawned workers start this test executable, which hands them to the interpreter before any test
// runs; that is what makes the pool work.
TEST_F(ProductionStartTest, AMultiprocessingPoolWithTheSpawnMethodWorks) {
    if (ranInFreshProcess()) return;
    packProgram("pool");
    ASSERT_TRUE(boot()) << bootMessage().value_or("");
    launch();
    // The wait ends on either outcome, an exit code or a boot message. It allows 60 seconds
    // because each worker starts an interpreter of its own. On failure the message is printed next
    // to the code.
    ASSERT_TRUE(runUntil([&] { return exitCode || bootMessage(); }, 60s));
    EXPECT_EQ(exitCode, 42) << bootMessage().value_or("");
}

TEST_F(ProductionStartTest, AfterAnEngineRestartTheRunningProgramAnswersTheNewClient) {
    if (ranInFreshProcess()) return;
    packProgram("served");
    ASSERT_TRUE(boot());
    QFile(QDir(paths.appSupportDir).filePath("data/serve")).open(QIODevice::WriteOnly);
    launch();
    {
        // The first session is destroyed when this block ends, before the engine restarts.
        ZunaBackend first(app->backendOptions());
        ASSERT_TRUE(registerSession(first)) << first.error();
    }

    // The engine starts over with new endpoints; the program lives on, is
    // not launched again, and moves to the new protocol port.
    StartupState restarted;
    // The second boot gets a fresh state but the same folders, so it finds the program that is
    // already running.
    ASSERT_TRUE(QCoro::waitFor(zuna::boot(restarted, paths)));
    const BootStatus before = restarted.bootStatus->value();
    ProdApp again(restarted, [this](int code) { exitCode = code; });
    again.start();
    test::runFor(200ms);
    // Since the second start leaves the whole boot status unchanged after 200 ms, the program was
    // not launched again.
    EXPECT_EQ(restarted.bootStatus->value(), before);

    ZunaBackend second(again.backendOptions());
    EXPECT_TRUE(registerSession(second)) << second.error();
    EXPECT_FALSE(exitCode);
}

TEST_F(ProductionStartTest, AnArchiveWithAPathTraversalIsRefused) {
    // The tests from here on only boot and never launch, so they do not call ranInFreshProcess.
    packProgram("exits", {{"../../../evil.py", "owned = True"}});
    EXPECT_FALSE(boot());
    // The refusal happens while the archive is unpacked, so the stage stays at preparing.
    EXPECT_EQ(state.bootStatus->value().stage, BootStage::preparing);
    EXPECT_NE(bootMessage().value_or("").find("\"../../../evil.py\" would land outside"),
              std::string::npos)
        << bootMessage().value_or("");
    // The entry tried to climb three levels up. No file appears in either folder above the
    // extraction folder.
    EXPECT_FALSE(QFile::exists(dir.filePath("evil.py")));
    EXPECT_FALSE(QFile::exists(dir.filePath("user/evil.py")));
    EXPECT_TRUE(state.pageUrl.isEmpty()) << "nothing was prepared further";
}

TEST_F(ProductionStartTest, AMissingArchiveIsABootMessage) {
    EXPECT_FALSE(boot());
    EXPECT_EQ(state.bootStatus->value().stage, BootStage::preparing);
    EXPECT_NE(bootMessage().value_or("").find("No application archive"), std::string::npos);
}

TEST_F(ProductionStartTest, DeveloperArgumentsNeedNoArchive) {
    const QString pidFile = dir.filePath("zuna.pid");
    // The developer arguments are a page URL, a PID file path and an assets folder; the assets
    // folder becomes ZUNA_ASSETS_DIR.
    state.args = {"tcp://127.0.0.1:8550", pidFile, "/srv/shop/assets"};
    ASSERT_TRUE(boot()) << bootMessage().value_or("");
    EXPECT_EQ(state.pageUrl, "tcp://127.0.0.1:8550");
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_EQ(pid.readAll(), QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(state.environmentVariables.value("ZUNA_ASSETS_DIR"), "/srv/shop/assets");
    // With a page URL given, no protocol endpoint is created and no program is started.
    EXPECT_FALSE(state.protocolEndpoint) << "no bridge, no program";
}

TEST_F(ProductionStartTest, AnUnwritablePidFileIsABootMessage) {
    // The PID file's parent folder does not exist, so writing the file fails during boot.
    state.args = {"tcp://127.0.0.1:8550", dir.filePath("missing/folder/zuna.pid")};
    EXPECT_FALSE(boot());
    EXPECT_EQ(state.bootStatus->value().stage, BootStage::preparing);
    EXPECT_NE(bootMessage().value_or("").find("Cannot write the PID file"), std::string::npos);
}

}  // namespace
}  // namespace zuna
