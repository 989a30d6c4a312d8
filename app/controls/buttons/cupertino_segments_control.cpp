/*
 * Draws an iOS segment picker from one root PointerItem. Its children are a track (z -2), a thumb
 * (z -1), divider lines, and one ChildHost per segment for the content. apply reconciles the
 * segments and keeps the line count at one fewer than the segment count. layout gives every
 * segment an equal slot, mirrors the slot order for right-to-left, and then calls paint, which
 * places and colours the track, thumb and lines from the current selection and press. Taps and the
 * arrow keys both go through choose, which writes "selected_index" before firing "change". In the
 * sliding style, a QVariantAnimation moves the thumb's x between slots.
 */
#include "cupertino_segments_control.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>

#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"
#include "controls/selection/cupertino_colors.h"
#include "layout/box_constraints.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kMinHeight = 28;
constexpr double kSegmentPadding = 12;  // on either side of a segment's content
constexpr int kSlideMs = 250;
}  // namespace

CupertinoSegmentsControl::CupertinoSegmentsControl(ControlPtr control, const BuildContext& context, Style style)
    : DeclaredElement(std::move(control), context),
      style_(style),
      root_(std::make_unique<PointerItem>()),
      track_(new DecorationItem(root_.get())),
      thumb_(new DecorationItem(root_.get())) {
    // Track below thumb below segment content, so the fill never covers a segment's label.
    track_->setZ(-2);
    thumb_->setZ(-1);
    root_->setActiveFocusOnTab(true);
    root_->installEventFilter(this);
    PointerItem::Handlers handlers;
    // The pressed index is kept only to tint the track while the finger is down.
    handlers.tapDown = [this](QPointF local, QPointF) {
        pressed_ = segmentAt(local);
        paint();
    };
    // pressed_ is cleared before choose and paint run, so the repaint after the tap shows no press
    // colour.
    handlers.tap = [this] {
        const int index = pressed_;
        pressed_ = -1;
        choose(index);
        paint();
    };
    root_->setHandlers(std::move(handlers));
    slide_.setDuration(kSlideMs);
    slide_.setEasingCurve(QEasingCurve::OutCubic);
    // The animation drives only the thumb's x; paint sets its y and size directly.
    QObject::connect(&slide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& x) {
        thumb_->setX(x.toDouble());
    });
}

// The event filter is removed first, so root_ stops routing key events into this object while it
// is being destroyed.
CupertinoSegmentsControl::~CupertinoSegmentsControl() {
    root_->removeEventFilter(this);
    segments_.clear();
}

QQuickItem* CupertinoSegmentsControl::item() const {
    return root_.get();
}

// An index out of range means no selection; for example, with 3 segments both 5 and -1 give -1.
int CupertinoSegmentsControl::selected() const {
    const int64_t index = props().selectedIndex;
    return index >= 0 && index < int64_t(segments_.size()) ? int(index) : -1;
}

// Only the selected segment of the bordered style gets a changed theme; every other segment shares
// the context as it stands.
BuildContext CupertinoSegmentsControl::contextFor(int index) {
    BuildContext c = context();
    if (style_ != Style::Bordered || index != selected()) return c;
    // The derived theme is cached against the theme it came from, and is rebuilt only when that
    // pointer changes.
    if (contrastFrom_ != c.theme) {
        // One derived theme per theme in force, so a re-render is no theme change.
        auto t = std::make_shared<theme::Theme>(*c.theme);
        const Color contrast = c.theme->cupertino.primaryContrastingColor;
        t->colorScheme[ColorRole::OnSurface] = contrast.toArgb();
        t->colorScheme[ColorRole::OnSurfaceVariant] = contrast.toArgb();
        for (TextStyle& style : t->textTheme) style.color = contrast;
        contrastTheme_ = std::move(t);
        contrastFrom_ = c.theme;
    }
    c.theme = contrastTheme_;
    return c;
}

void CupertinoSegmentsControl::apply() {
    const CupertinoSegmentsProps& p = props();
    const size_t n = p.controls.size();
    segments_.resize(n);
    // Each segment gets its own context, so a change of selection re-themes the newly selected and
    // the previously selected content when they are reconciled.
    for (size_t i = 0; i < n; ++i) segments_[i].reconcile(p.controls[i], contextFor(int(i)), root_.get(), host());
    while (lines_.size() + 1 < std::max<size_t>(n, 1)) lines_.push_back(new DecorationItem(root_.get()));
    while (lines_.size() + 1 > std::max<size_t>(n, 1)) {
        delete lines_.back();
        lines_.pop_back();
    }
    // When disabled, the root takes no input and is drawn at half opacity.
    root_->setEnabled(!control()->disabled());
    root_->setOpacity(control()->disabled() ? 0.5 : 1.0);
    markNeedsLayout();
}

Size CupertinoSegmentsControl::layout(const BoxConstraints& constraints) {
    const CupertinoSegmentsProps& p = props();
    // Sliding defaults to 2 on every side so that the thumb sits inside the track; bordered
    // defaults to no padding.
    padding_ = p.padding.value_or(style_ == Style::Sliding ? EdgeInsets::all(2) : EdgeInsets{});
    double widest = 0, tallest = 0;
    for (ChildHost& s : segments_) {
        if (!s) continue;
        // A first pass measures every segment unconstrained to find the natural widest and tallest
        // content.
        const Size size = s->layout(loose(Size{kUnbounded, kUnbounded}));
        widest = std::max(widest, size.width);
        tallest = std::max(tallest, size.height);
    }
    const size_t n = std::max<size_t>(segments_.size(), 1);
    // Each slot is the widest content plus 12 on either side; for example, widest 40 gives 64.
    double each = widest + 2 * kSegmentPadding;
    const double pads = padding_.left + padding_.right;
    // Segments share a bounded width that is too narrow for them.
    if (std::isfinite(constraints.maxWidth)) each = std::min(each, std::max(0.0, (constraints.maxWidth - pads) / n));
    // Height is at least 28, or the tallest content plus 6 if that is more, before padding.
    const Size size = constrain(constraints, Size{each * n + pads, std::max(kMinHeight, tallest + 6) + padding_.top + padding_.bottom});
    // The slot width comes from the constrained size, so a minimum width wider than the content
    // stretches every slot evenly.
    segmentWidth_ = (size.width - pads) / n;
    height_ = size.height;
    const bool rtl = context().rtl;
    for (size_t i = 0; i < segments_.size(); ++i) {
        if (!segments_[i]) continue;
        ControlHost& h = *segments_[i].get();
        const Size s = h.layout(loose(Size{segmentWidth_, size.height}));
        // Under right-to-left, index 0 takes the last slot.
        const size_t slot = rtl ? n - 1 - i : i;
        h.setOffset(Offset{padding_.left + slot * segmentWidth_ + (segmentWidth_ - s.width) / 2, (size.height - s.height) / 2});
    }
    root_->setSize(QSizeF(size.width, size.height));
    paint();
    return size;
}

// Taps on the padding or past the end are clamped to the nearest end segment. For example, with
// padding 2 and slots of 50, x=120 gives slot 2, and then the slot is mirrored under
// right-to-left.
int CupertinoSegmentsControl::segmentAt(QPointF local) const {
    if (segmentWidth_ <= 0 || segments_.empty()) return -1;
    const int n = int(segments_.size());
    int slot = int((local.x() - padding_.left) / segmentWidth_);
    slot = std::clamp(slot, 0, n - 1);
    return context().rtl ? n - 1 - slot : slot;
}

// Where each part goes and what colour it takes, for the current selection and press.
void CupertinoSegmentsControl::paint() {
    const CupertinoSegmentsProps& p = props();
    const theme::Theme& t = *context().theme;
    const CupertinoColors ios = cupertinoColors(t);
    const size_t n = std::max<size_t>(segments_.size(), 1);
    const double w = root_->width(), h = root_->height();
    const int sel = selected();
    const bool rtl = context().rtl;
    auto slotX = [&](int index) {
        const size_t slot = rtl ? n - 1 - size_t(index) : size_t(index);
        return padding_.left + slot * segmentWidth_;
    };
    const double innerH = h - padding_.top - padding_.bottom;
    if (style_ == Style::Bordered) {
        const Color accent = p.selectedColor.value_or(t.cupertino.primaryColor);
        const Color border = p.borderColor.value_or(accent);
        const Color empty = p.unselectedColor.value_or(ios.surface);
        track_->setDecoration(flatBox(empty, 4, BorderSide{border, 1}));
        track_->setBox(QRectF(padding_.left, padding_.top, w - padding_.left - padding_.right, innerH));
        // The selected (or pressed) segment filled, under the border.
        const int fillAt = sel;
        thumb_->setVisible(fillAt >= 0 || pressed_ >= 0);
        if (fillAt >= 0) {
            BoxDecoration d = flatBox(accent, 0);
            // Only the corners on the row's outer edges are rounded, with first and last swapped
            // under right-to-left so that the rounding follows the visual ends.
            const bool first = (fillAt == 0) != rtl, last = (fillAt == int(n) - 1) != rtl;
            const Radius r = Radius::circular(4), none{};
            d.borderRadius = BorderRadius{first ? r : none, last ? r : none, first ? r : none, last ? r : none};
            thumb_->setDecoration(d);
            thumb_->setBox(QRectF(0, 0, segmentWidth_, innerH));
            thumb_->setPosition(QPointF(slotX(fillAt), padding_.top));
        }
        for (size_t i = 0; i < lines_.size(); ++i) {
            lines_[i]->setVisible(true);
            lines_[i]->setDecoration(flatBox(border, 0));
            // Each line is 1 wide and centred on the boundary after slot i, hence the -0.5.
            lines_[i]->setBox(QRectF(padding_.left + (i + 1) * segmentWidth_ - 0.5, padding_.top, 1, innerH));
        }
        // A press on an unselected segment tints the whole track with half of the press colour's
        // alpha; for example, the default accent at 0.2 gives 0.1.
        if (pressed_ >= 0 && pressed_ != sel) {
            // A pressed segment shows the press colour through a line's place.
            const Color press = p.clickColor.value_or(accent.withAlpha(0.2));
            track_->setDecoration(flatBox(empty.overlaid(press.withAlpha(press.a * 0.5)), 4, BorderSide{border, 1}));
        }
        return;
    }
    // Sliding: a rounded grey track, the white thumb under the selected
    // segment, hairlines between the others.
    track_->setDecoration(flatBox(p.bgcolor.value_or(ios.sliderTrack), 9));
    track_->setBox(QRectF(0, 0, w, h));
    thumb_->setVisible(sel >= 0);
    if (sel >= 0) {
        BoxDecoration d = flatBox(p.thumbColor.value_or(ios.thumb), 7);
        d.shadows = elevationShadows(2, ios.shadow);
        thumb_->setDecoration(d);
        thumb_->setBox(QRectF(0, 0, segmentWidth_, innerH));
        const double to = slotX(sel);
        thumb_->setY(padding_.top);
        // The thumb slides only when it has already been placed once (its width is non-zero), is
        // moving more than half a unit, and is visible. Otherwise it jumps, unless a slide is
        // still running, so that a relayout mid-slide does not cut the animation short.
        if (thumb_->width() > 0 && std::abs(thumb_->x() - to) > 0.5 && root_->isVisible() && thumb_->opacity() > 0) {
            slide_.stop();
            slide_.setStartValue(thumb_->x());
            slide_.setEndValue(to);
            slide_.start();
        } else if (slide_.state() != QAbstractAnimation::Running) {
            thumb_->setX(to);
        }
        // The size is set on every paint because the slot width can change with each layout.
        thumb_->setSize(QSizeF(segmentWidth_, innerH));
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        // A line beside the thumb would cut into it.
        const bool besideThumb = sel >= 0 && (int(i) == sel || int(i) + 1 == sel);
        lines_[i]->setVisible(!besideThumb);
        lines_[i]->setDecoration(flatBox(ios.outline.withAlpha(0.3), 0));
        // The lines are half the height and vertically centred, unlike the full-height lines of
        // the bordered style.
        lines_[i]->setBox(QRectF(padding_.left + (i + 1) * segmentWidth_ - 0.5, h * 0.25, 1, h * 0.5));
    }
}

void CupertinoSegmentsControl::choose(int index) {
    // Taps and key presses that would not change the selection, or that happen while disabled,
    // fire nothing.
    if (index < 0 || index == selected() || control()->disabled()) return;
    // Written back first (and re-rendered), so the program reads it in its handler.
    control()->updateProperties(Map{{"selected_index", int64_t(index)}}, true, true);
    control()->triggerEvent("change", Value(int64_t(index)));
}

// Only Left and Right key presses on the root are handled; every other event passes on untouched.
bool CupertinoSegmentsControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != root_.get() || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
    // The arrows move the way they point, whichever way the row reads.
    const bool forward = (key == Qt::Key_Right) != context().rtl;
    const int n = int(segments_.size());
    // With no segments the arrow key is still consumed, but nothing is chosen.
    if (n == 0) return true;
    // With nothing selected the step starts from 0, so Right selects 1 and Left selects 0.
    const int from = std::max(selected(), 0);
    // The clamp stops at the ends, and choose ignores the same index, so at an end the key does
    // nothing.
    choose(std::clamp(from + (forward ? 1 : -1), 0, n - 1));
    return true;
}

}  // namespace zuna
