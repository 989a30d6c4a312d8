#pragma once

#include <memory>
#include <optional>
#include <string>

#include "build_context.h"
#include "layout/layout_box.h"
#include "models/control.h"

class QQuickItem;

namespace zuna {

class ControlHost;
struct ImplicitAnimation;

// The UI element of one control: owns a small Qt Quick item subtree and keeps
// it in step with the control. Built by an extension, held by the control's
// host, which calls update() after every change of the control or of the
// context, and lays the element out through the LayoutBox interface.
class Element : public IntrinsicsByKind {
public:
    // Which common wrapper the host applies around the element.
    enum class Wrapper { Layout, Base };

    Element(ControlPtr control, const BuildContext& context);
    ~Element() override;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const ControlPtr& control() const { return control_; }
    const BuildContext& context() const { return context_; }
    void setContext(const BuildContext& context) { context_ = context; }
    void setHost(ControlHost* host) { host_ = host; }
    ControlHost* host() const { return host_; }

    // The item that shows the element. Owned by the element; the host
    // parents it.
    virtual QQuickItem* item() const = 0;
    // Re-reads the control's properties, updates items, reconciles children.
    virtual void update() = 0;
    virtual Wrapper wrapper() const { return Wrapper::Layout; }
    // The name of the debug line "<name> build: <id>" that the host writes
    // for each build: the control's type, unless the element writes lines of
    // its own (nothing) or goes by another name.
    virtual std::optional<std::string> buildLogName() const;
    // An animation for the box the host gives the element (its size and
    // margin) when the element animates its box as a whole; the element
    // reports the end itself. Null by default; valid until the next update().
    virtual const ImplicitAnimation* boxAnimation() const { return nullptr; }

    // Positions the item; the host adds its wrapper's offset first.
    void setOffset(Offset offset) override;

protected:
    // By default an element's intrinsic sizes are those of its layout.
    double intrinsic(IntrinsicKind kind, double extent) override;
    // The element's size changed shape: its host must lay out again.
    void markNeedsLayout();

private:
    ControlPtr control_;
    BuildContext context_;
    ControlHost* host_ = nullptr;
};

}  // namespace zuna
