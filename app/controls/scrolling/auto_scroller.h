#pragma once

#include <memory>

#include "utils/parsers/animation.h"

namespace zuna {

class ScrollPosition;

// Keeps a scrollable at its end while content arrives (logs, chats), until
// the user scrolls away from the end; coming back within reach of the end
// pins it again.
class AutoScroller {
public:
    explicit AutoScroller(ScrollPosition& position);
    ~AutoScroller();

    void configure(bool on, const ImplicitAnimation& animation);
    // After every build: the content may have changed.
    void built();
    void positionChanged();
    void dimensionsChanged();

    bool atEnd() const { return atEnd_; }

private:
    // Deferred past the current build and layout, at most one at a time.
    void scheduleScrollToEnd();
    void scrollToEnd();

    ScrollPosition& position_;
    bool on_ = false;
    ImplicitAnimation animation_;
    bool atEnd_ = true;
    double lastMaxExtent_ = 0;
    double lastPixels_ = 0;
    bool pending_ = false;
    // Lets a deferred scroll see whether its scroller still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zuna
