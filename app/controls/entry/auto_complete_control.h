#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/entry/entry_props.h"

class QKeyEvent;

namespace zuna {

class InputDecorator;
class MenuPopup;
class PointerItem;
class TextEditor;

// "AutoComplete": a text field with a list of the suggestions whose key
// contains what is typed (ignoring letter case), the first highlighted so
// that Enter takes it. Edits write "value" back before "change"; a choice
// fills the field and sends "select".
class AutoCompleteControl final : public QObject, public DeclaredElement<AutoCompleteProps> {
public:
    AutoCompleteControl(ControlPtr control, const BuildContext& context);
    ~AutoCompleteControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<std::string> buildLogName() const override { return "AutoComplete"; }

    struct Suggestion {
        size_t index;  // in the program's list
        std::string key, value;
    };
    // The usable records: a missing or empty key takes the value and the
    // other way round; records with neither are left out.
    static std::vector<Suggestion> suggestionsOf(const Value& list);
    // Those whose key contains the text, ignoring case; none for no text.
    static std::vector<Suggestion> matching(const std::vector<Suggestion>& all, const QString& typed);

protected:
    void apply() override;

private:
    void decorate();
    void offer();
    void edited(const QString& text);
    void chosen(int index);

    std::unique_ptr<PointerItem> root_;
    std::unique_ptr<TextEditor> editor_;
    std::unique_ptr<InputDecorator> decorator_;
    std::unique_ptr<MenuPopup> menu_;
    std::vector<Suggestion> all_, offered_;
    std::optional<std::string> appliedValue_;
    bool focused_ = false;
    bool hovered_ = false;
};

}  // namespace zuna
