// The control host, the error element and the catalogue's elements in a
// real window.

#include <QColor>
#include <QGuiApplication>
#include <QMouseEvent>

#include "controls/buttons/button_control.h"
#include "controls/buttons/cupertino_button_control.h"
#include "controls/core/error_control.h"
#include "controls/core/zuna_extension.h"
#include "controls/layout/container_control.h"
#include "controls/page/zuna_app_control.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

using ElementTest = UiFixture;

// "Foo" is a type the core extension does not know. The 50 by 20 container next to it shows
// whether the siblings still build and lay out.
constexpr std::string_view kUnknown = R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
    {"_c": "Foo", "_i": 4},
    {"_c": "Container", "_i": 5, "width": 50, "height": 20, "bgcolor": "red"}]}])";

TEST_F(ElementTest, UnknownTypeShowsTheErrorElementAndTheRestRenders) {
    LogCapture log;
    show(kUnknown);
    EXPECT_NE(dynamic_cast<ErrorControl*>(element(4)), nullptr);
    EXPECT_TRUE(log.has("ErrorControl build: Unknown control: Foo"));
    EXPECT_NE(dynamic_cast<ContainerControl*>(element(5)), nullptr);
    EXPECT_EQ(geometry(5).size(), QSizeF(50, 20));
}

// An application's extension answers a type before the core extension does.
class FooExtension final : public ZunaExtension {
public:
    // For any type other than "Foo" this returns nullptr. The other controls in the same page,
    // View and Container, still build, so a null answer lets the core extension handle them.
    std::unique_ptr<Element> createWidget(const std::optional<ControlKey>&, const ControlPtr& control,
                                          const BuildContext& context) override {
        if (control->type() != "Foo") return nullptr;
        return std::make_unique<ContainerControl>(control, context);
    }
};

TEST_F(ElementTest, AdaptiveControlsTakeTheirIosCounterpartsOnApplePlatformsOnly) {
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Column", "_i": 4, "controls": [
        {"_c": "FilledButton", "_i": 5, "content": "Pay"},
        {"_c": "FilledButton", "_i": 6, "content": "Void", "adaptive": false}]}]}])");
    // Each helper checks which element class the host built for a control id. Only one of the two
    // should be true for button 5.
    auto cupertino = [this](int64_t id) { return dynamic_cast<CupertinoButtonControl*>(element(id)) != nullptr; };
    auto material = [this](int64_t id) { return dynamic_cast<ButtonControl*>(element(id)) != nullptr; };
    struct Step {
        const char* page;  // what the program sets on the page
        bool pay, voids;   // whether each is the iOS-style button afterwards
    };
    // Page updates accumulate: each step lands on the page as the previous steps left it. Step two
    // keeps the adaptive flag from step one while switching the platform, and step five keeps the
    // adaptive from step four. Button 6's own "adaptive": false keeps it Material through every
    // step.
    const Step steps[] = {
        {R"({"adaptive": true})", false, false},  // adaptive, but on this platform
        {R"({"platform": "MACOS"})", true, false},  // letter case ignored; the own false wins
        {R"({"adaptive": false})", false, false},
        {R"({"adaptive": true, "platform": "linux"})", false, false},
        {R"({"platform": "iOS"})", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.page);
        page()->update(lit(s.page).map(), true);
        settle();
        EXPECT_EQ(cupertino(5), s.pay);
        EXPECT_EQ(material(5), !s.pay);
        EXPECT_EQ(cupertino(6), s.voids);
    }
    // The control's own flag changes it alone.
    session().controlIndex().get(6)->update(lit(R"({"adaptive": true})").map(), true);
    settle();
    EXPECT_TRUE(cupertino(6));
}

TEST_F(ElementTest, ApplicationExtensionAnswersAnUnknownType) {
    // The extension is registered before the session opens. After that, "Foo" in the same page
    // builds as a container instead of the error element.
    ZunaBackendOptions options;
    options.extensions.push_back(std::make_shared<FooExtension>());
    open(std::move(options));
    show(kUnknown);
    EXPECT_NE(dynamic_cast<ContainerControl*>(element(4)), nullptr);
}

// The gradient's colour does not parse, so element 4 is built as the error element. Clearing the
// gradient in a later change must let the real container be built again.
TEST_F(ElementTest, PropertyThatDoesNotParseShowsTheErrorInItsPlace) {
    LogCapture log;
    show(R"([{"_c": "View", "_i": 3, "controls": [
        {"_c": "Container", "_i": 4, "gradient": {"_type": "linear", "colors": ["no such colour"]}}]}])");
    EXPECT_NE(dynamic_cast<ErrorControl*>(element(4)), nullptr);
    // Fixing the property brings the element back.
    change(4, R"({"gradient": null, "bgcolor": "blue"})");
    EXPECT_NE(dynamic_cast<ContainerControl*>(element(4)), nullptr);
}

TEST_F(ElementTest, OnePropertyChangeRebuildsOnlyThatElement) {
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Row", "_i": 4, "controls": [
        {"_c": "Text", "_i": 5, "value": "a"}, {"_c": "Text", "_i": 6, "value": "b"},
        {"_c": "Container", "_i": 7, "content": {"_c": "Text", "_i": 8, "value": "c"}}]}]}])");
    Element* before5 = element(5);
    Element* before8 = element(8);
    // Logging is captured only after the first show, so the build lines that count are the ones
    // caused by the change to 6.
    LogCapture log;
    change(6, R"({"value": "a much longer text"})");
    std::vector<std::string> builds;
    for (const auto& line : log.lines()) {
        if (line.find(" build: ") != std::string::npos) builds.push_back(line);
    }
    // Exactly one build line: neither the row, nor the sibling Text 5, nor the container's nested
    // Text 8 is rebuilt. Their element pointers stay the same too.
    EXPECT_EQ(builds, std::vector<std::string>{"Text build: 6"});
    EXPECT_EQ(element(5), before5);
    EXPECT_EQ(element(8), before8);
    // The row laid out again around the longer text.
    EXPECT_GT(geometry(7).left(), geometry(6).right());
}

TEST_F(ElementTest, KeyedChildrenMoveInsteadOfBeingRebuilt) {
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Column", "_i": 4, "controls": [
        {"_c": "Text", "_i": 5, "value": "a", "key": "a"}, {"_c": "Text", "_i": 6, "value": "b", "key": "b"}]}]}])");
    ControlHost* a = host(5);
    ControlHost* b = host(6);
    const double firstTop = geometry(5).top();
    // The program reorders the list: same controls, other order.
    ControlPtr column = session().controlIndex().get(4);
    // The controls list is swapped in place and then notified. The program's reorder is reproduced
    // without new ids, so each key still belongs to the same control.
    List& controls = column->properties().find("controls")->list();
    std::swap(controls[0], controls[1]);
    column->notify();
    settle();
    // The same hosts survive the move. Text 6 now sits where 5 used to be, and 5 is below it.
    EXPECT_EQ(host(5), a);
    EXPECT_EQ(host(6), b);
    EXPECT_EQ(geometry(6).top(), firstTop);
    EXPECT_GT(geometry(5).top(), firstTop);
}

TEST_F(ElementTest, ContainerPaintsItsColourInsideRoundedCorners) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "bgcolor": "white", "controls": [
        {"_c": "Container", "_i": 4, "width": 100, "height": 60, "bgcolor": "#ff0000", "border_radius": 20,
         "margin": 10}]}])");
    // With no padding on the view, the margin of 10 puts the box at (10, 10). Its centre, (10 +
    // 50, 10 + 30) = (60, 40), is the red pixel read below.
    EXPECT_EQ(geometry(4), QRectF(10, 10, 100, 60));
    const QImage image = grab();
    EXPECT_EQ(image.pixelColor(60, 40), QColor(255, 0, 0));
    // The corner is cut by the radius; the margin stays the view's colour.
    EXPECT_EQ(image.pixelColor(11, 11), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 40), QColor(Qt::white));
}

TEST_F(ElementTest, ForegroundDecorationsPaintOverTheContent) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "bgcolor": "white",
              "foreground_decoration": {"border": {"left": {"width": 4, "color": "#00ff00"}}},
              "controls": [
        {"_c": "Container", "_i": 4, "width": 100, "height": 60, "bgcolor": "#ff0000", "margin": 10,
         "content": {"_c": "Container", "_i": 5, "bgcolor": "#0000ff"},
         "foreground_decoration": {"bgcolor": "#80ffffff"}}]}])");
    const QImage image = grab();
    // Half-transparent white over the blue content: a light blue.
    const QColor over = image.pixelColor(60, 40);
    EXPECT_GT(over.blue(), 240);
    EXPECT_GT(over.red(), 100);
    EXPECT_LT(over.red(), 160);
    // The view's own foreground border is over everything at its left edge.
    EXPECT_EQ(image.pixelColor(1, 300), QColor(0, 255, 0));
}

TEST_F(ElementTest, ThemeColourNamesFollowThePageThemeAndAControlsOwnMode) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 40, "height": 40, "bgcolor": "primary"},
        {"_c": "Container", "_i": 5, "theme_mode": "dark", "content":
            {"_c": "Container", "_i": 6, "width": 40, "height": 40, "bgcolor": "primary"}}]}])");
    // The seed colour is set after the first show. Both containers must repaint from the new
    // scheme, and 6 takes the dark mode from its parent 5.
    page()->update(lit(R"({"theme": {"color_scheme_seed": "#00ff00"}})").map(), true);
    const QImage image = grab();
    const QColor light = image.pixelColor(geometry(4).center().toPoint());
    const QColor dark = image.pixelColor(geometry(6).center().toPoint());
    // Greenish primaries, the dark scheme's lighter than the light one's.
    EXPECT_GT(light.green(), light.red());
    EXPECT_GT(dark.lightness(), light.lightness());
}

TEST_F(ElementTest, TextWrapsWithinItsWidth) {
    show(R"([{"_c": "View", "_i": 3, "controls": [
        {"_c": "Text", "_i": 4, "value": "one line"},
        {"_c": "Text", "_i": 5, "width": 80, "value": "several words that cannot fit on one line"},
        {"_c": "Text", "_i": 6, "width": 80, "no_wrap": true, "max_lines": 1,
         "value": "several words that cannot fit on one line"}]}])");
    // The height of one unwrapped line is the unit for both checks. Text 5 wraps to more than two
    // lines at width 80, and Text 6, kept unwrapped with at most one line, stays exactly one line
    // tall.
    const double line = geometry(4).height();
    EXPECT_GT(line, 10);
    EXPECT_EQ(geometry(5).width(), 80);
    EXPECT_GT(geometry(5).height(), 2 * line);
    EXPECT_EQ(geometry(6).height(), line);
}

TEST_F(ElementTest, SpansFollowTheTextAndReportTheirClicks) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Text", "_i": 4, "value": "<b>Total</b>: ", "spans": [
            {"_c": "TextSpan", "_i": 5, "text": "4242424242", "style": {"size": 30, "weight": "bold"},
             "on_click": true}]}]}])");
    QQuickItem* item = host(4)->item();
    // The program's text stays text, whatever it looks like.
    EXPECT_TRUE(item->property("text").toString().contains(QStringLiteral("&lt;b&gt;Total")));
    // The span's larger size makes the line taller than the plain text's.
    EXPECT_GT(geometry(4).height(), 30);

    // The span comes last in the text, so a point 20 pixels in from the right edge, at half
    // height, lands on it. The press and release go straight to the window.
    const QPointF at = geometry(4).topLeft() + QPointF(geometry(4).width() - 20, geometry(4).height() / 2);
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &event);
    }
    settle();
    ASSERT_EQ(sent->messages.size() > 0, true);
    bool clicked = false;
    // The test looks through every sent message for a click event whose target is the span's id 5
    // rather than the text's id 4.
    for (const auto& m : sent->messages) {
        const Value* target = m.body.find("target");
        const Value* name = m.body.find("name");
        if (target && name && target->isInt() && target->asInt() == 5 && name->text() == "click") clicked = true;
    }
    EXPECT_TRUE(clicked);
}

TEST_F(ElementTest, NestedApplicationHasItsOwnSessionForItsLife) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "ZunaApp", "_i": 4, "width": 200, "height": 100}]}])");
    auto* nested = dynamic_cast<ZunaAppControl*>(element(4));
    ASSERT_NE(nested, nullptr);
    // The nested app has a session of its own. Its page URI is built from the hosting control's
    // id.
    ZunaBackend& session = nested->app()->session();
    EXPECT_NE(&session, &this->session());
    EXPECT_EQ(session.options().pageUri, QStringLiteral("embedded:4"));
    EXPECT_EQ(geometry(4).size(), QSizeF(200, 100));
    // Its page fills the box it was given.
    EXPECT_TRUE(runUntil([&] { return session.pageSize().width == 200; }));
    // Showing the page without the nested app removes its element, which ends the nested session's
    // host.
    show(R"([{"_c": "View", "_i": 3}])");
    EXPECT_EQ(element(4), nullptr);
}

}  // namespace
}  // namespace zuna::test
