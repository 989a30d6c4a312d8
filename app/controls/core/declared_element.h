#pragma once

#include "element.h"
#include "utils/theme/record_context.h"

namespace zuna {

// An element whose own properties are declared: each build reads them into
// their typed struct P, and a build that finds them and the context as they
// were last applied applies nothing. Elements whose look depends on more
// than that (children's properties, the session) say so in alwaysApply().
// Base is Element or one of its kinds (a single-child box).
template <typename P, typename Base = Element>
class DeclaredElement : public Base {
public:
    using Base::Base;

    void update() final {
        P next;
        readProps(*this->control(), propsContext(this->context()), next);
        if (applied_ && !alwaysApply() && next == props_ && this->context() == appliedContext_) return;
        props_ = std::move(next);
        appliedContext_ = this->context();
        applied_ = true;
        apply();
    }

protected:
    const P& props() const { return props_; }
    // Brings the items in step with props().
    virtual void apply() = 0;
    virtual bool alwaysApply() const { return false; }

private:
    P props_;
    BuildContext appliedContext_;
    bool applied_ = false;
};

}  // namespace zuna
