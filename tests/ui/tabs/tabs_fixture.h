#pragma once

#include <string>

#include "controls/tabs/tabs_control.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {

// A view holding Tabs 10 around a Column 11 of TabBar 12 (tabs 21, 22, 23:
// Coffee, Tea, Juice) over TabBarView 13 (pages 31, 32, 33 in red, green and
// blue), each part with extra properties when given.
class TabsFixture : public BoxFixture {
protected:
    // A view whose body shares its height out among "expand" children.
    static constexpr const char* kExpanding =
        R"("padding": 0, "_internals": {"host_expanded": true})";

    void showTabs(const std::string& tabs = R"("length": 3)", const std::string& bar = "",
                  const std::string& tabExtra = "", const std::string& viewProps = kExpanding) {
        auto tab = [&](int id, const char* label) {
            return R"({"_c": "Tab", "_i": )" + std::to_string(id) + R"(, "label": ")" + label +
                   "\"" + (id == 22 && !tabExtra.empty() ? ", " + tabExtra : "") + "}";
        };
        auto page = [](int id, const char* color) {
            return R"({"_c": "Container", "_i": )" + std::to_string(id) + R"(, "bgcolor": ")" +
                   color + "\"}";
        };
        showInView(
            R"([{"_c": "Tabs", "_i": 10, "expand": true, "on_change": true, )" + tabs +
                R"(, "content": {"_c": "Column", "_i": 11, "spacing": 0, "horizontal_alignment": "stretch",
                       "_internals": {"host_expanded": true},
                       "controls": [{"_c": "TabBar", "_i": 12, "on_click": true, "on_hover": true)" +
                (bar.empty() ? "" : ", " + bar) + R"(, "tabs": [)" + tab(21, "Coffee") + "," +
                tab(22, "Tea") + "," + tab(23, "Juice") + R"(]},
                       {"_c": "TabBarView", "_i": 13, "expand": true, "controls": [)" +
                page(31, "red") + "," + page(32, "green") + "," + page(33, "blue") + "]}]}}]",
            viewProps);
    }

    TabController& controller() const {
        return *static_cast<TabsControl*>(element(10))->link()->controller;
    }
    // The tab's middle, in the window.
    QPointF tabAt(int index) const { return geometry(21 + index).center(); }
};

}  // namespace zuna::test
