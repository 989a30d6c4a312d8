// The child places that a property fills with a control, a text or an
// icon, as labelled controls (buttons, tiles) use them.

#include "controls/core/content_slot.h"

#include <QQuickItem>

#include "box_fixture.h"
#include "controls/core/zuna_extension.h"
#include "controls/display/icon_item.h"
#include "layout/box_constraints.h"
#include "support/log_capture.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"

namespace zuna::test {
namespace {

// A labelled control: "label" is text or a control, "icon" an icon or a
// control. "label_required" asks for a label with an error of its own;
// "icon_required" for an icon with the standard error.
class ProbeControl final : public Element {
public:
    // root_ owns the Qt item that both slots build into. item() hands it out.
    ProbeControl(ControlPtr control, const BuildContext& context)
        : Element(std::move(control), context), root_(std::make_unique<QQuickItem>()) {}

    QQuickItem* item() const override { return root_.get(); }
    // Rebuilds both slots from the current properties on each update. The label uses 20-pixel text
    // and, when required, its own error. The icon takes icon_color from the theme and, when
    // required, the standard error.
    void update() override {
        const Control& c = *control();
        TextStyle large;
        large.fontSize = 20;
        label.buildTextOrWidget(*this, root_.get(), "label", large,
                                getBool(c, "label_required", false),
                                ContentSlot::Error{"Label missing", "give it a text"});
        icon.buildIconOrWidget(*this, root_.get(), "icon",
                               getColor(c, "icon_color", context().theme.get()), std::nullopt,
                               getBool(c, "icon_required", false));
    }
    // Stacks the label above the icon, each laid out under loosened constraints. The width is the
    // wider of the two, the height is their sum, and the result is brought back within the
    // constraints. Example: a 20-pixel label of height h puts the icon at y = h.
    Size layout(const BoxConstraints& constraints) override {
        const Size first = label.layout(loosen(constraints));
        label.setOffset({0, 0});
        const Size second = icon.layout(loosen(constraints));
        icon.setOffset({0, first.height});
        return constrain(constraints,
                         Size{std::max(first.width, second.width), first.height + second.height});
    }

    ContentSlot label;
    ContentSlot icon;

private:
    std::unique_ptr<QQuickItem> root_;
};

class ProbeExtension final : public ZunaExtension {
public:
    std::unique_ptr<Element> createWidget(const std::optional<ControlKey>&,
                                          const ControlPtr& control,
                                          const BuildContext& context) override {
        // Returns nullptr for every other type, so only "Probe" controls are built here.
        if (control->type() != "Probe") return nullptr;
        return std::make_unique<ProbeControl>(control, context);
    }
};

// Whether some item of the tree shows the text.
bool showsText(const QQuickItem* item, const QString& text) {
    if (item->property("text").toString() == text) return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(),
                       [&](const QQuickItem* c) { return showsText(c, text); });
}

class ContentSlotTest : public BoxFixture {
protected:
    // The extension must be in the options before open(), or a "Probe" control could not be built.
    void SetUp() override {
        ZunaBackendOptions options;
        options.extensions.push_back(std::make_shared<ProbeExtension>());
        open(std::move(options));
    }
    // Element 4 must be a ProbeControl when this is called.
    ProbeControl& probe() { return *dynamic_cast<ProbeControl*>(element(4)); }

    // What a slot shows: "control 9", "text Pay", "icon", "error <message> / <details>" or "".
    std::string shown(const ContentSlot& slot) {
        // The order matters. An empty slot comes first, then a hosted control, then an icon item,
        // then the two known error texts, with anything else read as a text item.
        if (slot.empty()) return "";
        if (slot.host()) return "control " + std::to_string(slot.host()->control()->id());
        if (dynamic_cast<IconItem*>(slot.item())) return "icon";
        for (const auto& [message, details] :
             {std::pair{"Label missing", "give it a text"},
              std::pair{"Error displaying Probe", "icon must be specified"}}) {
            if (showsText(slot.item(), message) && showsText(slot.item(), details)) {
                return std::string("error ") + message + " / " + details;
            }
        }
        return "text " + slot.item()->property("text").toString().toStdString();
    }
};

TEST_F(ContentSlotTest, EachKindOfValueFillsTheSlotAsItShould) {
    struct Case {
        const char* props;
        std::string label;
        std::string icon;
    };
    // A string icon like "home" leaves the slot empty. So does a control that is not visible. A
    // number is not taken as a label text: with label_required it gives the label's own error. A
    // missing or invisible required icon gives the standard error.
    const std::vector<Case> cases = {
        {R"("label": "Pay", "icon": 72932)", "text Pay", "icon"},
        {R"("label": {"_c": "Text", "_i": 9, "value": "x"}, "icon": {"_c": "Container", "_i": 10, "width": 5})",
         "control 9", "control 10"},
        {R"("label": {"_c": "Text", "_i": 9, "visible": false}, "icon": "home")", "", ""},
        {R"("label": 5, "label_required": true, "icon_required": true)",
         "error Label missing / give it a text",
         "error Error displaying Probe / icon must be specified"},
        {R"("icon": {"_c": "Container", "_i": 10, "visible": false}, "icon_required": true)", "",
         "error Error displaying Probe / icon must be specified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        // Each case rebuilds Probe 4 from scratch.
        showInView(std::string(R"([{"_c": "Probe", "_i": 4, )") + c.props + "}]");
        EXPECT_EQ(shown(probe().label), c.label);
        EXPECT_EQ(shown(probe().icon), c.icon);
    }
}

TEST_F(ContentSlotTest, TextTakesTheGivenStyleAndIconsTheGivenColour) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Probe", "_i": 4, "label": "Pay", "icon": 72932, "icon_color": "#ff0000"}]}])");
    // The TextStyle's font size of 20 reaches the text item. icon_color reaches the icon's look.
    EXPECT_EQ(probe().label.item()->property("font").value<QFont>().pixelSize(), 20);
    EXPECT_EQ(dynamic_cast<IconItem*>(probe().icon.item())->look().color, QColor(255, 0, 0));
    // The icon lies below the label, in the icon theme's size.
    EXPECT_EQ(probe().icon.item()->position().y(), probe().label.item()->height());
    EXPECT_EQ(probe().icon.item()->size(), QSizeF(24, 24));
}

// A slot that has no required icon first logs the standard error. It then switches to a control
// and an icon, and then back to text and nothing.
TEST_F(ContentSlotTest, ASlotFollowsItsPropertyFromOneKindToAnother) {
    LogCapture log;
    show(
        R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Probe", "_i": 4, "label": "a", "icon_required": true}]}])");
    EXPECT_TRUE(log.hasLine("ErrorControl build: Error displaying Probe"));
    change(4, R"({"label": {"_c": "Text", "_i": 9, "value": "b"}, "icon": 72932})");
    EXPECT_EQ(shown(probe().label), "control 9");
    EXPECT_EQ(shown(probe().icon), "icon");
    change(4, R"({"label": "c", "icon": null, "icon_required": false})");
    EXPECT_EQ(shown(probe().label), "text c");
    EXPECT_EQ(shown(probe().icon), "");
    // Once the label is text again, Text 9 no longer has a host.
    EXPECT_EQ(host(9), nullptr);
}

}  // namespace
}  // namespace zuna::test
