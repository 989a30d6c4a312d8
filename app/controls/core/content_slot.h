#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "child_hosts.h"
#include "error_slot.h"
#include "layout/layout_box.h"
#include "models/control.h"
#include "utils/parsers/color.h"
#include "utils/parsers/text_style.h"

class QQuickItem;
class QString;

namespace zuna {

class ControlHost;
class Element;
class IconItem;
class TextBox;

// One child place that a property fills with whatever it holds: a control,
// a plain text, an icon. Elements with a label or an icon (buttons, tiles,
// badges) keep one per such property, rebuild it on every update and lay it
// out like a child.
class ContentSlot final : public IntrinsicsByKind {
public:
    // What a required property shows when it holds nothing usable.
    struct Error {
        std::string message;
        std::optional<std::string> details;
    };

    ContentSlot();
    ~ContentSlot() override;
    ContentSlot(const ContentSlot&) = delete;
    ContentSlot& operator=(const ContentSlot&) = delete;

    // A visible control: its host. A text: plain text in the style, over the
    // surrounding default style. Anything else: the error when required and
    // given, else nothing.
    void buildTextOrWidget(const Element& owner, QQuickItem* parent, std::string_view name,
                           const std::optional<TextStyle>& style = std::nullopt,
                           bool required = false, const std::optional<Error>& error = std::nullopt);

    // A visible control: its host. An icon number: its glyph, in the colour
    // and size or else the icon theme's. Anything else, when required: the
    // error given, or "Error displaying <type>" with "<name> must be specified".
    void buildIconOrWidget(const Element& owner, QQuickItem* parent, std::string_view name,
                           const std::optional<Color>& color = std::nullopt,
                           std::optional<double> size = std::nullopt, bool required = false,
                           const std::optional<Error>& error = std::nullopt);

    // The glyph of an icon number, whatever the properties say.
    void showIcon(const Element& owner, QQuickItem* parent, const Value& icon,
                  const std::optional<Color>& color = std::nullopt, std::optional<double> size = std::nullopt);
    // Reads the property of that control (a part of the owner's, such as a
    // segment) instead of the owner's own.
    void readFrom(ControlPtr source) { source_ = std::move(source); }
    // A text shown as such: the most lines it takes (unlimited by default).
    void setMaxLines(std::optional<int> lines) { maxLines_ = lines; }
    // Shows that text in the style, over the surrounding default style.
    void showText(const Element& owner, QQuickItem* parent, const QString& text,
                  const std::optional<TextStyle>& style = std::nullopt);
    // Shows nothing.
    void clear() { keepOnly(Kind::None); }
    bool empty() const;
    explicit operator bool() const { return !empty(); }
    // The child's host while the slot shows a control.
    ControlHost* host() const { return control_.get(); }
    // Whatever the slot shows, or null.
    QQuickItem* item() const;

    // LayoutBox; an empty slot is zero-sized.
    Size layout(const BoxConstraints& constraints) override;
    void setOffset(Offset offset) override;
    std::optional<double> baseline() const override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    // Shows the property's control when it holds a visible one.
    bool showControl(const Element& owner, QQuickItem* parent, std::string_view name);
    // Drops everything but what the slot is about to show.
    enum class Kind { None, Control, Text, Icon, Error };
    void keepOnly(Kind kind);

    // The control whose properties the slot shows.
    const Control& source(const Element& owner) const;

    ControlPtr source_;
    ChildHost control_;
    std::unique_ptr<TextBox> text_;
    std::unique_ptr<IconItem> icon_;
    ErrorSlot error_;
    std::optional<int> maxLines_;
};

}  // namespace zuna
