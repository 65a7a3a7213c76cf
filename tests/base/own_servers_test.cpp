#include "base/own_servers.h"

#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/text.h"
#include "support/box.h"

namespace vexa {
namespace {

TEST(OwnServers, ANameCountsOnlyWhereEveryLineLeadsItToTheServersAddress) {
    put_file("/etc/hosts",
             "127.0.0.1\tlocalhost  localhost.drives # localhost.images\n"
             "127.0.0.2 vexa localhost.images\n"
             "10.0.0.5 LOCALHOST.IMAGES\n");
    // localhost.images is refused because two later lines lead it elsewhere; its mention in the
    // first line is behind a # and does not count. Names match in any mix of case.
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8883/start.cgi", true},
        {"http://localhost:8883/", true},
        {"http://LocalHost.Drives:8883/USB_DRIVE_1/", true},
        {"http://localhost.images:8883/sd/bg.jpg", false},
        {"http://vexa:8883/", false},
        {"http://127.0.0.1:80/", false},
    };
    for (const auto& [url, own] : cases) EXPECT_EQ(is_own_server(url), own) << url;

    // Any other program may listen on the rest of the loopback, under the server's port.
    put_file("/etc/hosts", "127.0.0.1 localhost\n127.0.0.2 localhost.drives\n::1 localhost.images\n");
    EXPECT_TRUE(is_own_server("http://localhost:8883/"));
    EXPECT_FALSE(is_own_server("http://localhost.drives:8883/"));
    EXPECT_FALSE(is_own_server("http://localhost.images:8883/"));

    put_file("/etc/hosts", "127.0.0.1 localhost\n");
    EXPECT_FALSE(is_own_server("http://localhost.drives:8883/"));
    put_file("/etc/hosts", "");
    EXPECT_FALSE(is_own_server("http://localhost:8883/"));
    // The numeric address needs no line in the file.
    EXPECT_TRUE(is_own_server("http://127.0.0.1:8883/"));
}

TEST(OwnServers, EachOfTheListIsOwnWhereItsNameLeadsHereAndOnlyThere) {
    for (const std::string_view server : paths::kOwnServers) {
        const std::string host(before(after(server, "://").value_or(""), ":"));
        const std::string url = std::string(server) + "/";
        put_file("/etc/hosts", "127.0.0.1 " + host + "\n");
        EXPECT_TRUE(is_own_server(url)) << url;
        put_file("/etc/hosts", "10.0.0.5 " + host + "\n");
        // Only the plain address is still own, since it does not depend on a name in the file.
        EXPECT_EQ(is_own_server(url), host == "127.0.0.1") << url;
    }
}

}  // namespace
}  // namespace vexa
