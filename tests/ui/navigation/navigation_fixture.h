#pragma once

#include <QQuickItem>
#include <chrono>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/run_loop.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {

// Material icon numbers, as the program sends them.
constexpr int64_t kHome = 0x10e60, kHomeOutlined = 0x10e6a, kSale = 0x11701, kReceipt = 0x1180a,
                  kSettings = 0x11a36;

using Strings = std::vector<std::string>;

// Whether some visible item of the tree shows the text.
inline bool showsText(const QQuickItem* item, const QString& text) {
    if (!item || !item->isVisible()) return false;
    if (item->property("text").toString() == text) return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem* c) { return showsText(c, text); });
}

// A window with a view, and the three destinations a till's bars and rails
// usually have: "Sale", "Receipts", "Settings" (ids 11, 12, 13).
class NavigationFixture : public BoxFixture {
protected:
    // The destinations of that type, with extra properties for each.
    static std::string destinations(const std::string& type,
                                    const std::vector<std::string>& extra = {}) {
        const char* labels[] = {"Sale", "Receipts", "Settings"};
        const int64_t icons[] = {kSale, kReceipt, kSettings};
        std::string out = "[";
        for (int i = 0; i < 3; ++i) {
            if (i) out += ", ";
            out += R"({"_c": ")" + type + R"(", "_i": )" + std::to_string(11 + i) +
                   R"(, "label": ")" + labels[i] + R"(", "icon": )" + std::to_string(icons[i]);
            if (size_t(i) < extra.size() && !extra[size_t(i)].empty())
                out += ", " + extra[size_t(i)];
            out += "}";
        }
        return out + "]";
    }
    // Lets the indicator and the ink finish moving.
    void settleMotion() {
        runFor(std::chrono::milliseconds(650));
        settle();
    }
    QColor pixel(const QImage& image, QPointF at) const { return image.pixelColor(at.toPoint()); }
    // Switches the page to the dark theme and lets the theme's fade end.
    void goDark() {
        change(1, R"({"theme_mode": "dark"})");
        settleMotion();
    }
};

}  // namespace zuna::test
