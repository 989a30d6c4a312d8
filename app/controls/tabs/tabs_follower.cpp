/*
 * Keeps the value and index listeners on whichever controller a TabsLink holds. follow swaps links
 * and subscribes to the link's replaced list. listen moves the listeners whenever the link's
 * controller differs from the one listened to, and unlisten takes them off the old one, which
 * listened_ keeps alive until then.
 */
#include "tabs_follower.h"

#include "tab_controller.h"

namespace zuna {

void TabsFollower::follow(const std::shared_ptr<TabsLink>& link) {
    if (link != link_) {
        unlisten();
        if (link_) link_->replaced.remove(replaced_);
        link_ = link;
        if (link_)
            replaced_ = link_->replaced.add([this] {
                listen();
                if (calls_.replaced) calls_.replaced();
            });
    }
    // Also runs for the same link, so a controller that changed without notice is picked up.
    listen();
}

void TabsFollower::listen() {
    std::shared_ptr<TabController> now = link_ ? link_->controller : nullptr;
    if (now == listened_) return;
    unlisten();
    listened_ = now;
    if (!now) return;
    if (calls_.value) value_ = now->valueChanged.add(calls_.value);
    if (calls_.index) index_ = now->indexChanged.add(calls_.index);
}

void TabsFollower::unlisten() {
    if (!listened_) return;
    if (calls_.value) listened_->valueChanged.remove(value_);
    if (calls_.index) listened_->indexChanged.remove(index_);
    listened_ = nullptr;
}

}  // namespace zuna
