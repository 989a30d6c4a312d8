// Solving hue, chroma and tone back to sRGB. Tone fixes the luminance Y, so
// the answer lies in the plane of that Y. First the requested colour is
// sought by solving CAM16 lightness J for that Y; when it falls outside the
// sRGB cube, the answer is where the hue meets the edge of the cube's
// cross-section with the plane: the most chromatic colour there.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "cam16.h"
#include "hct.h"

namespace zuna::theme {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double luminance(const Vec3& linear) {
    const Vec3& w = luminanceWeights();
    return w[0] * linear[0] + w[1] * linear[1] + w[2] * linear[2];
}

// Counter-clockwise angle from a to b, in [0, 2 pi).
double arc(double from, double to) {
    const double d = std::fmod(to - from, kTwoPi);
    return d < 0 ? d + kTwoPi : d;
}

double hueOf(const Vec3& linear) {
    const double h = cam16HueRadians(linear);
    return h < 0 ? h + kTwoPi : h;
}

// The stopping rule of the published solver: a luminance within 0.002 (on
// the 0..100 scale) of the target, or the fifth estimate. Solving further
// moves about one colour in fifty by one step of an 8-bit channel, and our
// schemes must agree with other implementations of the method to the channel.
constexpr double kLuminanceTolerance = 0.002;
constexpr int kEstimates = 5;
// Slack above the cube for the estimate's remaining error.
constexpr double kCubeSlack = 0.01;

bool inCube(const Vec3& linear) {
    return std::all_of(linear.begin(), linear.end(),
                       [](double c) { return c >= 0.0 && c <= 100.0 + kCubeSlack; });
}

std::optional<Vec3> requestedColour(double hueRadians, double chroma, double y) {
    // Y grows roughly with the square of J, which gives both the first guess
    // (J is close to L* for weak colours) and the step.
    double j = std::sqrt(y) * 11.0;
    for (int estimate = 1;; ++estimate) {
        const Vec3 linear = linearRgbFromCam16(j, chroma, hueRadians);
        const double fj = luminance(linear);
        if (!(fj > 0.0)) return std::nullopt;  // no colour this chromatic is that dark
        if (estimate == kEstimates || std::fabs(fj - y) < kLuminanceTolerance) {
            if (!inCube(linear)) return std::nullopt;
            return linear;
        }
        j -= (fj - y) * j / (2.0 * fj);
    }
}

struct Vertex {
    Vec3 linear;
    double hue;
};

// The corners of the polygon where the plane of luminance y cuts the cube:
// one on each cube edge that the plane crosses.
int crossSection(double y, std::array<Vertex, 12>& out) {
    const Vec3& w = luminanceWeights();
    int count = 0;
    for (int free = 0; free < 3; ++free) {
        const int a = (free + 1) % 3;
        const int b = (free + 2) % 3;
        for (const double va : {0.0, 100.0}) {
            for (const double vb : {0.0, 100.0}) {
                const double x = (y - w[a] * va - w[b] * vb) / w[free];
                if (x < 0.0 || x > 100.0) continue;
                Vec3 linear{};
                linear[free] = x;
                linear[a] = va;
                linear[b] = vb;
                out[count++] = {linear, hueOf(linear)};
            }
        }
    }
    return count;
}

Vec3 lerp(const Vec3& a, const Vec3& b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

Vec3 mostChromatic(double hueRadians, double y) {
    std::array<Vertex, 12> vertices;
    const int count = crossSection(y, vertices);
    // Hue turns monotonically around the polygon, so consecutive corners in
    // hue order share an edge, and the edge that brackets the hue holds the
    // answer.
    std::sort(vertices.begin(), vertices.begin() + count,
              [](const Vertex& a, const Vertex& b) { return a.hue < b.hue; });
    int left = count - 1;
    for (int i = 0; i < count; ++i) {
        const Vertex& next = vertices[(i + 1) % count];
        if (arc(vertices[i].hue, hueRadians) <= arc(vertices[i].hue, next.hue)) {
            left = i;
            break;
        }
    }
    const Vertex& from = vertices[left];
    const Vertex& to = vertices[(left + 1) % count];
    // Hue along the edge is smooth, so regula falsi (with the Illinois
    // correction against a stuck end) finds it in a few steps.
    const double wanted = arc(from.hue, hueRadians);
    auto miss = [&](double t) {
        return arc(from.hue, hueOf(lerp(from.linear, to.linear, t))) - wanted;
    };
    double lo = 0.0, fLo = -wanted;
    double hi = 1.0, fHi = arc(from.hue, to.hue) - wanted;
    int lastMoved = 0;
    for (int round = 0; round < 60 && hi - lo > 1e-12; ++round) {
        const double t = fHi - fLo > 0.0 ? lo - fLo * (hi - lo) / (fHi - fLo) : 0.5 * (lo + hi);
        const double f = miss(t);
        if (f < 0.0) {
            lo = t, fLo = f;
            if (lastMoved < 0) fHi *= 0.5;
            lastMoved = -1;
        } else {
            hi = t, fHi = f;
            if (lastMoved > 0) fLo *= 0.5;
            lastMoved = 1;
        }
        if (std::fabs(f) < 1e-13) return lerp(from.linear, to.linear, t);
    }
    return lerp(from.linear, to.linear, 0.5 * (lo + hi));
}

}  // namespace

Argb argbFromHct(double hue, double chroma, double tone) {
    // Greys, black and white: no hue to keep.
    if (chroma < 1e-4 || tone < 1e-4 || tone > 100.0 - 1e-4) return argbFromLstar(tone);
    const double hueRadians = sanitizeDegrees(hue) * std::numbers::pi / 180.0;
    const double y = yFromLstar(tone);
    if (const auto requested = requestedColour(hueRadians, chroma, y))
        return argbFromLinearRgb(*requested);
    return argbFromLinearRgb(mostChromatic(hueRadians, y));
}

}  // namespace zuna::theme
