#pragma once

#include <QDate>
#include <QQuickItem>
#include <functional>
#include <string>
#include <vector>

#include "controls/pickers/picker_locale.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {

// A page with a button and one picker (id 20) among the page's dialogs,
// and ways to find and press what the open picker shows.
class PickerFixture : public BoxFixture {
protected:
    // props: the picker's wire properties (without "open"); dates: its
    // date-time or time-of-day properties, which a literal cannot write.
    void showPicker(const std::string& type, const std::string& props, const Map& values = {}) {
        change(1, R"({"_overlay": {"_c": "Overlay", "_i": 8, "controls": []},
                      "_dialogs": {"_c": "Dialogs", "_i": 9, "controls": [
            {"_c": ")" +
                      type + R"(", "_i": 20, "on_change": true, "on_dismiss": true,
             "on_entry_mode_change": true)" +
                      (props.empty() ? "" : ", ") + props + "}]}}");
        if (!values.empty()) session().controlIndex().get(20)->update(values, true);
        showInView(R"([{"_c": "FilledButton", "_i": 4, "content": "Pay"}])", R"("padding": 20)");
    }
    void open() {
        change(20, R"({"open": true})");
        waitFade();
    }
    void waitFade() { runFor(std::chrono::milliseconds(300)); }

    static Value day(int y, int m, int d) { return startOfLocalDay(QDate(y, m, d)); }
    static std::string text(const Value& v) { return v.toString(); }

    // The visible items under the window's content that pass the test, depth first.
    std::vector<QQuickItem*> items(const std::function<bool(QQuickItem*)>& test) const {
        std::vector<QQuickItem*> found;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            if (test(item)) found.push_back(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(window->contentItem());
        return found;
    }
    template <typename T>
    T* find() const {
        const auto all = items([](QQuickItem* i) { return dynamic_cast<T*>(i) != nullptr; });
        return all.empty() ? nullptr : static_cast<T*>(all.front());
    }
    bool showsText(const QString& text) const {
        return !items([&](QQuickItem* i) {
                    return i->property("text").toString() == text;
                }).empty();
    }
    // Presses the button (or anything) that shows that text.
    void press(const QString& text) {
        const auto all =
            items([&](QQuickItem* i) { return i->property("text").toString() == text; });
        ASSERT_FALSE(all.empty()) << text.toStdString();
        QQuickItem* item = all.front();
        click(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    void clickIn(QQuickItem* item, QPointF local) { click(item->mapToScene(local)); }
    void type(const QString& text) {
        for (QChar c : text)
            key(int(c.toUpper().unicode()), Qt::NoModifier,
                QString(c));  // ASCII keys are their codes
    }
    void replaceText(const QString& text) {
        key(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }
};

}  // namespace zuna::test
