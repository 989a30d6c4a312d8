// Relative link and picture addresses of Markdown text.
#include "controls/markdown/markdown_links.h"

#include <gtest/gtest.h>

namespace zuna {
namespace {

TEST(MarkdownLinksTest, Resolution) {
    struct Case {
        const char* address;
        const char* page;
        const char* assets;
        const char* resolved;
    };
    const Case cases[] = {
        {"https://a.org/x", "http://p.org:8550/app/", "", "https://a.org/x"},
        {"mailto:me@x.org", "http://p.org/", "", "mailto:me@x.org"},
        // Against the page's scheme, host and port, not its path.
        {"docs/a.md", "http://p.org:8550/app/page", "", "http://p.org:8550/docs/a.md"},
        {"/img/b.png", "http://p.org:8550/app/page", "", "http://p.org:8550/img/b.png"},
        // The assets directory wins when there is one.
        {"img/b.png", "http://p.org/", "/srv/assets", "file:///srv/assets/img/b.png"},
        {"/img/b.png", "http://p.org/", "/srv/assets", "file:///srv/assets/img/b.png"},
        {"#section", "http://p.org/", "", "#section"},
        {"rel", "", "", "rel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveMarkdownAddress(c.address, c.page, c.assets), c.resolved) << c.address;
    }
}

}  // namespace
}  // namespace zuna
