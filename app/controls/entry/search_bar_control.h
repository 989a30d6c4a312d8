#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "controls/core/child_hosts.h"
#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/entry/entry_props.h"
#include "controls/paint/material_surface.h"

class QKeyEvent;
class QQuickWindow;

namespace zuna {

class DecorationItem;
class EventWatch;
class MethodListener;
class OverlayPanel;
class PointerItem;
class TextBox;
class TextEditor;

// "SearchBar": a rounded bar showing the search text that opens a search
// view over the page: a header to type into and the program's suggestions
// under it. Typing writes "value" back before "change"; Enter before
// "submit". The program closes the view with "close_view" (a suggestion
// chosen), or the user does with Escape, the back arrow or a press outside.
class SearchBarControl final : public QObject, public DeclaredElement<SearchBarProps> {
public:
    SearchBarControl(ControlPtr control, const BuildContext& context);
    ~SearchBarControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<std::string> buildLogName() const override { return "SearchBar"; }

    bool viewOpen() const;
    QQuickItem* view() const;  // the open view's surface (for tests)

protected:
    void apply() override;
    // The slots show child controls, which change on their own.
    bool alwaysApply() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBar();
    void showView();
    void placeView();
    void openView();
    void closeView();
    void edited(const QString& text);
    void submit();
    void focusChanged();
    void watchOutside(bool on);
    void scrollTo(double offset);

    std::unique_ptr<PointerItem> root_;
    DecorationItem* barBox_;
    SurfaceLook barSurface_;
    ContentSlot leading_;
    ChildHosts trailing_;
    std::unique_ptr<TextBox> barText_;
    std::unique_ptr<MethodListener> methods_;
    std::unique_ptr<OverlayPanel> panel_;
    // The view's parts, on the panel: they go before it.
    DecorationItem* viewBox_ = nullptr;
    DecorationItem* divider_ = nullptr;
    QQuickItem* list_ = nullptr;    // clips the suggestions
    QQuickItem* column_ = nullptr;  // the suggestions, scrolled
    PointerItem* back_ = nullptr;
    PointerItem* clear_ = nullptr;
    std::unique_ptr<TextEditor> editor_;
    ContentSlot viewLeading_, backIcon_, clearIcon_;
    ChildHosts viewTrailing_, suggestions_;
    std::optional<std::string> appliedValue_;
    Value lastFocus_, lastBlur_;
    std::unique_ptr<EventWatch> outside_;
    QPointer<QQuickWindow> watched_;
    double contentHeight_ = 0, scroll_ = 0;
    bool focused_ = false, hovered_ = false, pressed_ = false, autofocused_ = false;
};

}  // namespace zuna
