// Hero: a control that flies from its place on one view to its place on the
// next when the view on top changes, above both views.
#include <QQuickItem>

#include "controls/core/error_control.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

// A red hero, small at the top left of the list, big lower right of the details.
constexpr const char* kList = R"({"_c": "View", "_i": 3, "route": "/", "padding": 0, "controls": [
    {"_c": "Hero", "_i": 4, "tag": "photo",
     "content": {"_c": "Container", "_i": 5, "width": 40, "height": 40, "bgcolor": "#ff0000"}}]})";
constexpr const char* kDetails =
    R"({"_c": "View", "_i": 10, "route": "/details", "padding": 300, "controls": [
    {"_c": "Hero", "_i": 11, "tag": "photo",
     "content": {"_c": "Container", "_i": 12, "width": 160, "height": 160, "bgcolor": "#ff0000"}}]})";

class HeroTest : public UiFixture {
protected:
    // The red pixels' bounds: only the hero is red.
    QRect redBounds(const QImage& image) const {
        QRect bounds;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (sameColor(image.pixelColor(x, y), Qt::red, 10)) bounds |= QRect(x, y, 1, 1);
        return bounds;
    }
    QQuickItem* flight() const { return find(window->contentItem()); }
    static QQuickItem* find(QQuickItem* item) {
        if (item->objectName() == "heroFlight") return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child)) return found;
        return nullptr;
    }
    // Samples the flying picture's place until it lands.
    std::vector<QRectF> fly() {
        std::vector<QRectF> path;
        runUntil(
            [&] {
                QQuickItem* picture = flight();
                if (picture)
                    path.push_back(
                        picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height())));
                return !picture;
            },
            std::chrono::seconds(3));
        return path;
    }
};

TEST_F(HeroTest, FliesFromTheOldPlaceToTheNewOnPushAndBackOnPop) {
    show(std::string("[") + kList + "]");
    const QRectF small = geometry(4);
    ASSERT_EQ(small, QRectF(0, 0, 40, 40));
    ASSERT_EQ(flight(), nullptr) << "the first views appear without a flight";

    page()->update(Map{{"views", lit(std::string("[") + kList + "," + kDetails + "]")}}, true);
    app->owner().flush();
    ASSERT_NE(flight(), nullptr);
    const QRectF big = QRectF(300, 300, 160, 160);
    EXPECT_EQ(flight()->mapRectToScene(QRectF(0, 0, flight()->width(), flight()->height())), small)
        << "it starts where the old hero was";
    // Half way, in the window: the red box is between the two places, and
    // the destination hero is hidden in place (one red box only).
    runFor(std::chrono::milliseconds(30));
    const QImage midway = shot("hero_midway");
    const QRect red = redBounds(midway);
    const QRectF flying =
        flight() ? flight()->mapRectToScene(QRectF(0, 0, flight()->width(), flight()->height()))
                 : QRectF();
    EXPECT_GT(red.left(), small.left() + 2);
    EXPECT_LT(red.left(), big.left() - 2);
    EXPECT_GT(red.width(), small.width() + 2);
    EXPECT_LT(red.width(), big.width() - 2);
    EXPECT_NEAR(red.left(), flying.left(), 4) << "what is drawn is the flying picture";
    const std::vector<QRectF> path = fly();
    ASSERT_GE(path.size(), 2u);
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_GE(path[i].left(), path[i - 1].left()) << "it moves one way";
    EXPECT_NEAR(path.back().left(), big.left(), 8);

    // Landed: the hero itself at its place, no picture over it.
    settle();
    EXPECT_EQ(geometry(11), big);
    const QRect landed = redBounds(shot("hero_landed"));
    EXPECT_NEAR(landed.left(), big.left(), 2);
    EXPECT_NEAR(landed.width(), big.width(), 3);

    // Back: it flies home.
    page()->update(Map{{"views", lit(std::string("[") + kList + "]")}}, true);
    app->owner().flush();
    ASSERT_NE(flight(), nullptr);
    EXPECT_EQ(flight()->mapRectToScene(QRectF(0, 0, flight()->width(), flight()->height())), big);
    const std::vector<QRectF> home = fly();
    ASSERT_FALSE(home.empty());
    EXPECT_NEAR(home.back().left(), small.left(), 8);
}

TEST_F(HeroTest, NoFlightWithoutAPartner) {
    const std::string other = R"({"_c": "View", "_i": 10, "route": "/x", "controls": [
        {"_c": "Hero", "_i": 11, "tag": "other", "content": {"_c": "Container", "_i": 12, "width": 10, "height": 10}}]})";
    show(std::string("[") + kList + "]");
    page()->update(Map{{"views", lit("[" + std::string(kList) + "," + other + "]")}}, true);
    app->owner().flush();
    EXPECT_EQ(flight(), nullptr);
}

TEST_F(HeroTest, MissingContentOrTagShowsTheError) {
    struct Case {
        const char* props;
        const char* message;
    };
    for (const Case& c : {Case{R"("tag": "a")", "Hero.content must be provided and visible"},
                          Case{R"("content": {"_c": "Container", "_i": 5, "width": 10})",
                               "Hero.tag must be provided"}}) {
        SCOPED_TRACE(c.props);
        LogCapture log;
        show(std::string(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Hero", "_i": 4, )") +
             c.props + "}]}]");
        EXPECT_NE(dynamic_cast<ErrorControl*>(element(4)), nullptr);
        EXPECT_TRUE(log.hasLine(std::string("ErrorControl build: ") + c.message));
        show("[]");
    }
}

}  // namespace
}  // namespace zuna::test
