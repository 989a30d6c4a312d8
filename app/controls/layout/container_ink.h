#pragma once

#include <QRectF>
#include <optional>

#include "utils/parsers/decoration.h"

class QQuickItem;

namespace zuna {

class InkItem;
class PointerItem;
namespace theme {
struct Theme;
}

// The splash surface of a container with "ink": inside the box's border,
// over its decoration and under its content, shaped by its corners. The
// pointer item that takes the container's input drives it.
class ContainerInk {
public:
    // Shows the ink when on (the splash is `splash`, else the theme's), else
    // takes it away. A new ink goes right above `below`.
    void update(bool on, std::optional<Color> splash, const theme::Theme* theme,
                const std::optional<BoxDecoration>& decoration, PointerItem& pointer, QQuickItem* below);
    // Where the ink lies, in the pointer item's coordinates.
    void place(const QRectF& box);
    bool shown() const { return ink_ != nullptr; }

private:
    InkItem* ink_ = nullptr;  // owned by the pointer item, as its child
};

}  // namespace zuna
