// The box's own web pages, used from the sofa.
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <future>

#include "base/files.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/units.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

const std::string kDrive = std::string(paths::kDrives) + "/USB_DRIVE_1/";
const std::string kDriveUrl = std::string(paths::kDrivesUrl) + "/USB_DRIVE_1/";
const std::string kSecondDrive = std::string(paths::kDrives) + "/USB_DRIVE_2/";
const std::string kSecondDriveUrl = std::string(paths::kDrivesUrl) + "/USB_DRIVE_2/";

const std::string kFilm = kDrive + "film.mkv";
const std::string kMovedFilm = kSecondDrive + "film.mkv";
// Copied in so many blocks that the host is stopped, after the first, with most of the film still to come.
const std::string kFilmContent(64 * kMebibyte, 'f');

constexpr char kHostStopped[] = "/tmp/host-stopped";

// Without starting a program, which would give the host time to go on. An emulator runs it under a name of
// its own, with the host's path among its arguments.
pid_t pid_of_host() {
    for (const auto& process : fs::directory_iterator("/proc")) {
        const std::string number = process.path().filename();
        if (!is_digit(number.front())) continue;
        const std::string arguments = file_text(process.path() / "cmdline");
        for (const std::string_view argument : split(arguments, '\0')) {
            if (fs::path(argument).filename() == "vexa-host") return std::stoi(number);
        }
    }
    return 0;
}

// Stops the host with SIGSTOP once it has written to a file in the folder, and tells the steps so: they can
// then do what they like with the half copy, and let the host go on (`kill -CONT`) or end it (`kill -9`).
// Fails unless the host writes there.
[[nodiscard]] std::future<void> stop_host_once_written_in(const std::string& folder) {
    Descriptor events(inotify_init1(IN_CLOEXEC));
    EXPECT_GE(inotify_add_watch(events.get(), folder.c_str(), IN_MODIFY), 0) << folder;
    return std::async(std::launch::async, [events = std::move(events)] {
        pollfd written = {.fd = events.get(), .events = POLLIN};
        constexpr int kGenerousWait = 30'000;
        ASSERT_EQ(poll(&written, 1, kGenerousWait), 1) << "the host wrote nothing";
        const pid_t host = pid_of_host();
        ASSERT_GT(host, 0);
        ASSERT_EQ(kill(host, SIGSTOP), 0);
        put_file(kHostStopped, std::to_string(host));
    });
}

// A step that runs `commands` in the background once the host has been stopped, while the steps go on. They
// find the host's process in $host.
std::string once_host_stopped(const std::string& commands) {
    const std::string stopped = kHostStopped;
    return "sh (timeout 30 sh -c 'until [ -s " + stopped + " ]; do sleep 0.01; done' && host=$(cat " +
           stopped + ") && " + commands + ") >/dev/null 2>&1 &\n";
}

// To the second drive with the first item selected, where the page is shot before the menu moves the item.
std::string move_steps() {
    return "key options enter\nsh echo '" + kSecondDriveUrl +
           "' >/tmp/vexa_bc\nshot before\nkey options down enter\n";
}

class BoxPages : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        for (const std::string& drive : {kDrive, kSecondDrive}) {
            fs::remove_all(drive);
            fs::create_directories(drive);
        }
        fs::remove(kSelection);
        fs::remove(kHostStopped);
    }

    // What a failed move of one item shows, over the second drive.
    static void shoot_a_failed_move(const std::string& name) {
        ASSERT_EQ(mkfifo((kDrive + "pipe").c_str(), kAllWrite), 0);
        play(kDriveUrl, move_steps() + "shot " + name + "\nkey enter");
        for (const std::string& left : {kDrive + "pipe", std::string(kSelection), std::string(kHistory)}) {
            fs::remove(left);
        }
    }

    static std::string fetch(const std::string& url) {
        return program_output({.arguments = {"wget", "-qO-", url}}).value_or("");
    }
};

TEST_F(BoxPages, AViewerPlaysCopiesRenamesAndDeletes) {
    fs::create_directory(kDrive + "Best");
    for (const std::string name : {"a.mp3", "b.mkv", "c.jpg"}) put_file(kDrive + name, name);

    const Playthrough played = play("", R"(
        key enter
        key down enter down enter down enter
        # List the photo and the song, and copy them into the folder.
        key options enter up up options enter
        key up enter options enter
        # Make a playlist of the song's copy, then rename that copy.
        key options enter options down down down down down down down enter
        key options down down enter x down enter
        # Go up, and delete the film.
        key left down down clear left enter)");

    EXPECT_THAT(played.lines_after("[host] media player: "),
                ElementsAre(HasSubstr("-audio -bgimg -single " + kDriveUrl + "a.mp3"),
                            HasSubstr("play_amp -single " + kDriveUrl + "b.mkv")));
    EXPECT_THAT(played.lines_after("[host] photo viewer: "), ElementsAre(HasSubstr(kDriveUrl + "c.jpg")));
    EXPECT_EQ(file_text(kDrive + "Best/c.jpg"), "c.jpg");
    EXPECT_EQ(file_text(kDrive + "Best/playlist.m3u"), "a.mp3\n");
    EXPECT_EQ(file_text(kDrive + "Best/xa.mp3"), "a.mp3");
    EXPECT_FALSE(file_exists(kDrive + "b.mkv"));
    EXPECT_TRUE(file_exists(kDrive + "a.mp3") && file_exists(kDrive + "c.jpg"));
}

TEST_F(BoxPages, ATypedNameThatBeginsWithADotIsRefusedAsABadOne) {
    put_file(kDrive + "aaa.txt", "a");
    // The menu of a file offers "Add file to list", "Create folder" and "Rename file". The caret of the name
    // that the dialog offers stands at its start.
    play(kDriveUrl, R"(
        key options down down enter : down enter
        shot rename-forbidden
        key enter options down down enter . down enter
        shot rename-dot
        key enter options down enter : down enter
        shot folder-forbidden
        key enter options down enter . down enter
        shot folder-dot
        key enter)");

    EXPECT_TRUE(shot("rename-dot") == shot("rename-forbidden"));
    EXPECT_TRUE(shot("folder-dot") == shot("folder-forbidden"));
    EXPECT_EQ(fs::directory_iterator(kDrive)->path().filename(), "aaa.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(kDrive), fs::directory_iterator()), 1);
}

TEST_F(BoxPages, ARolledNameGoesBackToItsStartWhateverLayOverIt) {
    fs::create_directory(
        kDrive +
        "A folder with a very very long name that goes on and on and on beyond the screen width "
        "for sure");
    put_file(kDrive + "b.txt", "b");
    // Each time the focused name has rolled a while before the menu, the URL entry, INFO or the question of
    // CLEAR (answered No) covers it; the focus then leaves it for the next row.
    const std::string roll = "key up\nsleep 3000\n";
    play(kDriveUrl, "key down\nshot listing\n" + roll + "key options options down\nshot menu\n" + roll +
                        "key url url down\nshot url\n" + roll + "key info enter down\nshot info\n" + roll +
                        "key clear enter down\nshot clear");
    for (const std::string overlay : {"menu", "url", "info", "clear"}) {
        EXPECT_TRUE(shot(overlay) == shot("listing")) << overlay;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(kDrive), fs::directory_iterator()), 2);
}

TEST_F(BoxPages, EveryPageInEveryModeLeavesTheNoticesRoom) {
    fs::create_directory(kDrive + "Best");
    const std::pair<std::string, std::string> pages[] = {
        {"start", paths::kStartPageUrl},
        {"drive", kDriveUrl},
        {"folder", kDriveUrl + "Best/"},
        {"missing", kDriveUrl + "missing/"},
        {"downloads", kServer + "download.cgi"},
        {"preferences", kServer + "preferences.cgi"},
        {"languages", kServer + "preferences.cgi?choose=lang"},
        {"maintenance", "file:///opt/zeruvavu/default/maintenance.html"},
        {"disks", kServer + "disk_utils.cgi"},
        {"set-up", kServer + "ezrwizard.cgi"},
        {"torrents", kServer + "torrent/bt.cgi"},
    };
    // A heading's icon may reach into the band on the left, where no text begins.
    constexpr int kPastIcons = 140;
    const Rect band = {kPastIcons, kNoticeArea.top, kNoticeArea.right, kNoticeArea.bottom};

    for (const auto& [mode, theme] : {std::pair{"1", "sd"}, {"2", "sd"}, {"5", "hd"}}) {
        SCOPED_TRACE(mode);
        set_setting("video_output", mode);
        fs::remove(kHistory);  // which would start the browser on the last run's page
        std::string steps = "shot background\n";
        for (const auto& [name, url] : pages) {
            steps += "sh echo '" + url + "' >/tmp/vexa_bc\nshot " + name + "\n";
        }
        play(serve("background.html", format("<body bgcolor=#0A446F "
                                             "background=file:///opt/zeruvavu/localhost.images/%s/bg.jpg>",
                                             theme)),
             steps);
        for (const auto& [name, url] : pages) {
            EXPECT_FALSE(differ_within(shot(name), shot("background"), band)) << name;
            EXPECT_TRUE(differ_within(shot(name), shot("background"), Rect{0, band.bottom, 720, 480}))
                << name;
        }
    }
}

TEST_F(BoxPages, AFileWrittenToWhileItIsMovedStaysAndIsToldAsAFailedCopy) {
    shoot_a_failed_move("failed");
    put_file(kFilm, kFilmContent);
    const auto stopped = stop_host_once_written_in(kSecondDrive);
    play(kDriveUrl,
         once_host_stopped("dd if=/dev/zero of=" + kFilm + " bs=1M count=1 conv=notrunc; kill -CONT $host") +
             move_steps() + "shot changed\nkey enter");
    stopped.wait();

    EXPECT_TRUE(shot("changed") == shot("failed"));
    EXPECT_TRUE(file_text(kMovedFilm) == kFilmContent);
    std::string written = kFilmContent;
    written.replace(0, kMebibyte, std::string(kMebibyte, '\0'));
    EXPECT_TRUE(file_text(kFilm) == written);
    EXPECT_EQ(file_text(kSelection), "1|" + kFilm + "\n");
}

TEST_F(BoxPages, AMoveThatTheHostDiedInLeavesNothingToSeeAndGoesAtTheNextTry) {
    put_file(kFilm, kFilmContent);
    const auto stopped = stop_host_once_written_in(kSecondDrive);
    const Playthrough killed =
        try_to_play(kDriveUrl, once_host_stopped("ls -A " + kSecondDrive + " >/tmp/moving; kill -9 $host") +
                                   move_steps() + "shot never\n");
    stopped.wait();
    ASSERT_NE(killed.status, 0);
    EXPECT_THAT(file_text("/tmp/moving"), testing::StartsWith(".vexa-unfinished-"));

    // The browser starts anew on the second drive, where the film is then moved again.
    play(kSecondDriveUrl,
         "sh ls -A " + kSecondDrive + " >/tmp/started\nshot started\nkey options down enter");
    EXPECT_EQ(file_text("/tmp/started"), "");
    EXPECT_TRUE(shot("started") == shot("before"));
    EXPECT_TRUE(file_text(kMovedFilm) == kFilmContent);
    EXPECT_FALSE(file_exists(kFilm));
    EXPECT_FALSE(file_exists(kSelection));
}

// On an item of a drive with a selection, whose rows are: select, copy here, move here, delete the listed,
// clear the list, new folder, rename, playlist.
TEST_F(BoxPages, APlaylistThatTheHostDiedInWritingIsGoneAtTheNextStart) {
    put_file(kDrive + "notes.txt", "not a song");
    std::string selection;
    for (int song = 0; song < 50'000; ++song) {
        selection += format("1|%ssongs/%05d.mp3\n", kDrive.c_str(), song);
    }
    put_file(kSelection, selection);

    const auto stopped = stop_host_once_written_in(kDrive);
    const Playthrough killed =
        try_to_play(kDriveUrl, once_host_stopped("ls -A " + kDrive + " >/tmp/writing; kill -9 $host") +
                                   "key options down down down down down down down enter\nshot never\n");
    stopped.wait();
    ASSERT_NE(killed.status, 0);
    EXPECT_THAT(file_text("/tmp/writing"), testing::StartsWith(".vexa-unfinished-"));

    play(kDriveUrl, "sh ls -A " + kDrive + " >/tmp/started\n");
    EXPECT_EQ(file_text("/tmp/started"), "notes.txt\n");
    EXPECT_EQ(file_text(kSelection), selection);  // for the playlist that the viewer asked for, still to make
}

// A kill can land after a move has taken the first item's source and before it unmarked the item.
TEST_F(BoxPages, AMoveKilledLateGoesOnWithTheRestAtTheNextTry) {
    put_file(kSecondDrive + "first", "1");
    put_file(kDrive + "second", "2");
    put_file(kSelection, "1|" + kDrive + "first\n1|" + kDrive + "second\n");

    play(kSecondDriveUrl, "key options down down enter\nkey enter\n");
    EXPECT_EQ(file_text(kSecondDrive + "first"), "1");
    EXPECT_EQ(file_text(kSecondDrive + "second"), "2");
    EXPECT_FALSE(file_exists(kDrive + "second"));
    EXPECT_FALSE(file_exists(kSelection));
}

TEST_F(BoxPages, OddNamesReachTheRightFileAndShowTheirMark) {
    for (const std::string name :
         {"100%41 <b>&amp;\"", "it's #1?*:;+,\\", "\xFF\xFE\tx", "-rf $(reboot) `reboot`"}) {
        SCOPED_TRACE(name);
        SetUp();
        const std::string photo = kDrive + name + "/" + name + ".jpg";
        put_file(photo, "");

        // The second time, the menu's first row takes a listed item off the list.
        const Playthrough played =
            play(kDriveUrl, "key enter options enter\nsh cat /tmp/cplist\nkey options enter");
        EXPECT_THAT(played.lines_after("1|"), ElementsAre(photo));
        EXPECT_FALSE(file_exists(kSelection));
    }
    EXPECT_TRUE(calls_of("reboot").empty());
}

TEST_F(BoxPages, LongFoldersTurnPageByPageKeysAndArrows) {
    for (int track = 1; track <= 30; ++track) put_file(format("%s%d.mp3", kDrive.c_str(), track), "");

    for (const auto& [mode, rows] : {std::pair{"1", 9}, {"2", 12}, {"5", 10}}) {
        SCOPED_TRACE(mode);
        ScenarioTest::SetUp();
        set_setting("video_output", mode);
        const Playthrough played = play("", R"(
            key enter pagedown pagedown pageup right enter
            key up enter down enter
            key back)");

        const auto track = [](int number) { return HasSubstr(format("/%d.mp3", number)); };
        EXPECT_THAT(played.lines_after("[host] media player: "),
                    ElementsAre(track(rows + 1), track(rows), track(rows + 1)));
        EXPECT_EQ(played.loads().back(), paths::kStartPageUrl);
    }
}

TEST_F(BoxPages, NothingOutsideTheDrivesIsListed) {
    fs::create_directory_symlink("/etc", kDrive + "out");
    for (const std::string path : {"out/", "%2E%2E%2F%2E%2E%2F%2E%2E%2F%2E%2E%2Fetc/", "missing/"}) {
        EXPECT_THAT(fetch(kDriveUrl + path), HasSubstr("cannot be opened")) << path;
    }
}

TEST_F(BoxPages, PreferencesChangeTheRunningBrowserAndTheSettings) {
    const Playthrough played = play("", R"(
        key setup down enter up enter
        key up enter down down down enter
        key back
        shot start)");

    EXPECT_EQ(host_setting("video_output"), "2");
    EXPECT_EQ(host_setting("lang"), "german_lang");
    EXPECT_EQ(shot("start").height, 576);
    EXPECT_EQ(played.loads().back(), paths::kStartPageUrl);
}

TEST_F(BoxPages, AChangeNeedsAFreshTokenAValueOnOfferAndNoLock) {
    const std::string choices = kServer + "preferences.cgi?choose=lang";
    const auto language_after = [&](const std::string& value, const std::string& token) {
        fetch(choices + "&value=" + value + "&token=" + token);
        return host_setting("lang");
    };
    const auto new_token = [&] { return std::string(before(after(fetch(choices), "token=").value(), "'")); };

    EXPECT_EQ(language_after("da_lang", ""), "english_lang");
    std::string token = new_token();
    EXPECT_EQ(language_after("da_lang", "guess"), "english_lang");
    EXPECT_EQ(language_after("da_lang%0Astop", token), "english_lang");
    EXPECT_EQ(language_after("da_lang", token), "da_lang");
    EXPECT_EQ(language_after("he_lang", token), "da_lang");
    token = new_token();
    set_setting("lock", "on");
    EXPECT_EQ(language_after("he_lang", token), "da_lang");
}

TEST_F(BoxPages, OnlyAMountedDiskCanBeChecked) {
    put_file("/dev/sda1", "");
    put_file("/etc/mtab", format("/dev/sda1 %s/USB_DRIVE_1 ext3 rw 0 0\n", paths::kDrives));

    const std::string question =
        play("file:///opt/zeruvavu/default/maintenance.html", "key enter enter").loads().back();
    EXPECT_THAT(question, EndsWith("?mntdev=sda1&mntfs=ext3&mntpt=USB_DRIVE_1"));
    EXPECT_THAT(fetch(question), HasSubstr("vexa://sca"));
    EXPECT_THAT(fetch(replace_all(question, "sda1", "sdb1")), Not(HasSubstr("vexa://sca")));
}

TEST_F(BoxPages, PagesThatTheBrowserLeadsToSayWhatHappened) {
    put_file(paths::kDownloadList, "http://h/%3Cb%3E.mkv?x\n");
    put_file("/tmp/init_hd", "");
    put_file("/tmp/hdpart", "format=1");
    const std::pair<const char*, const char*> cases[] = {
        {"download.cgi", "&lt;b&gt;.mkv"},
        {"disk_utils.cgi?pgIndeX=3", "has ended"},
        {"torrent/bt.cgi", "not installed"},
        {"ezrwizard.cgi?windex=7", "is complete"},
        {"ezrwizard.cgi?windex=11&location=http://h/a?b&c", "windex=6&location=http://h/a?b&amp;c\""},
        {"ezrwizard.cgi?windex=31", "FTP server would not stop"},
        {"ezrwizard.cgi?windex=40", "were not installed"},
        {"ezrwizard.cgi?windex=41", "could not be prepared"},
    };
    for (const auto& [page, text] : cases) EXPECT_THAT(fetch(kServer + page), HasSubstr(text)) << page;
}

}  // namespace
}  // namespace vexa
