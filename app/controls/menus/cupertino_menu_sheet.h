#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "models/control.h"

class QKeyEvent;
class QQuickItem;

namespace zuna {

class Backdrop;
class BackdropBlur;
class DecorationItem;
class EffectItem;
class Element;
class OverlayPanel;
class PointerItem;

// The open iOS-style context menu over the window: the page blurred and
// dimmed, a picture of the content lifted where it stood, and the list of
// actions beside it (under it, or over it when there is no room below).
// Tapping an action chooses it; a tap anywhere else or Escape closes the
// menu; Up, Down and Enter choose by keyboard.
class CupertinoMenuSheet final {
public:
    explicit CupertinoMenuSheet(const Element& owner);
    ~CupertinoMenuSheet();
    CupertinoMenuSheet(const CupertinoMenuSheet&) = delete;
    CupertinoMenuSheet& operator=(const CupertinoMenuSheet&) = delete;

    // The actions are CupertinoContextMenuAction controls.
    void open(QQuickItem* content, std::vector<ControlPtr> actions);
    // An open sheet shows the actions again (their properties changed).
    void setActions(std::vector<ControlPtr> actions);
    void close();
    bool isOpen() const;

    // An action was chosen; the sheet has closed already.
    std::function<void(int index)> onChosen;
    std::function<void()> onClosed;

private:
    struct Row;
    void build();
    void place();
    void highlight(int index);
    void choose(int index);
    bool key(QKeyEvent* key);

    const Element& owner_;
    std::unique_ptr<OverlayPanel> panel_;
    QPointer<QQuickItem> content_;
    std::vector<ControlPtr> actions_;
    std::unique_ptr<Backdrop> backdrop_;
    std::unique_ptr<BackdropBlur> blur_;
    DecorationItem* dim_ = nullptr;
    PointerItem* outside_ = nullptr;  // a press anywhere but on an action closes the sheet
    QQuickItem* layer_ = nullptr;     // the content, rendered for the preview
    EffectItem* preview_ = nullptr;
    DecorationItem* list_ = nullptr;  // the actions' rounded panel
    std::vector<std::unique_ptr<Row>> rows_;  // go before the panel's items they live in
    int highlighted_ = -1;
};

}  // namespace zuna
