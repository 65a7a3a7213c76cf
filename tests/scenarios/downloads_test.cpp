// Downloads as a viewer starts them, by a link and the dialog that asks, and what they leave on the disk.
#include <sys/stat.h>

#include <filesystem>

#include "scenarios/pages.h"

namespace vexa {
namespace {

constexpr char kDownloadFolder[] = "/share/Download";

class Downloads : public FreshStartTest {
protected:
    void SetUp() override {
        FreshStartTest::SetUp();
        std::filesystem::remove_all(kDownloadFolder);
        std::filesystem::create_directories(kDownloadFolder);
    }
};

constexpr char kViewersNotes[] = "/opt/zeruvavu/localhost.drives/USB_DRIVE_1/notes.txt";
constexpr mode_t kReadable = 0644;
constexpr mode_t kEveryonesFolder = 01777;  // only the owner of a file in it may remove it

// Follows the first link, a download's, and says yes to the dialog.
constexpr char kDownloadIt[] = "key enter\nkey left enter\n";

std::string download_page(const std::string& file) {
    return dark_page("<a href=\"" + file + "\" download>Download</a><br><a href=\"next.html\">Next</a>");
}

std::string wait_for(const std::string& path) {
    return "sh timeout 20 sh -c 'until [ -e \"" + path + "\" ]; do sleep 0.05; done'\n";
}

mode_t mode_of(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode;
}

TEST_F(Downloads, LinksPutAtTheBrowsersFilesInTmpLeadNowhere) {
    put_file(kViewersNotes, "mine");
    chmod(kViewersNotes, kReadable);
    // The cookie jar's before the browser starts; the others' while it runs.
    std::filesystem::create_directories("/tmp/.cookies");
    std::filesystem::create_symlink(kViewersNotes, "/tmp/.cookies/coo");
    const std::string plant =
        std::string("sh for name in /tmp/dlist /tmp/log /tmp/.cookies/coo; do ln -sf ") + kViewersNotes +
        " $name; done\n";
    serve("film.bin", "film");
    serve("next.html", dark_page("next"));

    const Playthrough played = play_anew(
        serve("offer.html", download_page("film.bin")),
        plant + kDownloadIt + wait_for("/share/Download/film.bin") + kNoWgetIsLeft + "key down enter\n");
    EXPECT_THAT(pages_of(played), ElementsAre("offer.html", "next.html"));
    EXPECT_EQ(file_text("/share/Download/film.bin"), "film");
    EXPECT_EQ(file_text(kViewersNotes), "mine");
    EXPECT_EQ(mode_of(kViewersNotes), S_IFREG | kReadable);
    for (const char* name : {"/tmp/dlist", "/tmp/log", "/tmp/.cookies/coo"}) {
        EXPECT_TRUE(S_ISREG(mode_of(name))) << name;
    }
    EXPECT_EQ(mode_of("/tmp/.cache"), S_IFDIR | kEveryonesFolder);
}

// With the applications installed the cache outlasts the browser, and a start without its index empties it.
TEST_F(Downloads, ACacheFolderThatIsALinkLeavesTheFolderItLeadsTo) {
    const std::string photos = "/opt/zeruvavu/localhost.drives/USB_DRIVE_1/Photo";
    put_file(photos + "/10000", "a photo");
    std::filesystem::create_directories("/tmp/apps");
    std::filesystem::create_symlink(photos, "/tmp/.cache");
    play_anew(serve("page.html", dark_page("<img src=\"missing.png\">")), "key enter\n");
    std::filesystem::remove_all("/tmp/apps");
    EXPECT_EQ(file_text(photos + "/10000"), "a photo");
    EXPECT_EQ(mode_of("/tmp/.cache"), S_IFDIR | kEveryonesFolder);
}

// The catalogue's text for a download that could not be made, as the box shows a notice.
const std::string kShowFailure = "sh echo 'osd=Unable to download' >/tmp/vexa_cgi\nsleep 500\n";

std::vector<std::string> downloaded() {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(kDownloadFolder)) {
        names.push_back(item.path().filename().string() + ' ' + std::to_string(item.file_size()));
    }
    std::ranges::sort(names);
    return names;
}

TEST_F(Downloads, OneThatEndsShortIsKeptAsIncompleteAndSaysSo) {
    // Once it has been asked, it is gone.
    serve_cgi("dies.cgi", R"(rm -f "$0"
        printf 'Content-Type: application/octet-stream\nContent-Length: 50000000\n\n'
        head -c 20000000 /dev/zero)");
    put_file(kDownloadFolder + std::string("/dies.bin.incomplete"), "an earlier one");
    const std::string page = serve("offer.html", download_page("dies.cgi/dies.bin"));
    play_anew(page,
              kDownloadIt + wait_for("/share/Download/dies.bin.1.incomplete") + "sleep 500\nshot failed\n");
    play_anew(page, kShowFailure + "shot expected\n");
    EXPECT_TRUE(shot("failed") == shot("expected"));
    EXPECT_THAT(downloaded(), ElementsAre("dies.bin.1.incomplete 20000000", "dies.bin.incomplete 14"));
}

// The server answers wget's retry for the rest with "416 Range Not Satisfiable", and wget ends with status 0.
TEST_F(Downloads, OneThatWgetTakesForWholeThoughItIsShortIsKeptAsIncomplete) {
    serve_cgi("dies.cgi", R"(if [ -n "$HTTP_RANGE" ]; then
            printf 'Status: 416 Requested Range Not Satisfiable\n\n'
            exit
        fi
        printf 'Content-Type: application/octet-stream\nContent-Length: 50000000\n\n'
        head -c 20000000 /dev/zero)");
    play_anew(serve("offer.html", download_page("dies.cgi/dies.bin")),
              kDownloadIt + wait_for("/share/Download/dies.bin.incomplete") + kNoWgetIsLeft);
    EXPECT_THAT(downloaded(), ElementsAre("dies.bin.incomplete 20000000"));
}

TEST_F(Downloads, OneCutShortByAPowerCutIsKeptAsIncompleteAtTheNextStart) {
    serve_cgi("slow.cgi", R"(printf 'Content-Type: application/octet-stream\nContent-Length: 200000000\n\n'
        head -c 4000000 /dev/zero
        touch /tmp/sent
        sleep 60)");
    const std::string page = serve("offer.html", download_page("slow.cgi/film.mkv"));
    // Everything stops at once, as when the power goes.
    const Playthrough cut = try_to_play(
        page, kDownloadIt + wait_for("/tmp/sent") + "sleep 300\nsh kill -9 $PPID $(pidof wget)\n");
    EXPECT_NE(cut.status, 0);
    play_anew(page, "sleep 500\nshot restarted\n");
    play_anew(page, kShowFailure + "shot expected\n");
    EXPECT_TRUE(shot("restarted") == shot("expected"));
    EXPECT_THAT(downloaded(), ElementsAre(testing::MatchesRegex("film\\.mkv\\.incomplete [1-9][0-9]*")));
}

TEST_F(Downloads, OneThatEndsWellTakesItsNameAsBefore) {
    serve("film.mkv", "whole");
    put_file(kDownloadFolder + std::string("/film.mkv"), "mine");
    const std::string page = serve("offer.html", download_page("film.mkv"));
    play_anew(page, kDownloadIt + wait_for("/share/Download/film.mkv.1") + kNoWgetIsLeft +
                        "sleep 500\nshot done\n");
    play_anew(page, "sleep 500\nshot expected\n");
    EXPECT_TRUE(shot("done") == shot("expected"));
    EXPECT_THAT(downloaded(), ElementsAre("film.mkv 4", "film.mkv.1 5"));
}

// wget names the file after the URL's last part, which a stranger's server chooses.
TEST_F(Downloads, ANameThatBeginsWithADotIsGivenOneThatTheListingShows) {
    serve_cgi("give.cgi", R"(printf 'Content-Type: application/octet-stream\n\n'
        printf whole)");
    for (const std::string name : {".hid", ".vexa-unfinished-abcdefgh"}) {
        std::filesystem::remove_all(kDownloadFolder);
        const std::string shown = '_' + name.substr(1);
        play_anew(serve("offer.html", download_page("give.cgi/" + name)),
                  kDownloadIt + wait_for(kDownloadFolder + ('/' + shown)) + kNoWgetIsLeft);
        EXPECT_THAT(downloaded(), ElementsAre(shown + " 5")) << name;
    }
}

// The folder in which wget writes a download is on the shared disk, where anybody on the network may put a
// link; every file found in it is moved out as a part of a download.
TEST_F(Downloads, ALinkInThePlaceOfTheUnfinishedFolderLeavesTheFolderItLeadsTo) {
    const std::string song = "/share/Music/song.mp3";
    put_file(song, "mine");
    std::filesystem::create_directory_symlink("/share/Music", kDownloadFolder + std::string("/.downloading"));
    serve("film.bin", "film");
    play_anew(serve("offer.html", download_page("film.bin")),
              kDownloadIt + wait_for("/share/Download/film.bin") + kNoWgetIsLeft);
    EXPECT_EQ(file_text(song), "mine");
    EXPECT_THAT(downloaded(), ElementsAre("film.bin 4"));
}

}  // namespace
}  // namespace vexa
