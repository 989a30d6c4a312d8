#pragma once

#include <QCoroTask>
#include <optional>
#include <string>
#include <string_view>

#include "../ui_fixture.h"
#include "controls/scrolling/scrollbar_item.h"
#include "ui/method_call.h"
#include "pointer.h"

namespace zuna::test {

// A window with the scrolling controls in it, and the ways a user and the
// program move them.
class ScrollFixture : public UiFixture {
protected:
    // Shows the controls (a list literal) in a view (id 3) without
    // padding. Later calls replace the view's controls rather than the
    // view, so that no view transition runs.
    void present(const char* controls) { present(lit(controls)); }
    void present(const std::string& controls) { present(lit(controls)); }
    void present(Value controls) {
        if (page()->children("views").empty()) {
            const Map view{
                {"_c", "View"}, {"_i", int64_t(3)}, {"padding", int64_t(0)}, {"controls", Value()}};
            page()->update(Map{{"views", List{Value(view)}}}, true);
        }
        control(3)->update(Map{{"controls", std::move(controls)}}, true);
        settle();
    }

    ControlPtr control(int64_t id) const { return session().controlIndex().get(id); }

    // The program calls a method of the control and waits for the answer;
    // a failure comes back as "error: " and its text.
    Value invoke(int64_t id, std::string name, std::string_view args = "null") {
        Value result = call(control(id), std::move(name), lit(args));
        settle();
        return result;
    }

    void wheelOver(int64_t id, double notches, Qt::Orientation orientation = Qt::Vertical) {
        wheel(*window, geometry(id).center(), notches, orientation);
        settle();
    }

    ScrollbarItem* scrollbar(int64_t id) const {
        ControlHost* h = host(id);
        return h && h->item() ? h->item()->findChild<ScrollbarItem*>() : nullptr;
    }

    template <typename T>
    T* elementOf(int64_t id) const {
        return dynamic_cast<T*>(element(id));
    }
};

// "[...]" of n controls made by a function of the index, for literals.
template <typename Make>
std::string controlList(int n, Make make) {
    std::string list = "[";
    for (int i = 0; i < n; ++i)
        list += (i ? ", " : "") + make(i);
    return list + "]";
}

}  // namespace zuna::test

// Readable rectangles in failure messages.
inline void PrintTo(const QRectF& r, std::ostream* os) {
    *os << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
inline void PrintTo(const QSizeF& s, std::ostream* os) {
    *os << "QSizeF(" << s.width() << ", " << s.height() << ")";
}
