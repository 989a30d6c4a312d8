#pragma once

#include <memory>

#include "models/time_values.h"
#include "utils/parsers/curves.h"

class QQuickItem;
class QVariantAnimation;

namespace zuna {

// A theme change cross-fades: the page's last frame, drawn with the old
// theme, is laid over the page as one image and fades out over the frames of
// the new theme. Every colour of every control changes together, as when
// each was interpolated, while the elements take the new theme once instead
// of being rebuilt on every tick of the animation.
class ThemeFade {
public:
    explicit ThemeFade(QQuickItem& page);
    ~ThemeFade();

    // Call while the page still shows the old theme. Does nothing for a zero
    // duration or a page not on screen; a fade under way restarts from the
    // frame shown now.
    void start(Duration duration, Curve curve);
    bool running() const;

private:
    QQuickItem& page_;
    std::unique_ptr<QQuickItem> overlay_;
    std::unique_ptr<QVariantAnimation> animation_;
};

}  // namespace zuna
