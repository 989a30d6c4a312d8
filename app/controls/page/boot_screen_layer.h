#pragma once

#include <memory>

class QQuickItem;

namespace zuna {

class BootScreen;
struct BuildContext;

// The boot screen over the page while there is no view to show, or while
// the session loads or has failed; the screen comes from the extensions for
// the session's boot screen name.
class BootScreenLayer {
public:
    BootScreenLayer(const BuildContext& context, QQuickItem* parent);
    ~BootScreenLayer();

    void setShown(bool shown);
    bool shown() const { return screen_ != nullptr; }

private:
    const BuildContext& context_;
    QQuickItem* parent_;
    std::unique_ptr<BootScreen> screen_;
};

}  // namespace zuna
