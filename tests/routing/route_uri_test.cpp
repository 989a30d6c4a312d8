/*
 * Checks normalizeRoute against a table. Scheme, host and port are dropped, and an empty path
 * becomes "/". Spaces and non-ASCII bytes are percent-encoded in upper-case hex. A relative path
 * stays as written, and text that is not a URI gives the root.
 */
#include "routing/route_uri.h"

#include <gtest/gtest.h>

namespace zuna {
namespace {

TEST(RouteUri, KeepsPathQueryAndFragmentOnly) {
    const struct {
        const char* text;
        const char* route;
    } cases[] = {
        {"", "/"},
        {"/", "/"},
        {"/orders/7", "/orders/7"},
        {"?tab=2", "/?tab=2"},
        {"#top", "/#top"},
        {"?a=1#b", "/?a=1#b"},
        {"/orders?", "/orders?"},
        {"https://shop.example:8080/orders?x=1#y", "/orders?x=1#y"},
        {"kovira:", "/"},
        {"/a b", "/a%20b"},
        {"/caf\xc3\xa9", "/caf%C3%A9"},
        {"orders/7", "orders/7"},
        {"http://[::1/x", "/"},  // no URI: the root
    };
    // The input text is streamed on failure, so a failing row names itself.
    for (const auto& c : cases) EXPECT_EQ(normalizeRoute(c.text), c.route) << c.text;
}

}  // namespace
}  // namespace zuna
