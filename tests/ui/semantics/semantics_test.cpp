// Semantics and MergeSemantics as the desktop's assistive technologies see
// them: through Qt's accessibility interfaces of the real window.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "controls/core/error_control.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

class SemanticsTest : public UiFixture {
protected:
    // Turns Qt accessibility on before UiFixture::SetUp runs, so it is already active when the
    // fixture creates its window.
    void SetUp() override {
        QAccessible::setActive(true);
        UiFixture::SetUp();
    }
    // props is spliced in as bare key-value pairs without braces, for example "label": "Pay". The
    // content is always Container 5, 120x40, inside Semantics 4 inside View 3.
    void showSemantics(const std::string& props) {
        show(R"([{"_c": "View", "_i": 3, "controls": [
            {"_c": "Semantics", "_i": 4, )" +
             props + R"(,
             "content": {"_c": "Container", "_i": 5, "width": 120, "height": 40, "bgcolor": "blue"}}]}])");
    }
    // Returns the interface Qt has for the element's item. The result may be null, which is why
    // the first test checks for that before using it.
    QAccessibleInterface* node(int64_t id) const {
        return QAccessible::queryAccessibleInterface(element(id)->item());
    }
    QStringList actions(int64_t id) const {
        QAccessibleActionInterface* a = node(id)->actionInterface();
        // With no action interface the result is an empty list, so tests can compare it with
        // isEmpty().
        return a ? a->actionNames() : QStringList();
    }
    void act(int64_t id, const QString& name) {
        node(id)->actionInterface()->doAction(name);
        // Settles after the action so that any event the action causes is already in sent when the
        // test checks it.
        settle();
    }
};

// Depth first from the window, as a screen reader walks the tree.
bool reachable(QAccessibleInterface* from, QObject* target) {
    // Returns as soon as the target's interface is found. A null child is skipped instead of being
    // followed.
    if (from->object() == target) return true;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* child = from->child(i); child && reachable(child, target))
            return true;
    return false;
}

TEST_F(SemanticsTest, AButtonNodeSaysWhatItIsAndPressingItSendsClick) {
    showSemantics(
        R"("label": "Pay", "hint": "Charges the card", "value": "12.50", "button": true, "on_click": true)");
    QAccessibleInterface* pay = node(4);
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->role(), QAccessible::Button);
    EXPECT_EQ(pay->text(QAccessible::Name), "Pay");
    EXPECT_EQ(pay->text(QAccessible::Description), "Charges the card");
    EXPECT_EQ(pay->text(QAccessible::Value), "12.50");
    EXPECT_FALSE(pay->state().disabled);
    // The node's rectangle takes its size from the 120x40 content container.
    EXPECT_EQ(pay->rect().size(), QSize(120, 40));
    EXPECT_TRUE(reachable(QAccessible::queryAccessibleInterface(window.get()), element(4)->item()))
        << "the node is in the window's tree";

    // Only press is offered because on_click is the only handler declared.
    EXPECT_EQ(actions(4), QStringList{QAccessibleActionInterface::pressAction()});
    act(4, QAccessibleActionInterface::pressAction());
    ASSERT_EQ(sent->events("click").size(), 1u);
    // A click from the accessibility layer carries an empty Value as its data.
    EXPECT_EQ(sent->events("click")[0], Value());
}

TEST_F(SemanticsTest, ActionsAreOfferedOnlyForHandledEvents) {
    showSemantics(R"("label": "Pay", "button": true)");
    EXPECT_TRUE(actions(4).isEmpty());
    change(4, R"({"on_click": true, "on_long_press": true, "on_scroll_up": true})");
    // The whole list is compared, so the order press, scroll up, then "LongPress" is part of what
    // is checked. "LongPress" is not one of Qt's named actions.
    EXPECT_EQ(actions(4), (QStringList{QAccessibleActionInterface::pressAction(),
                                       QAccessibleActionInterface::scrollUpAction(), "LongPress"}));
    act(4, "LongPress");
    EXPECT_EQ(sent->events("long_press").size(), 1u);
    change(4, R"({"disabled": true})");
    EXPECT_TRUE(node(4)->state().disabled);
    // Setting disabled removes every action even though the handlers are still declared.
    EXPECT_TRUE(actions(4).isEmpty()) << "a disabled node takes no action";
}

TEST_F(SemanticsTest, StatesAndRolesFollowTheDeclaredFacts) {
    struct Case {
        const char* props;
        QAccessible::Role role;
        std::function<bool(const QAccessible::State&)> holds;
    };
    // Each case pairs the declared facts with the role they must produce and a check on the state.
    // For example, "toggled": false gives a Button that is checkable and unchecked, while
    // "checked": true gives a CheckBox.
    const Case cases[] = {
        {R"("checked": true)", QAccessible::CheckBox,
         [](auto s) { return s.checkable && s.checked; }},
        {R"("toggled": false)", QAccessible::Button,
         [](auto s) { return s.checkable && !s.checked; }},
        {R"("mixed": true)", QAccessible::CheckBox, [](auto s) { return s.checkStateMixed; }},
        {R"("expanded": false)", QAccessible::Grouping,
         [](auto s) { return s.expandable && s.collapsed && !s.expanded; }},
        {R"("selected": true, "link": true)", QAccessible::Link,
         [](auto s) { return s.selectable && s.selected && s.linked; }},
        {R"("text_field": true, "read_only": true, "multiline": true)", QAccessible::EditableText,
         [](auto s) { return s.readOnly && s.multiLine && !s.editable; }},
        {R"("text_field": true, "obscured": true, "focusable": true)", QAccessible::EditableText,
         [](auto s) { return s.passwordEdit && s.focusable && s.editable; }},
        {R"("header": true, "label": "Totals")", QAccessible::Heading,
         [](auto s) { return !s.checkable; }},
        {R"("label": "Totals")", QAccessible::StaticText, [](auto s) { return !s.invisible; }},
        {R"("hidden": true)", QAccessible::Grouping, [](auto s) { return s.invisible; }},
    };
    for (const Case& c : cases) {
        showSemantics(c.props);
        SCOPED_TRACE(c.props);
        EXPECT_EQ(node(4)->role(), c.role);
        EXPECT_TRUE(c.holds(node(4)->state()));
        // Clears the page so the next case builds its tree anew with the same ids 3, 4 and 5.
        show("[]");
    }
}

TEST_F(SemanticsTest, TextAndValuesSetByAnAssistiveTechnologyReachTheProgram) {
    showSemantics(R"("text_field": true, "value": "Anna", "on_set_text": true,
                     "on_increase": true, "on_decrease": true, "increased_value": "3", "decreased_value": "1")");
    node(4)->setText(QAccessible::Value, "Anne");
    QAccessibleEditableTextInterface* editable = node(4)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(4, " Lee");
    editable->deleteText(0, 1);
    settle();
    // Each edit starts from the declared value "Anna", not from the result of the edit before it.
    // Inserting " Lee" at 4 gives "Anna Lee", and deleting from 0 to 1 gives "nna".
    EXPECT_EQ(sent->events("set_text"),
              (std::vector<Value>{Value("Anne"), Value("Anna Lee"), Value("nna")}));

    QAccessibleValueInterface* value = node(4)->valueInterface();
    ASSERT_NE(value, nullptr);
    value->setCurrentValue("3");
    value->setCurrentValue("1");
    // "3" matches increased_value and sends increase, and "1" matches decreased_value and sends
    // decrease. "Anna" matches neither, so the two counts stay at one each.
    value->setCurrentValue("Anna");  // neither a step nor a number: nothing
    settle();
    EXPECT_EQ(sent->events("increase").size(), 1u);
    EXPECT_EQ(sent->events("decrease").size(), 1u);
}

TEST_F(SemanticsTest, ExcludedSemanticsHideTheContentsNodes) {
    show(R"([{"_c": "View", "_i": 3, "controls": [
        {"_c": "Semantics", "_i": 4, "label": "Outer", "exclude_semantics": false,
         "content": {"_c": "Semantics", "_i": 5, "label": "Inner",
                     "content": {"_c": "Container", "_i": 6, "width": 40, "height": 40}}}]}])");
    // With exclude_semantics false, the inner Semantics 5 is the only child of node 4.
    ASSERT_EQ(node(4)->childCount(), 1);
    EXPECT_EQ(node(4)->child(0)->text(QAccessible::Name), "Inner");
    EXPECT_EQ(node(5)->parent()->object(), element(4)->item());
    change(4, R"({"exclude_semantics": true})");
    // Once exclude_semantics is true, the inner node is no longer in node 4's tree.
    EXPECT_EQ(node(4)->childCount(), 0);
}

TEST_F(SemanticsTest, MergeSemanticsMakesTheSubtreeOneNode) {
    show(R"([{"_c": "View", "_i": 3, "controls": [
        {"_c": "MergeSemantics", "_i": 4, "content": {"_c": "Row", "_i": 5, "controls": [
            {"_c": "Semantics", "_i": 6, "label": "Card payment",
             "content": {"_c": "Container", "_i": 7, "width": 40, "height": 40}},
            {"_c": "Semantics", "_i": 8, "label": "Use", "checked": true, "on_click": true,
             "content": {"_c": "Container", "_i": 9, "width": 40, "height": 40}}]}}]}])");
    QAccessibleInterface* merged = node(4);
    // The whole subtree becomes one node with no children.
    EXPECT_EQ(merged->childCount(), 0);
    // The labels are joined with a newline in tree order, 6 before 8. The role and checked state
    // come from node 8.
    EXPECT_EQ(merged->text(QAccessible::Name), "Card payment\nUse");
    EXPECT_EQ(merged->role(), QAccessible::CheckBox);
    EXPECT_TRUE(merged->state().checked);
    EXPECT_EQ(merged->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    act(4, QAccessibleActionInterface::pressAction());
    // The merged node has no handler of its own. The press reaches control 8, the only part
    // declaring on_click.
    EXPECT_EQ(sent->eventsOf(8, "click").size(), 1u) << "the part that handles it hears it";
}

TEST_F(SemanticsTest, MissingContentShowsTheErrorElement) {
    for (const char* type : {"Semantics", "MergeSemantics"}) {
        SCOPED_TRACE(type);
        LogCapture log;
        show(
            std::string(R"([{"_c": "View", "_i": 3, "controls": [{"_c": ")") + type +
            R"(", "_i": 4, "label": "x", "content": {"_c": "Text", "_i": 5, "value": "a", "visible": false}}]}])");
        EXPECT_NE(dynamic_cast<ErrorControl*>(element(4)), nullptr);
        EXPECT_TRUE(log.hasLine(std::string("ErrorControl build: ") + type +
                                ".content must be provided and visible"));
        // Clears the page so the next type is built from nothing with the same ids.
        show("[]");
    }
}

}  // namespace
}  // namespace zuna::test
