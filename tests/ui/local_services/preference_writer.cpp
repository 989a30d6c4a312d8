// Writes bursts of preferences until it is killed: each burst stores one
// consistent state (a round number under several keys), continuing from
// the round the file holds. Used by the crash test.
//
//   preference_writer FILE

#include <QCoreApplication>
#include <QTimer>

#include "services/preferences/preference_store.h"

using zuna::List;
using zuna::PreferenceStore;
using zuna::Value;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    // Writes follow each other closely, so that kills land inside writes.
    PreferenceStore store(argv[1], std::chrono::milliseconds(1));
    const Value stored = store.get("round");
    int64_t round = stored.isInt() ? stored.asInt() + 1 : 0;
    QTimer burst;
    QObject::connect(&burst, &QTimer::timeout, [&] {
        // Files of a few hundred bytes to some tens of kilobytes.
        List texts(size_t(round % 64) * 20, Value("round " + std::to_string(round)));
        store.set("round", round);
        store.set("half", double(round) / 2);
        store.set("even", round % 2 == 0);
        store.set("name", "round " + std::to_string(round));
        store.set("texts", Value(std::move(texts)));
        ++round;
    });
    burst.start(0);
    return app.exec();
}
