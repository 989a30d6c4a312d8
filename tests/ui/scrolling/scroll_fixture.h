#pragma once

#include <QCoroTask>
#include <optional>
#include <string>
#include <string_view>

#include "../ui_fixture.h"
#include "controls/scrolling/scrollbar_item.h"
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
        std::optional<Value> result;
        auto call = [&](ControlPtr target, Value arguments) -> QCoro::Task<void> {
            try {
                result = co_await target->invokeMethod(std::move(name), std::move(arguments),
                                                       Duration{5'000'000});
            } catch (const std::exception& e) {
                result = Value(std::string("error: ") + e.what());
            }
        };
        call(control(id), lit(args));
        runUntil([&] { return result.has_value(); });
        settle();
        return result.value_or(Value("no answer"));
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
