/*
 * Checks two things about DeepLinkBootstrap. It drops routes pushed before install and keeps only
 * the first non-empty route after it, for a single take. A router that is marked ready then gets
 * each route directly until that same owner releases it.
 */
#include "routing/deep_link_bootstrap.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuna {
namespace {

TEST(DeepLinkBootstrap, HoldsTheFirstRouteThatIsNotEmptyUntilThePageTakesIt) {
    DeepLinkBootstrap links;
    links.push("/before-install");  // nobody observes yet
    links.install();
    // The empty route is skipped, "/orders/7" is held, and "/orders/8" is dropped because a route
    // is already held.
    links.push("");
    links.push("/orders/7");
    links.push("/orders/8");
    EXPECT_EQ(links.take(), "/orders/7");
    EXPECT_EQ(links.take(), std::nullopt);  // read once
}

TEST(DeepLinkBootstrap, OnceTheRouterIsReadyRoutesGoToItUntilItGoes) {
    DeepLinkBootstrap links;
    links.install();
    std::vector<std::string> routed;
    int page = 0, other = 0;
    links.markRouterReady(&page, [&](const std::string& route) { routed.push_back(route); });
    links.push("/a");
    links.push("/b");
    EXPECT_EQ(links.take(), std::nullopt);  // nothing held any more
    // Release is matched on the owner pointer, so only &page ends the routing; "/d" after that
    // reaches neither the router nor the held slot.
    links.releaseRouter(&other);            // not the router: no effect
    links.push("/c");
    links.releaseRouter(&page);
    links.push("/d");
    EXPECT_EQ(routed, (std::vector<std::string>{"/a", "/b", "/c"}));
    EXPECT_EQ(links.take(), std::nullopt);
}

}  // namespace
}  // namespace zuna
