/*
 * Runs tables of URLs through the functions that resolve them, tidy their paths, cut them to a
 * base and recognise the browser's own servers. The tests set up no files or pages; each passes
 * text in and compares what comes back. The rows hold the rules, above all for what must be left
 * alone.
 */
#include "base/url.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(Url, ResolvesAgainstTheBase) {
    struct Case {
        const char* url;
        const char* base;
        const char* document;
        std::optional<std::string> resolved;
    };
    const Case cases[] = {
        {"   ", "http://h/", "", std::nullopt},
        {"#top", "", "", std::nullopt},
        {"  a.html", "http://h/d/", "", "http://h/d/a.html"},
        {"a.html", "http://h", "", "http://h/a.html"},
        {"mailto:x", "http://h/d/", "", "http://h/d/mailto:x"},
        {"abcdef://x", "http://h/", "", "http://h/abcdef://x"},
        {"ab://x/../y z", "http://h/", "", "ab://x/../y z"},
        {"#top", "http://h/", "http://h/p.html#a", "http://h/p.html#top"},
        {"#top", "http://h", "", "http://h/#top"},
        {"/img/a.png", "http://h/d/", "", "http://h/img/a.png"},
        {"//x", "http://h/d/", "", "http://h/x"},
        {"a b.png", "http://h/", "", "http://h/a%20b.png"},
        {"a b.png", "file:///share/", "", "file:///share/a b.png"},
        {"file:///My%20Music/%zz%4", "", "", "file:///My Music/%zz%4"},
        {"file:///a%00b", "", "", "file:///a%00b"},
        {"/share/x.html", "", "", "file:///share/x.html"},
        {"a.b", "", "", "http://a.b"},
        {"../c.html", "http://h/a/b/", "", "http://h/a/c.html"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyseURL_(c.url, c.base, c.document), c.resolved) << c.url;
}

TEST(Url, RemovesOnlyWholeDotSegmentsOfThePath) {
    // Only . and .. that fill a whole segment go, so ..b and ... stay, and a .. above the root is
    // dropped. A backslash separates segments as well. Nothing after ? or # is touched.
    const std::pair<const char*, const char*> cases[] = {
        {"http://h/a/./b/../c.html", "http://h/a/c.html"},
        {"http://h/../../x", "http://h/x"},
        {"http://h/a/..b/c../...", "http://h/a/..b/c../..."},
        {"http://h/a/b/..", "http://h/a/"},
        {"http://h/a\\b\\..\\c", "http://h/a\\c"},
        {"http://h/a/../b?p=/c/../d#/../e", "http://h/b?p=/c/../d#/../e"},
        {"http://h?p=/../d", "http://h?p=/../d"},
    };
    for (const auto& [url, clean] : cases) EXPECT_EQ(url_normalize_path(url), clean);
}

TEST(Url, BaseIsTheFolder) {
    // The base ends at the last slash of the path, which a ?, ; or # closes. A host without a path
    // comes back without a slash, a form that AnalyseURL_() accepts as a base above.
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/dir/page.html?x=/1", "http://host/dir/"},
        {"http://host?x", "http://host"},
        {"http://host/a;b/c#d/e", "http://host/"},
        {"file:///share/a/b.html", "file:///share/a/"},
        {"no/colon", "no/colon"},
    };
    for (const auto& [url, base] : cases) EXPECT_EQ(ProcessBaseURL_(url), base);
}

TEST(Url, OwnServerIsNotMistakenForALookalike) {
    for (const char* url : {"http://127.0.0.1:8883", "http://localhost.drives:8883/a",
                            "http://LOCALHOST:8883?x", "http://localhost.images:8883#x"}) {
        EXPECT_TRUE(names_own_server(url)) << url;
    }
    // What stands before an @ is a user name and password, so the host of the first is h; 88830
    // merely begins with the right port.
    for (const char* url : {"http://127.0.0.1:8883@h/", "http://localhost:88830/", "http://localhost.h:8883/",
                            "http://h/http://localhost:8883/", "http://127.0.0.1:80/", "file:///x"}) {
        EXPECT_FALSE(names_own_server(url)) << url;
    }
}

}  // namespace
}  // namespace vexa
