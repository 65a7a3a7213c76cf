#include "services/launch.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/text.h"
#include "services/surroundings.h"
#include "support/browser_fixture.h"
#include "support/host.h"

namespace vexa {
namespace {

using enum LinkKind;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Launching = BrowserTest;

// The argument lists since the last call, in the order of their starts.
std::string launched() {
    std::string text;
    for (const host::Launch& launch : host::take_launches()) {
        text += format("%s%d:", text.empty() ? "" : "; ", launch.application);
        for (const std::string& argument : launch.arguments) text += ' ' + argument;
    }
    return text;
}

TEST_F(Launching, EachKindOfMediaHasItsArguments) {
    const std::optional<std::string> none;
    const std::pair<MediaRequest, const char*> cases[] = {
        {{Video, "U"}, "3: play_amp -single U -dram 1"},
        {{Upnp, "U", none, none, "B"}, "3: play_amp -upnpserver -single U -dram 1 -prebuf B"},
        {{VideoList | AudioList, "U", none, none, "B"}, "3: play_amp -playlist U -dram 1 -prebuf B"},
        {{AudioList | Audio, "U", none, none, "B"}, "3: play_amp -audio -bgimg -playlist U -dram 1"},
        {{Audio | Upnp, "U"}, "3: play_amp -upnpserver -audio -bgimg -single U -dram 1"},
        {{Photo, none, "P", "I"}, "4: pod -single P -item I"},
        {{PhotoList | Upnp, none, "P", "I"}, "4: pod -upnpserver -playlist P"},
        {{AudioList, "U", "P", "I"},
         "3: play_amp -delay -audio -playlist U -dram 1; 4: pod -nokey -playlist P -item I"},
        {{AudioList | Upnp | Synchronised, "U", "P", "I"},
         "3: play_amp -delay -upnpserver -audio -playlist U -dram 1 -sync; 4: pod -upnpserver -nokey "
         "-playlist P -sync"},
        {{Audio | Synchronised, "U", "P", "I"},
         "3: play_amp -delay -audio -single U -dram 1; 4: pod -nokey -playlist P -item I"},
        {{PhotoList, "U", "P", "I"},
         "4: pod -gotkey -playlist P -item I; 3: play_amp -delay -audio -nokey -playlist U -dram 1"},
        {{Photo | Upnp, "U", "P", "I"},
         "4: pod -upnpserver -single P; 3: play_amp -delay -upnpserver -audio -nokey -playlist U -dram 1"},
        // Nothing from a page becomes an option.
        {{Video, "-U"}, ""},
        {{Audio, "U", "-P"}, ""},
        {{Video, "U", none, none, "-B"}, "3: play_amp -single U -dram 1"},
        {{Photo, none, "P", "-I"}, "4: pod -single P"},
    };
    for (const auto& [request, expected] : cases) {
        start_vod(browser(), request);
        EXPECT_EQ(launched(), expected);
        EXPECT_FALSE(file_exists("/tmp/apsync"));
    }

    // What the browser cannot take away from the name, the players are not told to write to.
    put_file("/tmp/apsync/kept", "");
    start_vod(browser(), {AudioList | Synchronised, "U", "P", "I"});
    EXPECT_EQ(launched(), "3: play_amp -delay -audio -playlist U -dram 1; 4: pod -nokey -playlist P -item I");
    EXPECT_TRUE(file_exists("/tmp/apsync/kept"));
    std::filesystem::remove_all("/tmp/apsync");

    host::set_installed(HOST_MEDIA_PLAYER, false);
    start_vod(browser(), {Audio, "U", "P"});
    EXPECT_EQ(launched(), "4: pod -nokey -playlist P");
}

TEST_F(Launching, DiscsHaveTheirs) {
    const std::tuple<std::optional<std::string>, LinkKind, const char*> cases[] = {
        {std::nullopt, Disc, "3: play_amp -mount file:///cdrom --dfb:quiet -dvd"},
        {"FILE:///CDROM", BluRay, "3: play_amp -mount FILE:///CDROM --dfb:quiet -dvd"},
        {"/a%20b.iso", Disc, "3: play_amp -single /a b.iso --dfb:quiet -dvd"},
        {"/a", BluRay, "3: play_amp -single /a --dfb:quiet -dvd -bd_bdj"},
        {"/a", BluRayAvchd, "3: play_amp -single /a --dfb:quiet -dvd -bd_avchd"},
        {"/a", BluRaySimple, "3: play_amp -single /a --dfb:quiet -dvd -bd_bdlite"},
        {"%2Da", Disc, ""},
    };
    for (const auto& [url, kind, expected] : cases) {
        play_cd(browser(), url, kind);
        EXPECT_EQ(launched(), expected);
    }
}

TEST_F(Launching, TheFlashPlayerGetsAPathAndACount) {
    launch_swf("file:///share/a.swf");
    EXPECT_EQ(launched(), "8: /share/a.swf 1");
    launch_swf("http://host/b.swf");
    EXPECT_EQ(launched(), "8: http://host/b.swf 2");
}

TEST_F(Launching, AnInternetProgrammeIsResolvedThroughItsPage) {
    start_web_server();
    const auto play = [](const std::string& answer) {
        put_script("/opt/zeruvavu/default/tv.cgi",
                   "printf 'Content-Type: text/xml\\n\\n" + answer + "' \"$QUERY_STRING\"");
        start_vod(browser(), {InternetTv, "http://127.0.0.1:8883/tv.cgi?box="});
        return launched();
    };
    const std::string whole = R"(<a signature="no"><flash signature="S" enclosure="%s"/>)";
    const std::string address = context().user_agent.hardware_address;

    EXPECT_EQ(play(whole), "") << "the service has no built-in host";
    set_setting("internet_tv_host", "tv.test");
    EXPECT_EQ(play(whole), "3: play_amp -single http://tv.test/r/?c=" + address + "&u=box=" + address +
                               "&s=S&t=m -dram 1");
    EXPECT_EQ(play(R"(<a signature="S"><flash enclosure="%s"/>)"), "");
}

TEST_F(Launching, TheStreamingClientRunsWithItsPortsMapped) {
    const Replaced killall("/bin/killall");
    set_setting("lumotv_password", "secret");
    EXPECT_EQ(start_lumotv("--help"), std::nullopt);
    EXPECT_EQ(start_lumotv("sop://a b;c"), "http://127.0.0.1:19000/");
    ASSERT_TRUE(
        eventually([] { return !calls_of("sp-sc-auth").empty() && calls_of("upnpnat").size() == 2; }));

    const std::string port = calls_of("upnpnat")[0].at(1);
    EXPECT_THAT(port, testing::MatchesRegex("9[0-9]{3}"));
    EXPECT_THAT(calls_of("sp-sc-auth"),
                ElementsAre(Arguments{"-v", "-u", "lumotv:secret", "sop://a b;c", port, "19000"}));

    end_lumotv();
    EXPECT_THAT(calls_of("killall"), ElementsAre(Arguments{"sp-sc-auth"}));
    ASSERT_TRUE(eventually([] { return calls_of("upnpnat").size() == 4; }));
    EXPECT_THAT(
        calls_of("upnpnat"),
        UnorderedElementsAre(Arguments{"add", port, "1", "LUMOTCP"}, Arguments{"add", port, "0", "LUMOUDP"},
                             Arguments{"remove", port, "1"}, Arguments{"remove", port, "0"}));
}

}  // namespace
}  // namespace vexa
