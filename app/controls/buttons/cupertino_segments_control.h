#pragma once

#include <QObject>
#include <QVariantAnimation>
#include <memory>
#include <vector>

#include "controls/buttons/buttons_props.h"
#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"

namespace zuna {

class DecorationItem;
class PointerItem;

// The iOS-style segment pickers: "CupertinoSegmentedButton" (a bordered row,
// the selected segment filled with the accent and its content drawn in the
// contrasting colour) and "CupertinoSlidingSegmentedButton" (a grey track
// whose white thumb slides under the selected segment). Segments are as
// wide as the widest. A tap or the arrow keys choose: "selected_index" is
// written back before "change".
class CupertinoSegmentsControl final : public QObject, public DeclaredElement<CupertinoSegmentsProps> {
public:
    enum class Style { Bordered, Sliding };
    CupertinoSegmentsControl(ControlPtr control, const BuildContext& context, Style style);
    ~CupertinoSegmentsControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selected() const;
    int segmentAt(QPointF local) const;
    void choose(int index);
    void paint();
    // The children's theme: the selected bordered segment's content is
    // drawn in the contrasting colour.
    BuildContext contextFor(int index);

    const Style style_;
    std::unique_ptr<PointerItem> root_;
    DecorationItem* track_;
    DecorationItem* thumb_;
    std::vector<DecorationItem*> lines_;  // between segments
    std::vector<ChildHost> segments_;
    theme::ThemePtr contrastTheme_, contrastFrom_;
    int pressed_ = -1;
    bool focused_ = false;
    double segmentWidth_ = 0, height_ = 0;
    EdgeInsets padding_;
    QVariantAnimation slide_;  // the thumb's left edge
};

}  // namespace zuna
