// Figures of the rendering client in a real window (Xvfb when headless):
//   cold start to the first frame of a 200-control page, against a bare Qt
//   Quick window opened and drawn the same way;
//   a one-property patch to the end of the frame that shows it;
//   a page of 2,000 visible containers with texts: first frame and memory;
//   a ListView of 100,000 texts: first frame, memory growth, scroll frames;
//   a text of 1 MB (and 20 MB) of mixed Latin and Arabic: against a bare Qt
//   Quick text given the same string, the first frame, the whole layout, a
//   method call answered meanwhile, and memory.
//
//   the same page of 2,000 containers built and removed ten times: resident
//   memory after each removal, which must level off.
//
//   a form page of 500 buttons, 200 text fields and 300 check boxes: first
//   frame and memory; a key typed into a focused text field to its "change"
//   leaving the client.
//
//   an alert dialog opened by its "open" patch: to the first frame that
//   shows it (its fade-in not counted).
//
//   a data table of 10,000 rows: first frame and memory, a wheel notch to
//   the frame that shows it, and the program's sort (every row sent again
//   in the other order) to its frame.
//
//   a Markdown document of 200 KB (headings, lists, tables, 50 code blocks,
//   50 formulas): its patch to the first frame, and to the frame that shows
//   every formula, with MathJax cold and again with it warm ("markdown").
//
//   ui_bench [--only NAME]   runs everything (or one of cold, patch,
//                            containers, hostpatch, list, longtext, churn,
//                            forms, dialog, table) and prints the figures
//   ui_bench --child bare    (internal) a bare window; prints "frame" when drawn
//   ui_bench --child client  (internal) the client on a 200-control page

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QSurfaceFormat>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/text/long_text.h"
#include "markdown_sample.h"
#include "scripted_channel.h"
#include "zuna_app.h"

using namespace zuna;
using zuna::bench::ScriptedChannel;

namespace {

Value control(const char* type, int64_t id, Map props) {
    props.set("_c", type);
    props.set("_i", id);
    return Value(std::move(props));
}

// A patch that replaces one property of one control.
Message setProperty(int64_t id, const char* name, Value value) {
    return Message{MessageAction::patchControl,
                   Map{{"id", id},
                       {"patch", Value(List{Value(List{Value(int64_t(0))}),
                                            Value(List{Value(int64_t(0)), Value(int64_t(0)), Value(name),
                                                       std::move(value)})})}}};
}

// A view of `count` containers, each holding a text.
Map pageOfContainers(int count, int64_t firstId) {
    List controls;
    int64_t id = firstId;
    for (int i = 0; i < count; ++i) {
        const int64_t containerId = id++;
        Value text = control("Text", id++, Map{{"value", "Item " + std::to_string(i)}});
        controls.push_back(control("Container", containerId,
                                   Map{{"content", text}, {"bgcolor", "primarycontainer"}, {"padding", 4},
                                       {"width", 120}}));
    }
    Value row = control("Row", id++, Map{{"controls", Value(std::move(controls))}, {"wrap", true},
                                         {"spacing", 2}, {"run_spacing", 2}});
    return Map{{"views", Value(List{control("View", 3, Map{{"route", "/"}, {"controls", Value(List{row})}})})}};
}

// 500 buttons, 200 text fields and 300 check boxes in a wrapping row.
Map pageOfFormControls() {
    List controls;
    int64_t id = 100;
    for (int i = 0; i < 500; ++i)
        controls.push_back(control("Button", id++, Map{{"content", "Button " + std::to_string(i)}}));
    for (int i = 0; i < 200; ++i)
        controls.push_back(control("TextField", id++, Map{{"label", "Field " + std::to_string(i)}, {"width", 200}}));
    for (int i = 0; i < 300; ++i)
        controls.push_back(control("Checkbox", id++, Map{{"label", "Option " + std::to_string(i)}}));
    Value row = control("Row", 99, Map{{"controls", Value(std::move(controls))}, {"wrap", true}, {"spacing", 4},
                                       {"run_spacing", 4}});
    return Map{{"views", Value(List{control("View", 3, Map{{"route", "/"}, {"controls", Value(List{row})}})})}};
}

// A sales table of `count` rows: item, quantity, unit price and total, the
// first column sortable, every row selectable.
Value salesTable(int count, int64_t firstRowId, bool reversed = false) {
    List columns{control("DataColumn", 10, Map{{"label", "Item"}, {"on_sort", true}}),
                 control("DataColumn", 11, Map{{"label", "Qty"}, {"numeric", true}}),
                 control("DataColumn", 12, Map{{"label", "Unit price"}, {"numeric", true}}),
                 control("DataColumn", 13, Map{{"label", "Total"}, {"numeric", true}})};
    List rows;
    rows.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        const int i = reversed ? count - 1 - k : k;
        const int64_t id = firstRowId + 5 * i;
        const int qty = i % 9 + 1;
        const double price = (i * 37 % 2000) / 100.0 + 0.5;
        char unit[32], total[32];
        std::snprintf(unit, sizeof unit, "%.2f", price);
        std::snprintf(total, sizeof total, "%.2f", price * qty);
        List cells{control("DataCell", id + 1, Map{{"content", "Product " + std::to_string(i)}}),
                   control("DataCell", id + 2, Map{{"content", std::to_string(qty)}}),
                   control("DataCell", id + 3, Map{{"content", std::string(unit)}}),
                   control("DataCell", id + 4, Map{{"content", std::string(total)}})};
        rows.push_back(control("DataRow", id, Map{{"cells", Value(std::move(cells))}, {"on_select_change", true}}));
    }
    return control("DataTable", 9,
                   Map{{"columns", Value(std::move(columns))}, {"rows", Value(std::move(rows))}, {"expand", true}});
}

double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// A window with the client in it, fed by the benchmark.
struct Client {
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<ScriptedChannel::Script> script = std::make_shared<ScriptedChannel::Script>();
    std::unique_ptr<ZunaApp> app;

    explicit Client(Map pagePatch) {
        script->pagePatch = std::move(pagePatch);
        window.resize(1280, 800);
        ZunaBackendOptions options;
        options.pageUri = QStringLiteral("bench:");
        options.channelBuilder = [s = script](auto, auto onPacket) {
            return std::make_unique<ScriptedChannel>(s, std::move(onPacket));
        };
        app = std::make_unique<ZunaApp>(std::move(options), window.contentItem(), engine);
        window.show();
    }
    // Runs the loop until the next frame is on screen.
    void waitFrame() {
        bool swapped = false;
        auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        QElapsedTimer limit;
        limit.start();
        while (!swapped && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QObject::disconnect(c);
    }
    bool showsControl(int64_t id) { return app->owner().hostFor(id) != nullptr; }
    // Replaces the views with the page's, as one patch, and waits for the
    // first frame that shows control `shown`; the time it took, in ms.
    double showPage(const Map& page, int64_t shown) {
        QElapsedTimer timer;
        timer.start();
        ScriptedChannel::deliverTo(*script, setProperty(int64_t(1), "views", *page.find("views")));
        do waitFrame();
        while (!showsControl(shown));
        return timer.nsecsElapsed() / 1e6;
    }
    void waitRegistered() {
        while (app->session().isLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};

// Child: prints "frame" once the window shows what it should.
int child(const QString& mode) {
    if (mode == QLatin1String("bare")) {
        QQuickWindow window;
        window.resize(1280, 800);
        auto* rect = new QQuickItem(window.contentItem());
        rect->setSize(QSizeF(100, 100));
        window.setColor(Qt::white);
        QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
            std::puts("frame");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        window.show();
        return QCoreApplication::exec();
    }
    Client client(pageOfContainers(100, 100));  // 200 controls: 100 containers with a text each
    QObject::connect(&client.window, &QQuickWindow::frameSwapped, [&] {
        if (!client.showsControl(100)) return;
        std::puts("frame");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QCoreApplication::exec();
}

double coldStartMs(const QString& mode) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    while (process.state() != QProcess::NotRunning || process.bytesAvailable()) {
        process.waitForReadyRead(50);
        if (process.readAll().contains("frame")) {
            const double ms = timer.nsecsElapsed() / 1e6;
            process.waitForFinished(5000);
            return ms;
        }
    }
    return -1;
}

// Mixed Latin and Arabic in paragraphs, about `chars` characters.
QString mixedText(qsizetype chars) {
    const QString line = QString::fromUtf8("Receipt 42 total 17.50 \xD8\xA7\xD9\x84\xD9\x85\xD8\xAC\xD9\x85\xD9\x88"
                                           "\xD8\xB9 \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 and change due ");
    QString text;
    text.reserve(chars + 2048);
    while (text.size() < chars) {
        for (int i = 0; i < 12; ++i) text += line;
        text += u'\n';
    }
    return text;
}

// The yardstick: a bare Qt Quick text, wrapped at the window's width, to its first frame.
void bareText(const QString& text, double* ms, double* grownMb) {
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { wrapMode: Text.Wrap; width: 1280 }", QUrl());
    while (!window.isExposed()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const double before = residentMegabytes();
    QElapsedTimer timer;
    timer.start();
    auto* item = qobject_cast<QQuickItem*>(component.create());
    item->setParentItem(window.contentItem());
    item->setProperty("text", text);
    bool swapped = false;
    auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window.update();
    while (!swapped) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QObject::disconnect(c);
    *ms = timer.nsecsElapsed() / 1e6;
    *grownMb = residentMegabytes() - before;
    delete item;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    // Frames as soon as they are ready: the figures measure our work, not
    // the display's refresh (a virtual display has none to wait for).
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--child")) return child(args[2]);
    const QString only = args.size() >= 3 && args[1] == QLatin1String("--only") ? args[2] : QString();
    auto wanted = [&](const char* name) { return only.isEmpty() || only == QLatin1String(name); };

    if (wanted("cold")) {
    // Cold starts: best of five, bare window and client alternating.
    double bare = 1e9, client = 1e9;
    for (int i = 0; i < 5; ++i) {
        bare = std::min(bare, coldStartMs(QStringLiteral("bare")));
        client = std::min(client, coldStartMs(QStringLiteral("client")));
    }
    std::printf("cold start to first frame, 200 controls: %.1f ms (target <= 400 ms); bare Qt Quick window %.1f ms; ratio %.2f\n",
                client, bare, client / bare);
    }

    if (wanted("patch")) {
        // One property of one text, changed 300 times; each to the end of its frame.
        Client c(pageOfContainers(100, 100));
        while (!c.showsControl(101)) c.waitFrame();
        std::vector<double> latencies;
        for (int i = 0; i < 300; ++i) {
            const Message patch = setProperty(int64_t(101), "value", Value("Tick " + std::to_string(i)));
            QElapsedTimer timer;
            timer.start();
            ScriptedChannel::deliverTo(*c.script, patch);
            c.waitFrame();
            latencies.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("one-property patch to end of frame: p50 %.2f ms, p99 %.2f ms (targets <= 8 ms, <= 16 ms)\n",
                    percentile(latencies, 0.5), percentile(latencies, 0.99));
    }
    if (wanted("containers")) {
        // 2,000 containers with texts arrive in one patch.
        const double before = residentMegabytes();
        Client c(Map{});
        c.waitRegistered();
        c.waitFrame();
        const double ms = c.showPage(pageOfContainers(2000, 100), 100);
        std::printf("2,000 containers with texts: first frame %.1f ms (target <= 600 ms), resident memory %.0f MB "
                    "(target <= 250 MB; %.0f MB before the page)\n",
                    ms, residentMegabytes(), before);
    }

    if (wanted("hostpatch")) {
        // A property that only the control host shows ("opacity"), changed on
        // each of 2,000 containers at once: the containers' own look is
        // untouched, so their elements need not be rebuilt.
        Client c(Map{});
        c.waitRegistered();
        c.waitFrame();
        c.showPage(pageOfContainers(2000, 100), 100);
        std::vector<double> rounds;
        for (int round = 0; round < 20; ++round) {
            QElapsedTimer timer;
            timer.start();
            for (int64_t id = 100; id < 100 + 2 * 2000; id += 2) {
                const Message patch = setProperty(id, "opacity", Value(round % 2 ? 1.0 : 0.95));
                ScriptedChannel::deliverTo(*c.script, patch);
            }
            c.waitFrame();
            rounds.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("opacity of 2,000 containers, one patch each, to end of frame: p50 %.1f ms, p90 %.1f ms\n",
                    percentile(rounds, 0.5), percentile(rounds, 0.9));
    }

    if (wanted("dialog")) {
        const int64_t dialog = 500;
        List actions{control("TextButton", 503, Map{{"content", "Cancel"}}),
                     control("FilledButton", 504, Map{{"content", "Confirm"}})};
        Value alert = control("AlertDialog", dialog,
                              Map{{"open", false}, {"title", "Card payment"},
                                  {"content", control("TextField", 502, Map{{"label", "Tendered"}})},
                                  {"actions", Value(std::move(actions))}});
        // As a program's page starts: its overlay and dialogs there before the view.
        Map page = pageOfContainers(200, 100);
        page.set("_overlay", control("Overlay", 8, Map{{"controls", Value(List{})}}));
        page.set("_dialogs", control("Dialogs", 9, Map{{"controls", Value(List{alert})}}));
        Client c(std::move(page));
        c.waitRegistered();
        do c.waitFrame();
        while (!c.showsControl(100));
        // The dialog's route lies over the page, above everything else in the window.
        auto routeShown = [&] {
            for (QQuickItem* item : c.window.contentItem()->childItems())
                if (item->z() >= 1e7 && item->isVisible()) return true;
            return false;
        };
        std::vector<double> opens;
        for (int round = 0; round < 20; ++round) {
            QElapsedTimer timer;
            timer.start();
            ScriptedChannel::deliverTo(*c.script, setProperty(dialog, "open", Value(true)));
            do c.waitFrame();
            while (!routeShown() && timer.elapsed() < 5000);
            opens.push_back(timer.nsecsElapsed() / 1e6);
            ScriptedChannel::deliverTo(*c.script, setProperty(dialog, "open", Value(false)));
            QElapsedTimer closing;
            closing.start();
            while (routeShown() && closing.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::printf("alert dialog opened by its patch, to the first frame that shows it: p50 %.1f ms, max %.1f ms "
                    "(target <= 30 ms)\n",
                    percentile(opens, 0.5), percentile(opens, 1.0));
    }

    if (wanted("table")) {
        constexpr int kRows = 10000;
        const double before = residentMegabytes();
        Client c(Map{});
        c.waitRegistered();
        c.waitFrame();
        Value table = salesTable(kRows, 1000);
        Map page{{"views", Value(List{control("View", 3, Map{{"route", "/"}, {"controls", Value(List{table})},
                                                             {"_internals", Map{{"host_expanded", true}}}})})}};
        table = Value();
        const double first = c.showPage(page, 9);
        const double memory = residentMegabytes();
        // Wheel notches over the rows, each to the frame that shows it.
        std::vector<double> frames;
        QQuickItem* tableItem = c.app->owner().hostFor(9)->item();
        const QPointF at = tableItem->mapToScene(QPointF(tableItem->width() / 2, tableItem->height() / 2));
        for (int i = 0; i < 300; ++i) {
            QWheelEvent wheel(at, c.window.mapToGlobal(at), QPoint(), QPoint(0, i < 200 ? -360 : 360), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QElapsedTimer timer;
            timer.start();
            QGuiApplication::sendEvent(&c.window, &wheel);
            c.waitFrame();
            frames.push_back(timer.nsecsElapsed() / 1e6);
        }
        // The program sorts: the whole row list again, in the other order.
        std::vector<double> sorts;
        for (int round = 0; round < 5; ++round) {
            const Message patch = setProperty(int64_t(9), "rows", *salesTable(kRows, 1000, round % 2 == 0).map().find("rows"));
            QElapsedTimer timer;
            timer.start();
            ScriptedChannel::deliverTo(*c.script, patch);
            c.waitFrame();
            sorts.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("data table of %d rows: first frame %.1f ms, resident memory %.0f MB (%.0f MB before); "
                    "wheel notch to its frame p50 %.1f ms, p99 %.1f ms (target p99 <= 16 ms); "
                    "program's sort (all rows patched) to its frame p50 %.1f ms\n",
                    kRows, first, memory, before, percentile(frames, 0.5), percentile(frames, 0.99),
                    percentile(sorts, 0.5));
    }

    if (wanted("forms")) {
        const double before = residentMegabytes();
        Client c(Map{});
        c.waitRegistered();
        c.waitFrame();
        const double ms = c.showPage(pageOfFormControls(), 100);
        std::printf("500 buttons, 200 text fields, 300 check boxes: first frame %.1f ms (target <= 400 ms), resident "
                    "memory %.0f MB (target <= 220 MB; %.0f MB before the page)\n",
                    ms, residentMegabytes(), before);

        // Keys typed into a focused field, each to its "change" handed to the channel.
        ScriptedChannel::deliverTo(*c.script, setProperty(int64_t(600), "on_change", Value(true)));
        ScriptedChannel::deliverTo(*c.script, setProperty(int64_t(600), "focus", Value(int64_t(1))));
        for (int i = 0; i < 5; ++i) c.waitFrame();
        bool changed = false;
        c.script->sent = [&](const Message& m) {
            if (m.action == MessageAction::controlEvent && m.body.find("name")->text() == "change") changed = true;
        };
        std::vector<double> latencies;
        for (int i = 0; i < 400; ++i) {
            const QString text(QChar(u'a' + i % 26));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, text);
            changed = false;
            QElapsedTimer key;
            key.start();
            QGuiApplication::sendEvent(&c.window, &press);
            while (!changed && key.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            latencies.push_back(key.nsecsElapsed() / 1e6);
            QGuiApplication::sendEvent(&c.window, &release);
            if (i % 20 == 0) c.waitFrame();
        }
        c.script->sent = nullptr;
        std::printf("key in a focused text field to its change leaving: p50 %.3f ms, p99 %.3f ms (target p99 <= 2 ms)\n",
                    percentile(latencies, 0.5), percentile(latencies, 0.99));
    }

    if (wanted("longtext")) {
        for (const qsizetype megabytes : {1, 20}) {
            const QString text = mixedText(megabytes << 20);
            double bareMs = 0, bareMb = 0;
            bareText(text, &bareMs, &bareMb);
            Client c(Map{});
            c.waitRegistered();
            c.waitFrame();
            // A method call answered while the text is laid out.
            double answeredMs = -1;
            QElapsedTimer timer;
            c.script->sent = [&](const Message& m) {
                if (m.action == MessageAction::invokeControlMethod && answeredMs < 0) answeredMs = timer.nsecsElapsed() / 1e6;
            };
            Value value = control("Text", 101, Map{{"value", text.toStdString()}});
            Value view = control("View", 3, Map{{"route", "/"}, {"scroll", "auto"}, {"controls", Value(List{value})}});
            const Message patch = setProperty(int64_t(1), "views", Value(List{view}));
            const Message probe{MessageAction::invokeControlMethod,
                                Map{{"control_id", int64_t(1)}, {"call_id", "probe"}, {"name", "get_device_info"},
                                    {"args", Map{}}}};
            QByteArray packet = ScriptedChannel::packetOf(patch);
            value = Value();
            view = Value();
            const double before = residentMegabytes();
            timer.start();
            c.script->deliver(std::exchange(packet, QByteArray()));
            ScriptedChannel::deliverTo(*c.script, probe);
            do c.waitFrame();
            while (!c.showsControl(101) && timer.elapsed() < 60000);
            const double first = timer.nsecsElapsed() / 1e6;
            // Laid out once every block of the text has its item.
            const qsizetype blocks = qsizetype(cutIntoBlocks(text, LongText::kBlockChars).size());
            auto laidOut = [&] {
                ControlHost* host = c.app->owner().hostFor(101);
                return host && host->item() && host->item()->childItems().size() >= blocks;
            };
            while (!laidOut() && timer.elapsed() < 600000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            const double whole = timer.nsecsElapsed() / 1e6;
            std::printf("text of %lld MB: first frame %.0f ms, laid out in %.0f ms, method call answered after %.0f ms "
                        "(target: within 1 s), resident memory growth %.0f MB; bare Qt Quick text to its first frame "
                        "%.0f ms, %.0f MB\n",
                        (long long)megabytes, first, whole, answeredMs, residentMegabytes() - before, bareMs, bareMb);
        }
    }

    if (wanted("markdown")) {
        for (int round = 0; round < 2; ++round) {
            Client c(Map{});
            c.waitRegistered();
            c.waitFrame();
            const std::string source = bench::markdownSample(round);
            Value markdown = control("Markdown", 101, Map{{"value", source}, {"extension_set", "githubweb"},
                                                          {"code_theme", "atom-one-dark"}});
            Value view = control("View", 3, Map{{"route", "/"}, {"scroll", "auto"}, {"controls", Value(List{markdown})}});
            QElapsedTimer timer;
            timer.start();
            ScriptedChannel::deliverTo(*c.script, setProperty(int64_t(1), "views", Value(List{view})));
            do c.waitFrame();
            while (!c.showsControl(101) && timer.elapsed() < 60000);
            const double first = timer.nsecsElapsed() / 1e6;
            auto drawn = [&] {
                ControlHost* host = c.app->owner().hostFor(101);
                return bench::formulaPictures(host ? host->item() : nullptr);
            };
            while (drawn() < 50 && timer.elapsed() < 120000) c.waitFrame();
            const double all = timer.nsecsElapsed() / 1e6;
            std::printf("Markdown of %.0f KB, 50 code blocks, 50 formulas (MathJax %s): first frame %.0f ms "
                        "(target <= 300 ms), every formula drawn after %.0f ms (%d drawn)\n",
                        source.size() / 1024.0, round == 0 ? "starting" : "running", first, all, drawn());
        }
    }

    if (wanted("churn")) {
        Client c(Map{});
        c.waitRegistered();
        c.waitFrame();
        auto setViews = [&](Value views) {
            ScriptedChannel::deliverTo(
                *c.script, setProperty(int64_t(1), "views", std::move(views)));
        };
        std::printf("the same 2,000-container page built and removed 10 times: resident memory after each removal");
        for (int round = 0; round < 10; ++round) {
            setViews(*pageOfContainers(2000, 100).find("views"));
            do c.waitFrame();
            while (!c.showsControl(100));
            setViews(Value(List{control("View", 3, Map{{"route", "/"}})}));
            do c.waitFrame();
            while (c.showsControl(100));
            std::printf(" %.0f", residentMegabytes());
            std::fflush(stdout);
        }
        std::printf(" MB\n");
    }

    if (wanted("list")) {
        // 100,000 texts in one list; then scrolled by the wheel, frame by frame.
        Client c(Map{});
        c.waitRegistered();
        c.waitFrame();
        List items;
        for (int i = 0; i < 100000; ++i) {
            items.push_back(control("Text", 1000 + i, Map{{"value", "Row " + std::to_string(i)}}));
        }
        Value list = control("ListView", 100, Map{{"controls", Value(std::move(items))}, {"expand", true}});
        Value view = control("View", 3, Map{{"route", "/"}, {"controls", Value(List{list})},
                                             {"_internals", Map{{"host_expanded", true}}}});
        const Message message = setProperty(int64_t(1), "views", Value(List{view}));
        // The packet as it arrives; what the benchmark itself holds is not counted.
        QByteArray packet = ScriptedChannel::packetOf(message);
        items.clear();
        const double before = residentMegabytes();
        QElapsedTimer timer;
        timer.start();
        c.script->deliver(std::exchange(packet, QByteArray()));
        do c.waitFrame();
        while (!c.showsControl(1000) && timer.elapsed() < 30000);
        if (!c.showsControl(1000)) {
            std::printf("ListView of 100,000 texts: not shown within 30 s (%s)\n",
                        c.showsControl(100) ? "the list is there, its first item is not" : "no list");
            return 1;
        }
        const double first = timer.nsecsElapsed() / 1e6;
        const double grown = residentMegabytes() - before;
        std::vector<double> frames;
        const QPointF at(400, 400);
        for (int i = 0; i < 120; ++i) {
            QWheelEvent wheel(at, at, QPoint(0, -120), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QElapsedTimer frame;
            frame.start();
            QGuiApplication::sendEvent(&c.window, &wheel);
            c.waitFrame();
            frames.push_back(frame.nsecsElapsed() / 1e6);
        }
        std::printf("ListView of 100,000 texts: first frame %.1f ms after its patch (target <= 200 ms), resident "
                    "memory growth %.0f MB (target <= 80 MB), scroll frames p50 "
                    "%.2f ms, p99 %.2f ms (target <= 16 ms)\n",
                    first, grown, percentile(frames, 0.5), percentile(frames, 0.99));
    }
    return 0;
}
