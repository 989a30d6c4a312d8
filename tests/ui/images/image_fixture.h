#pragma once

#include <QTemporaryDir>

#include "support/log_capture.h"
#include "support/loopback_http.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {

// A window whose page comes from a loopback HTTP server (so that relative
// sources resolve against it), with a folder for picture files.
class ImageFixture : public BoxFixture {
protected:
    void SetUp() override {
        ZunaBackendOptions options;
        options.pageUri = http.url("/app/");
        options.channelBuilder = [sent = sent](auto, auto onPacket) {
            return std::make_unique<RecordingChannel>(sent, std::move(onPacket));
        };
        open(std::move(options));
    }

public:
    static QByteArray png(const QColor& color, QSize size = QSize(8, 8)) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        return pngOf(image);
    }
    // A square SVG document filled with the colour (a circle of the whole
    // view box when round).
    static QByteArray svg(const char* color, bool round = false) {
        const QByteArray shape = round ? QByteArray("<circle cx='5' cy='5' r='5' fill='") + color + "'/>"
                                       : QByteArray("<rect width='10' height='10' fill='") + color + "'/>";
        return R"(<svg width="10" height="10" viewBox="0 0 10 10" xmlns="http://www.w3.org/2000/svg">)" + shape +
               "</svg>";
    }
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // Sets a property to a value the JSON literals cannot write (bytes).
    void set(int64_t id, std::string_view name, Value value) {
        session().controlIndex().get(id)->update(Map{{std::string(name), std::move(value)}}, true);
        settle();
    }
    QColor pixel(const QImage& shot, int64_t id, double x, double y) const {
        return shot.pixelColor(in(id, x, y).toPoint());
    }
    QColor middle(const QImage& shot, int64_t id) const { return shot.pixelColor(geometry(id).center().toPoint()); }
    // Waits until the control's middle shows the colour.
    bool shows(int64_t id, const QColor& color, std::chrono::milliseconds wait = std::chrono::seconds(3)) {
        return runUntil([&] { return sameColor(middle(grab(), id), color, 6); }, wait);
    }

    LoopbackHttp http;
    QTemporaryDir dir;
};

// A JSON string literal of the text (quotes and backslashes escaped).
inline std::string quoted(const QByteArray& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace zuna::test
