// The keyboard listener and the autofill group around a form.
#include "controls/entry/key_labels.h"
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;

class KeyboardListenerTest : public BoxFixture {
protected:
    // "down:A", "up:A", "repeat:A" for each reported key.
    Strings keys(int64_t id) const {
        // Keeps only control events aimed at id. It drops the event name up to its first
        // underscore and pairs the rest with the key label in the event data. For example,
        // key_down with key "Enter" becomes "down:Enter".
        Strings out;
        for (const Message& m : sent->messages) {
            if (m.action != MessageAction::controlEvent || m.body.find("target")->asInt() != id) continue;
            std::string name(m.body.find("name")->text());
            name = name.substr(name.find('_') + 1);
            out.push_back(name + ":" + std::string(m.body.find("data")->map().find("key")->text()));
        }
        return out;
    }
};

TEST_F(KeyboardListenerTest, KeysInsideAreReportedInOrderAndStillReachTheFocusedField) {
    showInView(R"([{"_c": "KeyboardListener", "_i": 4, "on_key_down": true, "on_key_up": true,
                    "on_key_repeat": true,
                    "content": {"_c": "TextField", "_i": 5, "autofocus": true}},
                   {"_c": "TextField", "_i": 6}])");
    // A scanner's burst: digits, then Enter.
    for (const char* digit : {"4", "0"}) key(digit[0], Qt::NoModifier, digit);
    // Return is labelled "Enter".
    key(Qt::Key_Return);
    EXPECT_EQ(keys(4), (Strings{"down:4", "up:4", "down:0", "up:0", "down:Enter", "up:Enter"}));
    // The listener passes keys on: the autofocused field 5 still received "40".
    EXPECT_EQ(session().controlIndex().get(5)->get<std::string>("value", ""), "40");
    // A held key repeats; its in-between releases are not reported.
    sent->messages.clear();
    // These events are built by hand so that the auto-repeat flag, the last argument, can be set.
    // The order sent is press, repeated press, repeated release, repeated press, final release.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent held(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
    QKeyEvent between(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
    QKeyEvent last(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    for (QKeyEvent* e : {&first, &held, &between, &held, &last}) QGuiApplication::sendEvent(window.get(), e);
    settle();
    EXPECT_EQ(keys(4), (Strings{"down:A", "repeat:A", "repeat:A", "up:A"}));
    // Outside it, nothing is reported.
    sent->messages.clear();
    // Only Tab's press is reported, because it moves the focus out to field 6. Tab's release and
    // "b" then fall outside the listener.
    key(Qt::Key_Tab);
    key(Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_EQ(keys(4), (Strings{"down:Tab"}));
}

TEST(KeyLabelTest, KeysAreNamedAsOnTheirCaps) {
    struct Case {
        int key;
        QString text;
        bool keypad;
        QString label;
    };
    // Return and keypad Enter share the text "\r" and differ only in the keypad flag. Shift is
    // named "Shift Left". Space's label is the space itself, and é is shown in upper case.
    const Case cases[] = {
        {Qt::Key_A, "a", false, "A"},          {Qt::Key_1, "1", false, "1"},
        {Qt::Key_Enter, "\r", true, "Numpad Enter"}, {Qt::Key_Return, "\r", false, "Enter"},
        {Qt::Key_Left, "", false, "Arrow Left"}, {Qt::Key_F5, "", false, "F5"},
        {Qt::Key_Shift, "", false, "Shift Left"}, {Qt::Key_Space, " ", false, " "},
        {Qt::Key_Eacute, QString::fromUtf8("\xc3\xa9"), false, QString::fromUtf8("\xc3\x89")},
    };
    // Streams the expected label so that a failing case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(keyLabel(c.key, c.text, c.keypad), c.label) << c.label.toStdString();
}

TEST_F(KeyboardListenerTest, AnAutofillGroupHoldsItsFormAndNeedsOne) {
    LogCapture log;
    showInView(R"([{"_c": "AutofillGroup", "_i": 4, "content": {"_c": "TextField", "_i": 5}},
                   {"_c": "AutofillGroup", "_i": 6}])");
    // The grouped field is laid out at its 300 px width inside the group.
    EXPECT_EQ(geometry(5).width(), 300);
    // Group 6 has no content, so it builds an error control and logs this line.
    EXPECT_TRUE(log.has("ErrorControl build: AutofillGroup control has no content."));
}

}  // namespace
}  // namespace zuna::test
