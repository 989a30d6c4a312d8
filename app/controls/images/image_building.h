#pragma once

// Building a picture from an image source, as the Image control does; the
// same piece serves any control that shows pictures inside its content
// (pictures in Markdown text, for one):
//
//   BuiltPicture picture(ownerElement, parentItem);
//   picture.setOnChange([this] { markNeedsLayout(); });
//   picture.build({.src = Value("https://.../a.png"), .semanticsLabel = "alt text",
//                  .errorContent = errorControlOrNull});
//   ... picture.layout(constraints); picture.setOffset(at);
//
// The source is read as bytes, Base64 text, a URL, an asset or file path or
// inline SVG markup; SVG is drawn as a vector picture, everything else is
// decoded off the UI thread. Until it has loaded the picture is empty (or
// shows its placeholder when a fade is configured); a source that cannot be
// used shows the caller's error control where that applies, else an error
// element. A failure never touches the rest of the page.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "layout/layout_box.h"
#include "models/control.h"
#include "utils/parsers/animation.h"
#include "utils/parsers/color.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class Element;

// The image properties that shape a picture (those of the Image control).
struct PictureLook {
    std::optional<double> width, height;
    std::optional<BoxFit> fit;  // none: scale down a raster image, contain an SVG picture
    ImageRepeat repeat = ImageRepeat::NoRepeat;
    std::optional<Color> color;
    std::optional<BlendMode> colorBlendMode;  // none: srcIn
    FilterQuality filterQuality = FilterQuality::Medium;
    std::optional<int64_t> cacheWidth, cacheHeight;
    bool antiAlias = false;
    bool gaplessPlayback = false;
    friend bool operator==(const PictureLook&, const PictureLook&) = default;
};

// A placeholder and fades between it and the picture; exists only when at
// least one of the three is set.
struct PictureFade {
    Value placeholderSrc;
    std::optional<BoxFit> placeholderFit;  // none: the picture's fit
    std::optional<ImplicitAnimation> fadeIn;   // none: 250 ms, ease-in-out
    std::optional<ImplicitAnimation> fadeOut;  // none: 150 ms, ease-out

    // An animation property read with the fade's defaults for what it
    // leaves out: a number is milliseconds, true one second, a record's
    // missing "duration" or "curve" the default's.
    static std::optional<ImplicitAnimation> animation(const Value& value, ImplicitAnimation fallback);
    friend bool operator==(const PictureFade&, const PictureFade&) = default;
};

inline constexpr ImplicitAnimation kPictureFadeIn{Duration{250'000}, Curve::EaseInOut};
inline constexpr ImplicitAnimation kPictureFadeOut{Duration{150'000}, Curve::EaseOut};

// What to build.
struct PictureRequest {
    Value src;
    std::optional<std::string> semanticsLabel;
    // Replaces a network or file raster image, inline SVG markup or a
    // network SVG picture that fails to load. Hosted by the picture.
    ControlPtr errorContent;
    PictureLook look;
    std::optional<PictureFade> fade;
};

// One built picture: a layout box with an item, owned by an element that
// lays it out like a child.
class BuiltPicture final : public IntrinsicsByKind {
public:
    enum class Status { Empty, Loading, Loaded, Failed };

    // The owner gives the session, theme and host that the picture's error
    // element and error control are built with.
    BuiltPicture(const Element& owner, QQuickItem* parent);
    ~BuiltPicture() override;
    BuiltPicture(const BuiltPicture&) = delete;
    BuiltPicture& operator=(const BuiltPicture&) = delete;

    // Called when the picture arrived, failed or changed size: the owner
    // lays out again.
    void setOnChange(std::function<void()> changed);
    // Brings the picture in step with the request; loads again only when
    // the source or its decoding changed.
    void build(const PictureRequest& request);

    Status status() const;
    // Why the picture failed (empty otherwise).
    QString error() const;
    const std::optional<std::string>& semanticsLabel() const;
    QQuickItem* item() const;

    Size layout(const BoxConstraints& constraints) override;
    void setOffset(Offset offset) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zuna
