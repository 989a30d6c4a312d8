#pragma once

#include <limits>

namespace zuna {

// Plain geometry values in logical pixels, as the rendering layer reads them.

struct Offset {
    double x = 0;
    double y = 0;
    friend bool operator==(const Offset&, const Offset&) = default;
};

struct Size {
    double width = 0;
    double height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct EdgeInsets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    static constexpr EdgeInsets all(double v) { return {v, v, v, v}; }
    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// Start and end follow the reading direction.
struct EdgeInsetsDirectional {
    double start = 0;
    double top = 0;
    double end = 0;
    double bottom = 0;
    friend bool operator==(const EdgeInsetsDirectional&, const EdgeInsetsDirectional&) = default;
};

// -1 is the left (top) edge, 0 the centre, 1 the right (bottom) edge.
struct Alignment {
    double x = 0;
    double y = 0;
    static constexpr Alignment center() { return {0, 0}; }
    static constexpr Alignment centerLeft() { return {-1, 0}; }
    static constexpr Alignment centerRight() { return {1, 0}; }
    friend bool operator==(const Alignment&, const Alignment&) = default;
};

// An elliptical corner; the parsers always make it circular.
struct Radius {
    double x = 0;
    double y = 0;
    static constexpr Radius circular(double r) { return {r, r}; }
    friend bool operator==(const Radius&, const Radius&) = default;
};

struct BorderRadius {
    Radius topLeft{};
    Radius topRight{};
    Radius bottomLeft{};
    Radius bottomRight{};
    static constexpr BorderRadius all(Radius r) { return {r, r, r, r}; }
    friend bool operator==(const BorderRadius&, const BorderRadius&) = default;
};

struct BoxConstraints {
    double minWidth = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    double minHeight = 0;
    double maxHeight = std::numeric_limits<double>::infinity();
    friend bool operator==(const BoxConstraints&, const BoxConstraints&) = default;
};

}  // namespace zuna
