/*
 * Keeps a process-wide list of every HeroControl, added on construction and removed on
 * destruction, so inside() can find the tagged heroes under a view in the order they were created.
 */
#include "hero_control.h"

#include <QQuickItem>
#include <algorithm>

#include "utils/error.h"

namespace zuna {
namespace {

// Every hero of the process; a view asks for its own through inside().
std::vector<HeroControl*>& heroes() {
    static std::vector<HeroControl*> all;
    return all;
}

}  // namespace

HeroControl::HeroControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {
    heroes().push_back(this);
}

HeroControl::~HeroControl() {
    std::erase(heroes(), this);
}

void HeroControl::apply() {
    const HeroProps& p = props();
    // tag_ is cleared before the checks, so a Hero whose apply throws is left out of inside().
    tag_.clear();
    if (!p.content) throw ZunaError("Hero.content must be provided and visible");
    if (!p.tag || p.tag->empty()) throw ZunaError("Hero.tag must be provided");
    tag_ = *p.tag;
    updateContent();
}

std::vector<HeroControl*> HeroControl::inside(const QQuickItem& view) {
    std::vector<HeroControl*> found;
    for (HeroControl* hero : heroes()) {
        if (!hero->tag_.empty() && view.isAncestorOf(hero->item())) found.push_back(hero);
    }
    return found;
}

}  // namespace zuna
