#pragma once

#include <QTimer>
#include <memory>

class QQuickItem;

namespace zuna {

class BootScreen;
struct BuildContext;

// The boot screen over the page while there is no view to show, or while
// the session loads or has failed; the screen comes from the extensions for
// the session's boot screen name. A screen that would only flash up before
// a quick first view is not built at all: it shows once it has been wanted
// for 200 ms, or at once when asked to (a failure to show).
class BootScreenLayer {
public:
    BootScreenLayer(const BuildContext& context, QQuickItem* parent);
    ~BootScreenLayer();

    void setShown(bool shown, bool now = false);
    bool shown() const { return screen_ != nullptr; }

private:
    void build();

    const BuildContext& context_;
    QTimer grace_;
    QQuickItem* parent_;
    std::unique_ptr<BootScreen> screen_;
};

}  // namespace zuna
