// The iOS-style check box, radio, switch and slider: the same behaviour as
// their Material counterparts (they share the elements), their own look,
// and what only they read: a check box's spacing, a switch's on and off
// marks and thumb pictures.
#include <QBuffer>

#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

const QColor white(255, 255, 255);
const QColor kPage(0xdd, 0xdd, 0xdd);
const QColor iosGreen(0x34, 0xc7, 0x59);

class CupertinoSelectionTest : public BoxFixture {
protected:
    void showControls(const std::string& controls) {
        showInView(R"([{"_c": "Column", "_i": 4, "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#dddddd")");
    }
    QColor accent(int64_t id) const { return color(theme(id).cupertino.primaryColor); }
    QColor at(const QImage& image, int64_t id, double x, double y) const {
        return image.pixelColor(in(id, x, y).toPoint());
    }
};

// The switch's 51 by 31 track sits in the middle of its 60 by 48 box.
constexpr double kTrackLeft = 4.5, kTrackWidth = 51;

TEST_F(CupertinoSelectionTest, EachControlDrawsTheIosLook) {
    showControls(R"({"_c": "CupertinoCheckbox", "_i": 5, "value": true},
                    {"_c": "CupertinoCheckbox", "_i": 6, "value": false},
                    {"_c": "CupertinoSwitch", "_i": 7, "value": true},
                    {"_c": "CupertinoSwitch", "_i": 8, "value": false},
                    {"_c": "RadioGroup", "_i": 9, "value": "a", "content": {"_c": "Row", "_i": 10, "controls": [
                        {"_c": "CupertinoRadio", "_i": 11, "value": "a"},
                        {"_c": "CupertinoRadio", "_i": 12, "value": "b"}]}},
                    {"_c": "CupertinoSlider", "_i": 13, "value": 0.5, "width": 240})");
    const QImage image = shot("cupertino_selection");
    // Check boxes: filled with the accent when ticked; white inside a hairline when not.
    EXPECT_TRUE(sameColor(at(image, 5, 13, 13), accent(5)));
    EXPECT_TRUE(sameColor(at(image, 6, 20, 20), white));
    EXPECT_TRUE(sameColor(at(image, 6, 20, 9), kPage)) << "the box is 18, as the Material one";
    // Switches: green or light grey, the white thumb at the on or off end.
    EXPECT_EQ(geometry(7).size(), QSizeF(60, 48));
    EXPECT_TRUE(sameColor(at(image, 7, kTrackLeft + 8, 24), iosGreen));
    EXPECT_TRUE(sameColor(at(image, 7, kTrackLeft + kTrackWidth - 15.5, 24), white));
    EXPECT_TRUE(sameColor(at(image, 8, kTrackLeft + kTrackWidth - 8, 24), QColor(0xe9, 0xe9, 0xea)));
    EXPECT_TRUE(sameColor(at(image, 8, kTrackLeft + 15.5, 24), white));
    // Radios: the selected one is an accent disc around a white dot.
    EXPECT_TRUE(sameColor(at(image, 11, 20, 20), white));
    EXPECT_TRUE(sameColor(at(image, 11, 27, 20), accent(11)));
    EXPECT_TRUE(sameColor(at(image, 12, 27, 20), white));
    // The slider: accent up to a large white thumb, the light fill after it.
    const double travel = 240 - 40;
    EXPECT_TRUE(sameColor(at(image, 13, 20 + travel * 0.5, 20), white));
    EXPECT_TRUE(sameColor(at(image, 13, 20 + travel * 0.5 + 12, 20), white)) << "a thumb of 28";
    EXPECT_TRUE(sameColor(at(image, 13, 20 + travel * 0.2, 20), accent(13)));
    EXPECT_TRUE(sameColor(at(image, 13, 20 + travel * 0.8, 20), QColor(0xe5, 0xe5, 0xea)));
}

TEST_F(CupertinoSelectionTest, EachBehavesAsItsMaterialCounterpart) {
    struct Case {
        const char* control;
        int64_t sender;     // the control whose traffic is checked
        double x, y;        // where the click lands, from the control's corner
        std::vector<std::string> traffic;
    } cases[] = {
        {R"({"_c": "CupertinoCheckbox", "_i": 5, "value": false, "tristate": true, "label": "Gift", "on_change": true})",
         5, 60, 20, {"value=true", "change=true"}},
        {R"({"_c": "CupertinoSwitch", "_i": 5, "value": false, "on_change": true})", 5, 30, 24,
         {"value=true", "change=true"}},
        {R"({"_c": "RadioGroup", "_i": 6, "value": "a", "on_change": true, "content": {"_c": "Row", "_i": 7,
             "controls": [{"_c": "CupertinoRadio", "_i": 8, "value": "a"}, {"_c": "CupertinoRadio", "_i": 5, "value": "b"}]}})",
         6, 0, 0, {"value=b", "change=b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        sent->messages.clear();
        showControls(c.control);
        click(in(5, c.x ? c.x : 20, c.y ? c.y : 20));
        EXPECT_EQ(sent->traffic(c.sender), c.traffic);
        showControls("");
    }
}

TEST_F(CupertinoSelectionTest, TheSliderStepsWithTheKeysAndDisabledControlsIgnoreInput) {
    showControls(R"({"_c": "CupertinoSlider", "_i": 5, "value": 25, "min": 0, "max": 100, "divisions": 4,
                     "width": 240, "on_change": true},
                    {"_c": "CupertinoSwitch", "_i": 6, "disabled": true, "on_change": true},
                    {"_c": "CupertinoCheckbox", "_i": 7, "disabled": true, "on_change": true})");
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(sent->traffic(5), (std::vector<std::string>{"value=50.0", "change=50.0", "value=25.0", "change=25.0",
                                                          "value=0.0", "change=0.0"}));
    click(in(6, 30, 24));
    click(in(7, 20, 20));
    EXPECT_TRUE(sent->eventsOf(6, "change").empty());
    EXPECT_TRUE(sent->eventsOf(7, "change").empty());
    // Disabled is the same look at half strength: the off track over the page.
    const QColor track(0xe9, 0xe9, 0xea);
    const QColor half((track.red() + kPage.red()) / 2, (track.green() + kPage.green()) / 2,
                      (track.blue() + kPage.blue()) / 2);
    EXPECT_TRUE(sameColor(at(shot("cupertino_disabled"), 6, kTrackLeft + kTrackWidth - 8, 24), half));
}

QString pngBase64(QColor fill) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(fill);
    return QString::fromLatin1(pngOf(image).toBase64());
}

TEST_F(CupertinoSelectionTest, SpacingMarksAndThumbPictures) {
    showControls(R"({"_c": "CupertinoCheckbox", "_i": 5, "label": "Gift"},
                    {"_c": "CupertinoCheckbox", "_i": 6, "label": "Gift", "spacing": 24},
                    {"_c": "CupertinoSwitch", "_i": 7, "value": true, "on_label_color": "#ff0000",
                     "active_thumb_image_src": ")" + pngBase64(QColor(0, 0, 255)).toStdString() + R"("},
                    {"_c": "CupertinoSwitch", "_i": 8, "value": false, "off_label_color": "#ff0000",
                     "active_thumb_image_src": ")" + pngBase64(QColor(0, 0, 255)).toStdString() + R"("})");
    EXPECT_EQ(geometry(6).width() - geometry(5).width(), 24);
    const QImage image = shot("cupertino_marks");
    // The on mark is a bar in the middle of the empty left half.
    const double mark = kTrackLeft + 15.5 + (kTrackWidth - 31) / 4;
    EXPECT_TRUE(sameColor(at(image, 7, mark, 24), QColor(255, 0, 0), 40));
    EXPECT_TRUE(sameColor(at(image, 7, kTrackLeft + kTrackWidth - 15.5, 24), QColor(0, 0, 255)));
    // Off: the ring's left edge on the right half, and no picture for the off thumb.
    const double ring = kTrackLeft + kTrackWidth - 15.5 - (kTrackWidth - 31) / 4;
    EXPECT_TRUE(sameColor(at(image, 8, ring, 24), QColor(0xe9, 0xe9, 0xea))) << "the ring's hollow middle";
    EXPECT_TRUE(sameColor(at(image, 8, kTrackLeft + 15.5, 24), white));
}

}  // namespace
}  // namespace zuna::test
