// What the browser takes from the host's settings and the box's files, and the life of its main loop.
#include <filesystem>

#include "browser/shell_fixture.h"
#include "host/services/services.h"
#include "vexa/host.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

using Context = ShellTest;

TEST_F(Context, TheSettingChoosesTheVideoMode) {
    // With the setting at 0 the television's name decides: 1080i gives 1280x720, the longer name
    // 720x480. In the last row the user agent names a larger size than the screen has.
    const struct {
        std::optional<std::string_view> setting;
        const char* television;
        Size screen;
        int bottom_margin;
        const char* user_agent;
        int entry_columns;
    } cases[] = {
        {std::nullopt, "720p", {720, 480}, 24, "Res720x480; ", 46},
        {"4", "", {720, 576}, 40, "Res720x576; ", 46},
        {"0", "1080i", {1280, 720}, 32, "Res1280x720; ", 96},
        {"0", "a long name 720", {720, 480}, 24, "Res720x480; ", 46},
        {"11", "", {1280, 720}, 32, "Res1920x1280;", 96},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.user_agent);
        set_setting("video_output", each.setting);
        put_file("/tmp/tvname", each.television);
        // The mode is taken at start-up, so the setting and the name must be in place before this.
        restart();
        EXPECT_EQ(screen_size(browser()), each.screen);
        EXPECT_EQ(page().view, each.screen);
        EXPECT_EQ(page().margins.bottom, each.bottom_margin);
        EXPECT_EQ(context().hd, each.screen.width == 1280);
        EXPECT_THAT(context().user_agent.text(), HasSubstr(std::string("TV ") + each.user_agent));
        // The total length is the same in every mode, though the parts that name the size differ
        // by a character.
        EXPECT_EQ(context().user_agent.text().size(), 151U);
        EXPECT_EQ(context().url_frame.layout.atoms->control().columns, each.entry_columns);
    }
}

TEST_F(Context, StartUpTakesLanguageLockAndFirmwareAndDropsTheDownloadList) {
    set_setting("lang", "GERMAN_LANG");
    set_setting("lock", "on");
    put_file(paths::kDownloadList, "http://h/stale\n");
    restart();
    EXPECT_EQ(context().language, Language::German);
    EXPECT_TRUE(page().locked && page().deletion_locked);
    EXPECT_FALSE(file_exists(paths::kDownloadList));
    EXPECT_THAT(context().user_agent.text(),
                testing::StartsWith("Quorin/02-00-261201-01-VXA-100-000/00-000 "));

    // The value is compared with its case: ON does not lock.
    set_setting("lock", "ON");
    restart();
    EXPECT_FALSE(page().locked);
}

TEST_F(Context, TheHostsArgumentIsTheStartPageUnlessThereIsAHistory) {
    const std::string given = save("given.html", "given");
    host::set_start_url("/tmp/given.html");
    // With a history left, its page would open in place of the host's.
    fs::remove(kHistory);
    restart();
    EXPECT_EQ(page().url, given);

    // The start address is still set, but the page just shown is now in the history and wins.
    show("later");
    restart();
    EXPECT_EQ(shown_text(), "later");
}

TEST_F(Context, AThemeBringsItsPicturesLogoAndColours) {
    const auto factory = context().theme_colours;
    put_file("/share/Photo/_theme_/hd/mark", "");
    // Only two entries take effect: color3 is read up to the slash, and color2 is empty, which
    // means no colour. The word blue is not a hexadecimal number and color5 has no equals sign, so
    // both of those keep the factory's colour.
    put_file("/share/Photo/_theme_/.config", "color3 = #FF0000/ red\ncolor8=blue color2=\ncolor5 blue");
    restart();
    auto themed = factory;
    // The names count from 1 and the array from 0, so color2 lands in entry 1 and color3 in entry
    // 2.
    themed[1] = kNoColour;
    themed[2] = 0xFFFF0000;
    EXPECT_EQ(context().theme_colours, themed);
    EXPECT_EQ(fs::read_symlink(paths::kHdImages), "/share/Photo/_theme_/hd");
    // The theme has no sd folder, so this link stays with the factory's pictures.
    EXPECT_EQ(fs::read_symlink(paths::kSdImages), "/opt/qor/share/images/localhost.images/sd");
    EXPECT_FALSE(context().sd_logo.entry->picture);

    fs::remove_all("/share/Photo/_theme_");
    command("usb=out\n");
    EXPECT_EQ(context().theme_colours, factory);
    EXPECT_EQ(fs::read_symlink(paths::kHdImages), "/opt/qor/share/images/localhost.images/hd");
    EXPECT_FALSE(context().hd_logo.entry->picture);
}

TEST_F(Context, ADrivesThemeReplacesTheBackgroundEvenUnderTheUrlEntry) {
    put_file("/mnt/a/Photo/_theme_/hd/back.png", file_text(source_file("tests/pages/tile.png")));
    put_file("/mnt/b/Photo/_theme_/hd/back.png", file_text(source_file("tests/pages/quarters.png")));
    command("usb=mnt/a\n");
    show(R"(<body background="file:///opt/zeruvavu/localhost.images/hd/back.png">)");
    const host::Picture first = back_buffer();

    press({Url});
    // One write carries several commands, and the drive named first has no theme; the background
    // must still end up as the one from the second drive.
    command("usb=mnt/none\nusb=mnt/b\nlock=off\n");
    ASSERT_NE(page().background, nullptr);
    EXPECT_FALSE(back_buffer() == first);
    command("usb=mnt/a\nlock=off\n");
    EXPECT_TRUE(back_buffer() == first);

    fs::remove_all("/mnt/a");
    command("usb=out\n");
}

TEST_F(Context, EveryWayToStopSavesTheHistoryAndLeavesTheRecordsToTheHost) {
    void (*const ways[])() = {
        [] { post_key(Quit); },
        [] { post_key(Power); },
        [] { write_to_fifo(paths::kCommandFifo, "stop\n"); },
        [] {
            vexa_app->window->active = 0;  // a parked browser stops too
            qor_global_state = HOST_STOP_REQUESTED;
        },
    };
    for (const auto stop : ways) {
        show("text");
        const std::string url = page().url;
        stop();
        // The loop ends early once take_step() returns false; five steps are the most that a stop
        // may take.
        for (int step = 0; step < 5 && take_step(); ++step) continue;
        EXPECT_EQ(vexa_app->state, APP_QUIT);
        EXPECT_EQ(vexa_page, nullptr);
        EXPECT_THAT(file_text(kHistory), testing::StartsWith(url + '\n'));
        // Left set, the host's request would stop the browser that restart() brings up for the
        // next round.
        qor_global_state = 0;
        restart();
    }
}

}  // namespace
}  // namespace vexa
