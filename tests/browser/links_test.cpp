// What following a link starts, by ENTER, by PLAY or by a shortcut.
#include <sys/file.h>

#include <filesystem>
#include <future>

#include "base/clock.h"
#include "browser/shell_fixture.h"
#include "widgets/dialog.h"

namespace vexa {
namespace {

// The tests follow a link on a small page and compare the command lines that were handed over,
// with an empty string for a link that started nothing.
class Links : public ShellTest {
protected:
    // What the player and the viewer have been handed since the last call, as command lines.
    static std::string launched() {
        std::string lines;
        // Taking the launches also removes them, so each case sees its own and none from the case
        // before.
        for (const host::Launch& launch : host::take_launches()) {
            for (const std::string& argument : launch.arguments) {
                lines += (lines.empty() ? "" : " ") + argument;
            }
        }
        return lines;
    }

    // The keys wait together, for a link that opens a dialog.
    static void follow(const std::string& html, std::initializer_list<RemoteKey> keys = {Enter}) {
        // The base turns a relative href such as a.avi into one on host h.
        show("<base href='http://h/'>" + html);
        queue(keys);
        settle();
    }
};

// The ending decides when the link names no kind: a.PLS is a playlist in any case of letters, but
// with aod the same ending is played as a single item. In a pod link the second part becomes the
// item number and the third the URL. An address on the drives host becomes a file path without its
// query. An href that starts with a dash launches nothing, whatever kind it has.
TEST_F(Links, TheUrlAndTheKindChooseThePlayer) {
    const std::pair<const char*, const char*> cases[] = {
        {"href=a.avi vod prebuf=9", "play_amp -single http://h/a.avi -dram 1 -prebuf 9"},
        {"href=a.PLS", "play_amp -playlist http://h/a.PLS -dram 1"},
        {"href=a.pls aod", "play_amp -audio -bgimg -single http://h/a.pls -dram 1"},
        {"href=a.cue", "play_amp -audio -bgimg -playlist http://h/a.cue -dram 1"},
        {"href=rtsp://s/a", "play_amp -single rtsp://s/a -dram 1"},
        {"href=dvbi://7", "play_amp -single http://127.0.0.1:19000/ -dram 1"},
        {"href=mute pod='3,5,a.jpg'", "pod -single http://h/a.jpg -item 5,a.jpg"},
        {"href='http://localhost.drives:8883/D/a.iso?x' zcd=2",
         "play_amp -single file:///opt/zeruvavu/localhost.drives/D/a.iso --dfb:quiet -dvd"},
        {"href=a.avi vod onclick='return false'", ""},
        {"href=-O:/x vod", ""},
        {"href=-O:/x zcd=2", ""},
        {"href=-O:/x update", ""},
        {"href=mute pod='3,5,-O:/x'", ""},
        {"href=a type=qt", ""},
        {"href=#", ""},
        {"href='JavaScript:void(0)'", ""},
    };
    for (const auto& [attributes, line] : cases) {
        follow(format("<a %s>link</a>", attributes));
        EXPECT_EQ(launched(), line) << attributes;
        // Even a link that starts nothing must leave the page where it is.
        EXPECT_EQ(shown_text(), "link") << attributes;
    }
    EXPECT_THAT(calls_of("fwup"), IsEmpty());
}

// Play and Ok on a vod link put the href behind the page's list and play that, while Enter plays
// the item alone. Without a list, PlayPause plays the item. On a link without a kind, Play takes
// the page's aod list if "selected" names it, and does nothing otherwise.
TEST_F(Links, ThePagesListsServeEnterPlayAndOk) {
    const struct {
        const char* body;
        const char* link;
        RemoteKey key;
        const char* line;
    } cases[] = {
        {"vod=list?", "href=a vod", Play, "play_amp -playlist http://h/list?a -dram 1"},
        {"vod=list?", "href=a vod", Ok, "play_amp -playlist http://h/list?a -dram 1"},
        {"vod=list?", "href=a vod", Enter, "play_amp -single http://h/a -dram 1"},
        {"", "href=a vod", PlayPause, "play_amp -single http://h/a -dram 1"},
        {"aod=list? selected=aod", "href=a", Play, "play_amp -audio -bgimg -playlist http://h/list? -dram 1"},
        {"aod=list?", "href=a", Play, ""},
        {"aod=list?", "href=a.m3u aod", Enter, "play_amp -audio -bgimg -single http://h/a.m3u -dram 1"},
        {"aod=list?", "href=song aod", Ok,
         "play_amp -audio -bgimg -playlist file:///tmp/browser_vaod -dram 1"},
        {"pod=list?", "href=mute pod='3,5,a'", Enter, "pod -single http://h/list?a -item 1,list?a"},
        {"pod=list?", "href=mute pod='3,5,a'", Play, "pod -playlist http://h/list?a -item 1,list?a"},
    };
    for (const auto& [body, link, key, line] : cases) {
        follow(format("<body %s><a %s>link</a>", body, link), {key});
        EXPECT_EQ(launched(), line) << body << ' ' << link;
    }
    // Ok on the aod link wrote this one-entry playlist and handed its path to the player instead
    // of the song's URL.
    EXPECT_EQ(file_text("/tmp/browser_vaod"), "1|0|0|song|");
}

TEST_F(Links, ABluRayLinkAsksHowToPlay) {
    // The first Enter opens the question and the second takes the answer it starts on.
    follow("<a href=a.iso zcd=3>link</a>", {Enter, Enter});
    EXPECT_THAT(launched(), EndsWith("-bd_avchd"));
    follow("<a href=a.iso zcd=3>link</a>", {Enter, Up, Up, Enter});
    EXPECT_THAT(launched(), EndsWith("-bd_bdlite"));
    follow("<a href=a.iso zcd=3>link</a>", {Enter, Down, Enter});
    EXPECT_EQ(launched(), "");
    // For a folder the same answer that gave -bd_bdlite opens it as a page.
    follow("<a href=file:///folder zcd=3>link</a>", {Enter, Up, Up, Enter});
    EXPECT_EQ(page().url, "file:///folder");
}

TEST_F(Links, DownloadsAndTorrentsWaitForAYes) {
    put_stand_in("/bin/wget");
    // The question starts on No, so a second Enter declines and Left has to come first to accept.
    follow("<a href=no download>link</a>", {Enter, Enter});
    follow("<a href=yes download>link</a>", {Enter, Left, Enter});
    // The download runs beside the browser, so its call may come some time after the key.
    ASSERT_TRUE(eventually([] { return !calls_of("wget").empty(); }));
    // Exactly one call is expected, which also shows that the declined download made none.
    EXPECT_THAT(calls_of("wget"), ElementsAre(testing::Contains("http://h/yes")));
    restart();

    // These two files stand for an installed torrent client, which the links below need.
    put_file("/ezr/apps/server/clutch", "");
    put_file("/ezr/apps/bin/transmission-daemon", "");
    follow("<a href=no.torrent>link</a>", {Enter, Enter});
    EXPECT_EQ(shown_text(), "link");
    follow("<a href=yes.torrent>link</a>", {Enter, Left, Enter});
    // Index 1, since the download before the restart is still counted as the first call.
    EXPECT_THAT(calls_of("wget").at(1), testing::Contains("http://h/yes.torrent"));
    EXPECT_EQ(page().url, "http://127.0.0.1:8883/torrent/bt.cgi");
}

// The screen while the next dialog waits for the viewer, who then answers it.
[[nodiscard]] std::future<host::Picture> screen_of_next_dialog() {
    // The count is read before the thread starts, so a dialog that opens in between is not missed.
    // The function must therefore be called before the keys are queued. The browser changes the
    // counter from its own thread, hence the atomic access. Keep the future: dropping it would
    // block in its destructor until a dialog had opened.
    const uint32_t waits = std::atomic_ref(vexa_key_waits);
    return std::async(std::launch::async, [waits] {
        EXPECT_TRUE(eventually([=] { return std::atomic_ref(vexa_key_waits) != waits; }));
        // The picture has to be taken before the Enter, which closes the dialog.
        host::Picture screen = host::screenshot();
        post_key(RemoteKey::Enter);
        return screen;
    });
}

TEST_F(Links, ADownloadThatCannotBeQueuedSaysSo) {
    put_stand_in("/bin/wget");
    const Descriptor list = open_file(paths::kDownloadList, O_RDONLY | O_CREAT);
    // The lock belongs to this open descriptor, so it also holds against another opening of the
    // same file in this process.
    ASSERT_EQ(flock(list.get(), LOCK_EX), 0);  // for longer than a download waits for it
    speed_up_long_waits(20);

    show("<base href='http://h/'><a href=yes download>link</a>");
    auto refusal = screen_of_next_dialog();
    queue({Enter, Left, Enter});
    settle();
    // Back to normal speed before the dialog that serves for comparison.
    speed_up_long_waits(1);
    EXPECT_THAT(calls_of("wget"), IsEmpty());

    // The same alert is raised directly over the same page, and the two screens must be equal.
    // popup_alert() returns once the helper's Enter has answered it.
    auto expected = screen_of_next_dialog();
    popup_alert(browser(), {.text = "Unable to download"});
    const host::Picture shown = refusal.get();
    save_png(shown, "download_refused");
    EXPECT_TRUE(shown == expected.get());
}

// After 1 the numbers 12 and 15 are still possible, so the timer has to run out first; 12 is
// followed at once. The link with #9 takes a single digit that no other link has, so 7 is added to
// its href. For 11 and 19 there is no link, and 2 is vetoed by its own handler. Any other key, as
// in "1x", gives the number up.
TEST_F(Links, ANumberIsFollowedOnceNoOtherCanBeMeant) {
    const std::string html =
        R"(<a href="one" tvid=1 vod>1</a> <a href="two" tvid=2 vod onclick="return false">2</a>
                                <a href="12" tvid=12 vod>12</a> <a href="n?" tvid=#9 vod>n</a> <a href="15" tvid=15 vod>15</a>)";
    const struct {
        const char* digits;
        bool waits;
        const char* played;
    } cases[] = {
        {"12", false, "12"}, {"1", true, "one"}, {"7", false, "n?7"}, {"11", false, ""},
        {"19", false, ""},   {"2", false, ""},   {"1x", true, ""},
    };
    for (const auto& [digits, waits, played] : cases) {
        follow(html, {});
        type(digits);
        if (waits) {
            EXPECT_EQ(launched(), "") << digits;
            let_key_timer_run_out();
        }
        EXPECT_EQ(launched(), *played != '\0' ? format("play_amp -single http://h/%s -dram 1", played) : "")
            << digits;
    }

    follow(html, {static_cast<RemoteKey>(0xF507)});
    EXPECT_EQ(launched(), "");
}

// With tvid=home the link is used as it stands. With _home the URL of the focused link is added to
// it, its question mark written as %3f. For a focused pod link that is the third part of the list,
// and a mute link without one adds nothing.
TEST_F(Links, ANamedShortcutOverrulesItsKeyAndMayActOnTheFocus) {
    const struct {
        const char* focused;
        const char* shortcut;
        const char* line;
    } cases[] = {
        {"href=item?x", "href=do? vod tvid=home", "play_amp -single http://h/do? -dram 1"},
        {"href=item?x", "href=do? vod tvid=_home", "play_amp -single http://h/do?http://h/item%3fx -dram 1"},
        {"href=mute pod='3,5,a'", "href=do? vod tvid=_home",
         "play_amp -single http://h/do?http://h/a -dram 1"},
        {"href=mute aod", "href=do? vod tvid=_home", "play_amp -single http://h/do? -dram 1"},
        {"href=mute pod='3,5,a'", "href=mute pod='1,9,do?' tvid=_home",
         "pod -playlist http://h/do?http://h/a -item 9,http://h/do?http://h/a"},
    };
    for (const auto& [focused, shortcut, line] : cases) {
        follow(format("<a %s>item</a><a %s></a>", focused, shortcut), {Home});
        EXPECT_EQ(launched(), line) << shortcut;
        // Pressed again, the shortcut must give the same line. An address added to the link itself
        // would appear twice by now.
        press({Home});
        EXPECT_EQ(launched(), line) << "the link was left changed";
    }
}

TEST_F(Links, ClearDeletesAWritableItemUnlessTheBoxIsLocked) {
    const std::string file = std::string(paths::kDrives) + "/USB_DRIVE_1/film.avi";
    const auto item = [](const char* access) {
        return format("<a href='%s/USB_DRIVE_1/film.avi' file=%s>film</a>", paths::kDrivesUrl, access);
    };
    put_file(file, "");
    // A deletion needs the item to be writable and the box unlocked. The first item fails on its
    // access and the second on the lock.
    follow(item("r"), {Clear, Left});
    command("lock=on\n");
    follow(item("rw"), {Clear, Left});
    EXPECT_TRUE(file_exists(file));

    const auto first = static_cast<RemoteKey>(0x1B27);
    const auto second = static_cast<RemoteKey>(0x1C3D);
    // The Left in between breaks the combination, so the second key has no effect. The last key
    // begins a new attempt.
    press({first, Left, second, first});
    *context().combination_begun -= 4001;
    // The start of that attempt was just moved back by 4001, so its second key comes too late and
    // the lock stays.
    press({second});
    EXPECT_TRUE(page().deletion_locked);

    // In direct succession the two keys lift the lock. Clear then asks, and Left and Enter confirm
    // as for a download.
    press({first, second});
    follow(item("rw"), {Clear, Left, Enter});
    EXPECT_FALSE(file_exists(file));
}

}  // namespace
}  // namespace vexa
