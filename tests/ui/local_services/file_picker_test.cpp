// The "FilePicker" service with Qt's real file dialog, answered the way a
// user would, and its uploads to a loopback HTTP server.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "service_fixture.h"
#include "services/files/file_picker_service.h"
#include "services/files/file_upload.h"
#include "services/files/qt_file_dialogs.h"
#include "support/log_capture.h"
#include "upload_receiver.h"

namespace zuna::test {
namespace {

// Drives FilePickerService through real Qt file dialogs. The control is made with `on_upload` set,
// and upload events are read back from `backend.events`.
class FilePickerTest : public ServiceFixture {
protected:
    // The default page address matters only for relative upload addresses. The test that uses one
    // calls `start` again with an http page.
    void SetUp() override { start(QUrl("tcp://127.0.0.1:1")); }
    void TearDown() override { service->dispose(); }

    void start(const QUrl& pageUrl) {
        // `start` can run twice in one test, so the first service is disposed before its control
        // and service are replaced.
        if (service) service->dispose();
        control = makeControl("FilePicker", Map{{"on_upload", true}});
        service = std::make_unique<FilePickerService>(control, std::make_shared<QtFileDialogs>(),
                                                      pageUrl);
        service->init();
    }

    QString write(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        // Returns the full path. The QFile closes when it goes out of scope, so the content is on
        // disk before any dialog or upload reads it.
        return file.fileName();
    }

    // The dialog on the screen, once it shows.
    static QFileDialog* dialog() {
        QFileDialog* shown = nullptr;
        // The service opens the dialog itself during a pending call, so the top-level widgets are
        // polled while the loop runs. If `runUntil` gives up, the result stays null.
        runUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) shown = d;
            }
            return shown != nullptr;
        });
        return shown;
    }
    // Chooses the files of the folder by name, as typed into the dialog.
    void choose(const QStringList& names) {
        QFileDialog* d = dialog();
        ASSERT_TRUE(d);
        // Moving the dialog to the test folder makes the typed bare names resolve there.
        d->setDirectory(folder.path());
        QStringList quoted;
        for (const QString& name : names)
            quoted.append('"' + name + '"');
        // One name is typed bare. Several are each quoted and joined by spaces, which is how the
        // dialog's name field takes a multiple selection.
        d->findChild<QLineEdit*>("fileNameEdit")
            ->setText(names.size() == 1 ? names[0] : quoted.join(' '));
        static_cast<QDialog*>(d)->accept();  // as the dialog's Open button does
    }
    void cancel() {
        QFileDialog* d = dialog();
        ASSERT_TRUE(d);
        // Rejecting closes the dialog the way its Cancel button does.
        d->reject();
    }

    // Picks these files of the folder.
    Value pick(const QStringList& names, Value arguments = args({{"allow_multiple", true}})) {
        // The call stays open while the dialog is answered, and its result is read only
        // afterwards.
        PendingCall picking(control, "pick_files", std::move(arguments));
        choose(names);
        return picking.result();
    }

    std::vector<Value> uploadEvents() const {
        std::vector<Value> events;
        // Only backend events named "upload" are kept, in the order they arrived.
        for (const auto& e : backend.events) {
            if (e.name == "upload") events.push_back(e.data);
        }
        return events;
    }
    Value upload(List requests) {
        return call(control, "upload", args({{"files", Value(std::move(requests))}}));
    }
    // Builds one entry of the `upload` call's `files` list. `id` is the file's place in the last
    // pick, `name` is the fallback when that place does not match, and the method defaults to PUT.
    static Value request(Value id, const std::string& name, const QString& url,
                         const char* method = "PUT") {
        return args(
            {{"id", id}, {"name", name}, {"upload_url", url.toStdString()}, {"method", method}});
    }
    // The expected shape of one upload event. On an error event, `progress` is nil and `error`
    // holds the message.
    static Value event(const std::string& name, Value progress, Value error) {
        return args({{"file_name", name}, {"progress", progress}, {"error", error}});
    }

    // `folder` holds the files the dialog offers. `receiver` is the loopback HTTP server that
    // records each request it gets.
    QTemporaryDir folder;
    ControlPtr control;
    std::unique_ptr<FilePickerService> service;
    UploadReceiver receiver;
};

TEST_F(FilePickerTest, PickedFilesComeInTheDialogsOrderWithTheirContent) {
    write("b.csv", "name,price\n");
    write("a.txt", "hello");
    PendingCall picking(control, "pick_files",
                        args({{"dialog_title", "Import prices"},
                              {"allowed_extensions", Value(List{"csv", ".txt"})},
                              {"allow_multiple", true},
                              {"with_data", true}}));
    QFileDialog* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), "Import prices");
    // "csv" and ".txt" both become a `*.` pattern, so a leading dot on an extension is optional.
    EXPECT_EQ(d->nameFilters(), QStringList{"Files (*.csv *.txt)"});
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFiles);
    // Screenshots of the open dialog are taken only when `ZUNA_UI_SHOTS` names a folder.
    if (const QString shots = qEnvironmentVariable("ZUNA_UI_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        d->grab().save(QDir(shots).filePath("file_picker_open_dialog.png"));
    }
    choose({"b.csv", "a.txt"});
    const Value picked = picking.result();
    ASSERT_TRUE(picked.isList()) << picked.toString();
    ASSERT_EQ(picked.list().size(), 2u);
    const auto expect = [&](size_t i, const char* name, const QByteArray& content) {
        const Value& file = picked.list()[i];
        // ids follow the order the names were chosen, not the alphabet: b.csv, chosen first, gets
        // id 0.
        EXPECT_EQ(argument(file, "id"), Value(int64_t(i)));
        EXPECT_EQ(argument(file, "name"), Value(name));
        EXPECT_EQ(argument(file, "path"), Value(folder.filePath(name).toStdString()));
        EXPECT_EQ(argument(file, "size"), Value(int64_t(content.size())));
        EXPECT_EQ(argument(file, "bytes"),
                  Value::bytes(
                      {reinterpret_cast<const uint8_t*>(content.data()), size_t(content.size())}));
    };
    expect(0, "b.csv", "name,price\n");
    expect(1, "a.txt", "hello");
    // Without with_data there are no bytes.
    const Value again = pick({"a.txt"});
    EXPECT_TRUE(argument(again.list().at(0), "bytes").isNil());
}

TEST_F(FilePickerTest, ACancelledPickReturnsNothingAndTheNextUploadDoesNothing) {
    write("a.txt", "hello");
    // This first pick holds a.txt. The cancelled pick below must replace it with nothing, so the
    // upload that follows finds no file.
    pick({"a.txt"});
    PendingCall picking(control, "pick_files");
    cancel();
    EXPECT_EQ(picking.result(), Value(List{}));
    EXPECT_TRUE(upload({request(0, "a.txt", receiver.url("/up"))}).isNil());
    // The 300 ms wait gives any upload time to arrive before the test asserts that none did.
    runFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(receiver.requests().empty());
    EXPECT_TRUE(uploadEvents().empty());
}

TEST_F(FilePickerTest, AnUploadReportsItsProgressInTenthsAndEndsAtOne) {
    LogCapture log;
    QByteArray content(3 * 1024 * 1024, '\0');
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 % 251);
    write("big.bin", content);
    pick({"big.bin"});
    EXPECT_TRUE(upload({request(0, "big.bin", receiver.url("/files/big.bin"))}).isNil());
    // Waits until the last upload event reports progress 1.0.
    ASSERT_TRUE(runUntil([&] {
        return !uploadEvents().empty() && !argument(uploadEvents().back(), "progress").isNil() &&
               argument(uploadEvents().back(), "progress").asDouble() == 1.0;
    }));
    const auto events = uploadEvents();
    EXPECT_EQ(events.front(), event("big.bin", 0.0, Value()));
    double before = 0.0;
    // Only the events between the first and the last are checked. Each must be above the one
    // before, below 1 and without an error.
    for (size_t i = 1; i + 1 < events.size(); ++i) {
        const double progress = argument(events[i], "progress").asDouble();
        EXPECT_GT(progress, before);
        EXPECT_LT(progress, 1.0);
        EXPECT_TRUE(argument(events[i], "error").isNil());
        before = progress;
    }
    EXPECT_EQ(events.back(), event("big.bin", 1.0, Value()));
    // Progress in tenths gives at most the steps 0, 0.1 … 0.9, 1, which is eleven events, so the
    // count stays within twelve however large the file is.
    EXPECT_LE(events.size(), 12u);
    ASSERT_EQ(receiver.requests().size(), 1u);
    const auto& received = receiver.requests()[0];
    EXPECT_EQ(received.method, "PUT");
    EXPECT_EQ(received.target, "/files/big.bin");
    // The body goes with a Content-Length equal to the file's size.
    EXPECT_EQ(received.headers.value("content-length"), QByteArray::number(content.size()));
    EXPECT_TRUE(received.body == content);
    EXPECT_TRUE(log.hasLine("Uploading big.bin"));
}

TEST_F(FilePickerTest, AServerErrorIsReportedWithItsStatusAndBody) {
    // Every request is answered with status 500 and this body.
    receiver.answer(500, "disk full");
    write("a.txt", QByteArray(100'000, 'a'));
    pick({"a.txt"});
    upload({request(0, "a.txt", receiver.url("/up"), "POST")});
    ASSERT_TRUE(runUntil([&] {
        return !uploadEvents().empty() && !argument(uploadEvents().back(), "error").isNil();
    }));
    const auto events = uploadEvents();
    EXPECT_EQ(events.front(), event("a.txt", 0.0, Value()));
    // The failing upload ends with an event whose progress is nil and whose error quotes both the
    // status and the body.
    EXPECT_EQ(events.back(),
              event("a.txt", Value(), "Upload endpoint returned code 500: disk full"));
    for (size_t i = 1; i + 1 < events.size(); ++i)
        EXPECT_TRUE(argument(events[i], "error").isNil());
    EXPECT_EQ(receiver.requests().at(0).method, "POST");
}

TEST_F(FilePickerTest, ARelativeAddressGoesToThePagesHostAndPort) {
    // The page is on the receiver's port, so a path-only upload address reaches the receiver.
    start(QUrl(QStringLiteral("http://127.0.0.1:%1/app/page").arg(receiver.port())));
    write("a.txt", "hello");
    pick({"a.txt"});
    upload({request(0, "a.txt", "/upload/a.txt?till=3")});
    ASSERT_TRUE(runUntil([&] { return receiver.requests().size() == 1; }));
    EXPECT_EQ(receiver.requests()[0].target, "/upload/a.txt?till=3");
    EXPECT_EQ(receiver.requests()[0].body, "hello");
}

TEST_F(FilePickerTest, RequestsFindTheirFileByPlaceElseByNameAndEachFileGoesOnce) {
    LogCapture log;
    write("a.txt", "first");
    write("b.txt", "second");
    pick({"a.txt", "b.txt"});
    // Out of range, but the name matches; then a name nobody picked.
    upload({request(7, "b.txt", receiver.url("/b")), request(9, "zzz.txt", receiver.url("/z"))});
    ASSERT_TRUE(
        runUntil([&] { return log.has("FilePicker Error: File 'zzz.txt' (id: 9) not found."); }));
    ASSERT_EQ(receiver.requests().size(), 1u);
    EXPECT_EQ(receiver.requests()[0].body, "second");
    // b.txt went: "b.txt" is no longer there to be found.
    log.clear();
    // Once uploaded, b.txt is out of the pick, so asking for it again finds nothing; a nil id is
    // logged as "null".
    upload({request(Value(), "b.txt", receiver.url("/b"))});
    EXPECT_TRUE(
        runUntil([&] { return log.has("FilePicker Error: File 'b.txt' (id: null) not found."); }));
    EXPECT_EQ(receiver.requests().size(), 1u);
}

TEST_F(FilePickerTest, EachRequestGetsTheFileAtItsPlaceInThePickWhileOthersGo) {
    write("a.txt", "first");
    write("b.txt", "second");
    write("c.txt", "third");
    pick({"a.txt", "b.txt", "c.txt"});
    upload({request(0, "a.txt", receiver.url("/a")), request(1, "b.txt", receiver.url("/b")),
            request(2, "c.txt", receiver.url("/c"))});
    // Three uploads start together, and each request must still carry the file at its own id.
    ASSERT_TRUE(runUntil([&] { return receiver.requests().size() == 3; }));
    for (const auto& [i, target, body] :
         {std::tuple{0, "/a", "first"}, {1, "/b", "second"}, {2, "/c", "third"}}) {
        EXPECT_EQ(receiver.requests()[i].target, target);
        EXPECT_EQ(receiver.requests()[i].body, body) << target;
    }
}

TEST_F(FilePickerTest, AFileGoneBeforeItsUploadIsReportedAndTheNextOneGoes) {
    write("a.txt", "first");
    write("b.txt", "second");
    pick({"a.txt", "b.txt"});
    // a.txt disappears after the pick. Its upload fails, and b.txt must still go.
    QFile::remove(folder.filePath("a.txt"));
    upload({request(0, "a.txt", receiver.url("/a")), request(1, "b.txt", receiver.url("/b"))});
    ASSERT_TRUE(
        runUntil([&] { return receiver.requests().size() == 1 && uploadEvents().size() >= 3; }));
    const auto events = uploadEvents();
    EXPECT_EQ(events.front(), event("a.txt", Value(), "Cannot read file from null stream"));
    EXPECT_EQ(events.back(), event("b.txt", 1.0, Value()));
}

TEST(UploadUrlTest, AnAddressWithoutHostTakesThePagesSchemeHostAndPort) {
    const QUrl page("http://till.local:8550/app/page?x=1");
    // An address with a host stays unchanged. A path, with or without a leading slash, takes the
    // page's scheme, host and port but drops the page's path and query. Percent-encoding is kept,
    // and an empty address gives the root.
    const std::vector<std::pair<QString, QString>> cases = {
        {"https://files.example.com/up?a=1", "https://files.example.com/up?a=1"},
        {"/upload/a.csv?till=3", "http://till.local:8550/upload/a.csv?till=3"},
        {"upload/a.csv", "http://till.local:8550/upload/a.csv"},
        {"/price%20list.csv", "http://till.local:8550/price%20list.csv"},
        {"", "http://till.local:8550/"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(resolveUploadUrl(given, page).toString(QUrl::FullyEncoded), expected) << given.toStdString();
    }
}

TEST_F(FilePickerTest, SavingWritesTheGivenBytesAndAFolderCanBeChosen) {
    const QByteArray receipt = "Receipt 42\n";
    PendingCall saving(
        control, "save_file",
        args({{"file_name", "receipt.txt"},
              {"src_bytes", Value::bytes({reinterpret_cast<const uint8_t*>(receipt.data()),
                                          size_t(receipt.size())})}}));
    QFileDialog* d = dialog();
    ASSERT_TRUE(d);
    // `save_file` opens the dialog in save mode. Its result is the chosen path, and the file holds
    // `src_bytes`.
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    choose({"receipt.txt"});
    EXPECT_EQ(saving.result(), Value(folder.filePath("receipt.txt").toStdString()));
    QFile saved(folder.filePath("receipt.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), receipt);

    PendingCall choosing(control, "get_directory_path",
                         args({{"initial_directory", folder.path().toStdString()}}));
    cancel();
    // A cancelled folder choice answers nil, whereas a cancelled `pick_files` answers an empty
    // list.
    EXPECT_TRUE(choosing.result().isNil());
    EXPECT_EQ(call(control, "open"), Value("error: Unknown FilePicker method: open"));
}

}  // namespace
}  // namespace zuna::test
