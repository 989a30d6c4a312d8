// The preferences file: each kind read back as stored by a new store on the
// same file, the refused kinds, coalesced writes, an unreadable file kept
// aside, and a writer killed at random moments leaving a whole state.

#include "services/preferences/preference_store.h"

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "service_fixture.h"
#include "support/log_capture.h"
#include "utils/error.h"

namespace zuna::test {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The "prefs" folder does not exist beforehand, so the first write must create it.
    std::string file() const { return folder.filePath("prefs/preferences.msgpack").toStdString(); }
    QTemporaryDir folder;
};

TEST_F(PreferenceStoreTest, EveryKindComesBackWithItsKindFromANewStore) {
    const std::vector<std::pair<std::string, Value>> kinds = {
        {"text", "Grüße, 東京 🍕"},
        {"empty text", ""},
        {"true", true},
        {"false", false},
        {"int", int64_t(42)},
        {"int min", std::numeric_limits<int64_t>::min()},
        {"int max", std::numeric_limits<int64_t>::max()},
        {"whole double", 3.0},  // stays a double, not an integer
        {"double", -0.1},
        {"huge double", 1.5e308},
        {"texts", Value(List{"a", "", "ü"})},
        {"no texts", Value(List{})},
    };
    {
        PreferenceStore store(file());
        for (const auto& [key, value] : kinds)
            store.set(key, value);
    }  // written as it goes
    PreferenceStore reopened(file());
    for (const auto& [key, value] : kinds) {
        const Value read = reopened.get(key);
        // Kind is checked apart from equality, so a 3.0 read back as the integer 3 fails even if
        // the two values compare equal.
        EXPECT_EQ(read.kind(), value.kind()) << key;
        EXPECT_EQ(read, value) << key;
    }
    // An empty prefix matches every key.
    EXPECT_EQ(reopened.keys("").size(), kinds.size());
}

TEST_F(PreferenceStoreTest, RefusedValuesNameTheirType) {
    const std::vector<std::pair<Value, std::string>> refused = {
        {Value(), "Null"},
        {Value::bytes(std::vector<uint8_t>{1, 2}), "Uint8List"},
        {Value(Map{}), "Map<String, dynamic>"},
        {Value(List{"a", int64_t(1)}), "List<dynamic>"},
        {Value(List{Value()}), "List<dynamic>"},
        {Value(DateTime{0}), "DateTime"},
        {Value(Duration{5}), "Duration"},
    };
    PreferenceStore store(file());
    for (const auto& [value, type] : refused) {
        try {
            store.set("k", value);
            ADD_FAILURE() << type << " was stored";
        } catch (const ZunaError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unsupported SharedPreferences value type: " + type +
                          ". Supported: String, bool, int, double, List<String>.");
        }
    }
    // Every refused `set` leaves the key absent.
    EXPECT_FALSE(store.contains("k"));
}

TEST_F(PreferenceStoreTest, KeysByPrefixRemoveAndClear) {
    PreferenceStore store(file());
    for (const char* key : {"app.a", "app.b", "apple", "x.app.c"})
        store.set(key, 1);
    // Matching is by literal prefix, so "apple" and "x.app.c" are left out.
    EXPECT_EQ(store.keys("app."), (std::vector<std::string>{"app.a", "app.b"}));
    // `remove` answers true only when the key was there.
    EXPECT_TRUE(store.remove("app.a"));
    EXPECT_FALSE(store.remove("app.a"));
    EXPECT_TRUE(store.get("app.a").isNil());
    store.clear();
    EXPECT_TRUE(store.keys("").empty());
    // `flush` writes the cleared state, so a new store on the file sees no keys.
    store.flush();
    EXPECT_TRUE(PreferenceStore(file()).keys("").empty());
}

TEST_F(PreferenceStoreTest, ABurstIsOneWriteOfTheLastValues) {
    // With a 200 ms delay, the 1001 `set` calls are gathered into one write that holds the last
    // value, 1000.
    PreferenceStore store(file(), std::chrono::milliseconds(200));
    for (int i = 0; i <= 1000; ++i)
        store.set("n", i);
    // Nothing written yet: the burst is still being gathered.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file())));
    ASSERT_TRUE(runUntil([&] { return QFile::exists(QString::fromStdString(file())); }));
    EXPECT_EQ(PreferenceStore(file()).get("n"), Value(1000));
}

TEST_F(PreferenceStoreTest, PendingChangesAreWrittenWhenTheStoreGoes) {
    {
        // The one-hour delay never runs out here. Only destroying the store at the end of the
        // scope writes the change.
        PreferenceStore store(file(), std::chrono::hours(1));
        store.set("last", "kept");
    }
    EXPECT_EQ(PreferenceStore(file()).get("last"), Value("kept"));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsSetAsideNotOverwritten) {
    LogCapture log;
    QDir().mkpath(folder.filePath("prefs"));
    const QString path = QString::fromStdString(file());
    // Two contents the store cannot read. Each is moved to `.unreadable`, and a new file is
    // written in its place.
    for (const QByteArray& content : {QByteArray("not ours"), QByteArray("ZUNAPRF1\x92")}) {
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(content);
        bad.close();
        {
            // The store starts empty on an unreadable file. The `fresh` key is written when the
            // store is destroyed, at the end of the block.
            PreferenceStore store(file());
            EXPECT_TRUE(store.keys("").empty());
            store.set("fresh", 1);
        }
        QFile aside(path + ".unreadable");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), content);
        EXPECT_EQ(PreferenceStore(file()).get("fresh"), Value(1));
        EXPECT_TRUE(log.has("Preferences: cannot read"));
    }
}

TEST_F(PreferenceStoreTest, AWriterKilledAtAnyMomentLeavesAWholeState) {
    const QString path = QString::fromStdString(file());
    QDir().mkpath(folder.filePath("prefs"));
    auto* random = QRandomGenerator::global();
    int64_t lastRound = -1;
    int written = 0;
    // 40 runs. Each starts the writer, kills it after 1 to 119 ms, and checks that the file holds
    // one complete round that is never older than the last one seen.
    for (int run = 0; run < 40; ++run) {
        QProcess writer;
        writer.start(QStringLiteral(PREFERENCE_WRITER), {path});
        ASSERT_TRUE(writer.waitForStarted());
        QThread::msleep(random->bounded(1, 120));
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished();

        // The one-hour delay keeps this reading store from writing anything itself.
        PreferenceStore store(file(), std::chrono::hours(1));
        const Value round = store.get("round");
        if (round.isNil()) {
            // Killed before its first write: the file is as it was.
            EXPECT_EQ(lastRound, -1) << "run " << run << ": a written state was lost";
            continue;
        }
        ++written;
        ASSERT_TRUE(round.isInt()) << "run " << run;
        const int64_t n = round.asInt();
        const std::string name = "round " + std::to_string(n);
        EXPECT_GE(n, lastRound) << "run " << run << ": an older state came back";
        EXPECT_EQ(store.get("half"), Value(double(n) / 2)) << "run " << run;
        EXPECT_EQ(store.get("even"), Value(n % 2 == 0)) << "run " << run;
        EXPECT_EQ(store.get("name"), Value(name)) << "run " << run;
        // The texts list has (n % 64) × 20 copies of the name, matching the writer, so the file's
        // size changes from round to round.
        EXPECT_EQ(store.get("texts"), Value(List(size_t(n % 64) * 20, Value(name))))
            << "run " << run;
        // A write cut short must never leave a file the next store sets aside.
        EXPECT_FALSE(QFile::exists(path + ".unreadable")) << "run " << run;
        lastRound = n;
    }
    // Most runs lived long enough to write.
    EXPECT_GT(written, 20);
}

}  // namespace
}  // namespace zuna::test
