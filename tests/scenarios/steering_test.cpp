// Other processes steer the browser through its FIFOs, and the screen comes in several sizes.
#include <filesystem>

#include "scenarios/pages.h"

namespace vexa {
namespace {

using Steering = ScenarioTest;

// The line is put between single quotes for the shell, so it must hold none itself. The newline at
// the end lets steps be joined with a plus.
std::string command(const std::string& line) {
    return "sh echo '" + line + "' >/tmp/vexa_cgi\n";
}

Size size_of(const host::Picture& picture) {
    return {picture.width, picture.height};
}

// Seven lines and keys come before the disc is played, but only five loads follow the start page.
// The line that names a.html before its colons comes while b.html is shown and loads nothing, and
// the two lines after it give one more load of b.html between them. Then prev leads to a.html,
// next to b.html, and the last line to a.html?again.
TEST_F(Steering, UrlLinesAndKeysLoadPages) {
    const std::string a = serve("a.html", "a");
    const std::string b = serve("b.html", "b");
    const Playthrough played = play(a, url_line(b) + url_line(a + "::" + a) + url_line(b + "::|") +
                                           url_line(b + "::") + command("key=prev") + command("key=next") +
                                           url_line(b + "::" + a + "?again") + command("key=playdisc"));
    EXPECT_THAT(pages_of(played),
                ElementsAre("a.html", "b.html", "b.html", "a.html", "b.html", "a.html?again"));
    EXPECT_THAT(played.lines_after("[host] media player: "), ElementsAre(HasSubstr("-mount file:///cdrom")));
}

TEST_F(Steering, ALineInPiecesOrEndedByACarriageReturnIsOneLine) {
    const std::string a = serve("a.html", dark_page("a"));
    serve("b.html", dark_page("b"));
    // Cutting six characters takes "a.html" off the address, and "b.html" follows 0.3 seconds
    // later with the newline. The parentheses keep the FIFO open across both writes, so the reader
    // sees no end of file between the halves.
    const std::string halves =
        "sh (printf '" + a.substr(0, a.size() - 6) + "'; sleep 0.3; printf 'b.html\\n') >/tmp/vexa_bc\n";
    const Playthrough played =
        play(a, halves + command("osd=usbok") + "shot english\n" +
                    "sh printf 'lang=german_lang\\r\\nosd=usbok\\r\\n' >/tmp/vexa_cgi\nshot returns\n" +
                    command("lang=german") + command("osd=usbok") + "shot german");
    EXPECT_THAT(pages_of(played), ElementsAre("a.html", "b.html"));
    EXPECT_TRUE(differ_within(shot("english"), shot("returns"), kNoticeArea));
    // The notice after german_lang with a carriage return must look like the one after plain
    // german. The check above shows that it is not simply the English one.
    EXPECT_FALSE(differ_within(shot("german"), shot("returns"), kNoticeArea));
}

TEST_F(Steering, StopAndPowerEndTheBrowser) {
    // Nothing is expected outright: the wait ends only once Quit stands in the output, so a
    // browser that ran on would keep the step from finishing.
    for (const char* line : {"stop", "key=power"}) {
        play(serve("a.html", "a"), command(line) + "sh until grep -q Quit /run/output; do sleep 0.01; done");
    }
}

TEST_F(Steering, MessagesAppearOverThePage) {
    const std::string page = serve("a.html", dark_page(" "));
    play(page,
         "shot plain\n" + command("percent=40%") + "shot percent\n" + command("osd=spin") + "shot spin");
    EXPECT_TRUE(differ_within(shot("plain"), shot("percent"), Rect::at({800, 500}, {100, 40})));
    EXPECT_TRUE(differ_within(shot("plain"), shot("spin"), Rect::at({65, 65}, {45, 45})));

    // A second play of the same page, compared below with the plain shot of the first.
    play(page, command("osd=usbok") + "shot english\n" + command("lang=french") + command("osd=usbok") +
                   "shot french\n" + command("usbslave=on") + "shot slave\n" + command("usbslave=off_error") +
                   "shot dialog\nkey enter\nshot after");
    EXPECT_TRUE(differ_within(shot("plain"), shot("english"), kNoticeArea));
    EXPECT_TRUE(differ_within(shot("english"), shot("french"), kNoticeArea));
    EXPECT_TRUE(differ_within(shot("french"), shot("slave"), kNoticeArea));
    EXPECT_NE(middle(shot("dialog")), kNavy);
    // The dialog covers the navy middle of the page, and ENTER must uncover it again.
    EXPECT_EQ(middle(shot("after")), kNavy);
}

TEST_F(Steering, TheLockKeepsAFileFromBeingDeleted) {
    const std::string film = "/opt/zeruvavu/localhost.drives/USB_DRIVE_1/film.avi";
    put_file(film, "");
    const std::string try_to_delete = "key clear left enter\n";
    // The same keys are pressed twice, first under the lock and then without it. The film is
    // looked for in between, because the check after the play can only tell that it was gone at
    // the end.
    play(serve("a.html", "<a href='http://localhost.drives:8883/USB_DRIVE_1/film.avi' file=rw vod>film</a>"),
         command("lock=on") + try_to_delete + "sh test -e " + film + '\n' + command("lock=off") +
             try_to_delete);
    EXPECT_FALSE(std::filesystem::exists(film));
}

TEST_F(Steering, ADriveLendsItsThemeWhileItIsThere) {
    put_file("/mnt/stick/Photo/_theme_/hd/mark", "");
    put_file("/mnt/stick/Photo/_theme_/.config", "color1=#ff0000");
    // The page's colour is named user1, which the drive's color1 sets to red while the drive is
    // there. Each change is followed by a repeat key before its shot, and the folder is removed
    // before the browser is told that the drive is out.
    play(serve("a.html", "<body bgcolor=user1>text"), command("usb=mnt/stick") +
                                                          "key repeat\nshot themed\nsh rm -r /mnt/stick\n" +
                                                          command("usb=out") + "key repeat\nshot factory");
    EXPECT_EQ(middle(shot("themed")), kRed);
    EXPECT_EQ(middle(shot("factory")), 0xFFAAAAAA);
}

TEST_F(Steering, TheNetworkIsRestartedAndGoesThroughAProxy) {
    // The web server stands in for the proxy: it serves the path of any URL that it is asked for.
    serve("abroad.html", "<body bgcolor=#ff0000>abroad");
    // The address asked for is from a range reserved for documentation, so the red page can only
    // come by way of the proxy; repeated without one, it must not be red. The last step waits
    // until the restart is in the log of calls. Two resets are sent, and exactly one restart is
    // expected.
    play(serve("a.html", "a"),
         command("net_reset now") + command("net_reset") + command("http_proxy=http://127.0.0.1:8883") +
             url_line("http://192.0.2.1/abroad.html") + "shot proxy\n" + command("http_proxy=no") +
             "key repeat\nshot direct\nsh until grep -qs S07 /var/log/calls; do sleep 0.01; done");
    EXPECT_EQ(middle(shot("proxy")), kRed);
    EXPECT_NE(middle(shot("direct")), kRed);
    EXPECT_THAT(calls_of("S07network"), ElementsAre(ElementsAre("restart")));
}

TEST_F(Steering, SdAfterHdLooksLikeSdFromTheStart) {
    // Each request adds the screen size from its user agent to /tmp/modes, so that file lists the
    // loads in order, over both plays.
    const std::string page =
        serve_cgi("a.cgi", R"sh(echo "$HTTP_USER_AGENT" | grep -o 'TV Res[0-9x]*' >>/tmp/modes
        printf 'Content-Type: text/html\n\n'; cat /tmp/page)sh");
    put_file("/tmp/page", dark_page("<center><h1>Films</h1><a href=x>First</a></center>" +
                                    repeated("Some words to wrap. ", 60)));
    // The host changes its output, and then tells the browser.
    const auto change_to = [](const char* setting, const char* name) {
        return format("sh sed -i s/^video_output=.*/video_output=%s/ /var/lib/vexa/settings\n", setting) +
               command(std::string("tv=") + name);
    };
    play(page, "shot hd\n" + change_to("2", "576I") + "shot pal\nkey url\nshot entry\n" +
                   change_to("1", "auto") + "shot ntsc\n" + change_to("7", "1080p") + "shot full\n" +
                   command("tv=unknown"));
    set_setting("video_output", "1");
    play(page, "shot start");

    // The first five lines are from the first play: the start, three changes of mode, and
    // tv=unknown, which loads the page again at the size it had. The sixth is from the second
    // play, which starts with the setting already at 1.
    EXPECT_EQ(
        file_text("/tmp/modes"),
        "TV Res1280x720\nTV Res720x576\nTV Res720x480\nTV Res1920x1280\nTV Res1920x1280\nTV Res720x480\n");
    EXPECT_EQ(size_of(shot("hd")), (Size{1280, 720}));
    EXPECT_EQ(size_of(shot("pal")), (Size{720, 576}));
    EXPECT_EQ(size_of(shot("ntsc")), (Size{720, 480}));
    EXPECT_TRUE(shot("ntsc") == shot("start"));
    // At 1080p the user agent names a larger size, yet the shot equals the one at 1280 by 720.
    EXPECT_TRUE(shot("full") == shot("hd"));
}

TEST_F(Steering, ZoomEnlargesWhatHasTheFocus) {
    play(serve("a.html", dark_page("<table><td height=300></table><center><a href=x>In focus</a>"
                                   "<table bgcolor=#ff0000><td width=90 height=60></table></center>")),
         "shot off\nkey zoom\nshot more\nkey zoom\nshot double\nkey zoom\nshot again");
    // Kept as a double, so that the ratios below are not cut to whole numbers.
    const double area = pixels_in(shot("off"), kRed);
    // Areas grow by the square of the zoom: at 4/3, 90 by 60 becomes 120 by 80, or 9600 for 5400,
    // which is 16/9. At 2 it becomes 180 by 120, four times as much. The third press returns to
    // the first size, so there the count must match exactly.
    EXPECT_NEAR(pixels_in(shot("more"), kRed) / area, 16.0 / 9, 0.15);
    EXPECT_NEAR(pixels_in(shot("double"), kRed) / area, 4, 0.25);
    EXPECT_EQ(pixels_in(shot("again"), kRed), area);
}

}  // namespace
}  // namespace vexa
