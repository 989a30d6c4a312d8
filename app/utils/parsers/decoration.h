#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "borders.h"
#include "color.h"
#include "effects.h"
#include "enums.h"
#include "geometry.h"
#include "gradients.h"
#include "image_source.h"
#include "shadows.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

// An image painted inside a box decoration.
struct DecorationImage {
    ImageProvider image{};
    std::optional<ColorFilter> colorFilter{};
    std::optional<BoxFit> fit{};
    Alignment alignment = Alignment::center();
    ImageRepeat repeat = ImageRepeat::NoRepeat;
    bool matchTextDirection = false;
    double scale = 1.0;
    double opacity = 1.0;
    FilterQuality filterQuality = FilterQuality::Medium;
    bool invertColors = false;
    bool antiAlias = false;
    friend bool operator==(const DecorationImage&, const DecorationImage&) = default;
};

// The background of a box: colour, gradient, image, border, corners, shadows.
struct BoxDecoration {
    std::optional<Color> color{};
    std::optional<DecorationImage> image{};
    std::optional<Border> border{};
    std::optional<BorderRadius> borderRadius{};  // never with a circle
    std::vector<BoxShadow> shadows{};
    std::optional<Gradient> gradient{};
    std::optional<BlendMode> backgroundBlendMode{};  // only with a colour or a gradient
    BoxShape shape = BoxShape::Rectangle;
    friend bool operator==(const BoxDecoration&, const BoxDecoration&) = default;
};

// What decoration parsing needs from where it runs: the theme for colour
// names and the session's asset location for image sources.
struct DecorationContext {
    const ThemeLookup* theme = nullptr;
    AssetLocation assets{};
};

// A record with "src" and the image's look; nothing when "src" gives no image.
std::optional<DecorationImage> parseDecorationImage(const Value& value,
                                                    const DecorationContext& context);
std::optional<DecorationImage> getDecorationImage(const Control& control, std::string_view name,
                                                  const DecorationContext& context);

// A record with "shape", "border_radius", "bgcolor", "gradient", "blend_mode",
// "border", "shadows" and "image". Nothing for nil and other kinds. Raises
// ZunaError for a gradient colour that does not parse.
std::optional<BoxDecoration> parseBoxDecoration(const Value& value,
                                                const DecorationContext& context);
std::optional<BoxDecoration> getBoxDecoration(const Control& control, std::string_view name,
                                              const DecorationContext& context);

}  // namespace zuna
