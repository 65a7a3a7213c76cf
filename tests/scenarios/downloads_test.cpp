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
    std::filesystem::create_directories("/tmp/.cache");
    std::filesystem::create_symlink(kViewersNotes, "/tmp/.cache/coo");
    const std::string plant = std::string("sh for name in /tmp/dlist /tmp/log /tmp/.cache/coo; do ln -sf ") +
                              kViewersNotes + " $name; done\n";
    serve("film.bin", "film");
    serve("next.html", dark_page("next"));

    const Playthrough played = play_anew(
        serve("offer.html", download_page("film.bin")),
        plant + kDownloadIt + wait_for("/share/Download/film.bin") + kNoWgetIsLeft + "key down enter\n");
    EXPECT_THAT(pages_of(played), ElementsAre("offer.html", "next.html"));
    EXPECT_EQ(file_text("/share/Download/film.bin"), "film");
    EXPECT_EQ(file_text(kViewersNotes), "mine");
    EXPECT_EQ(mode_of(kViewersNotes), S_IFREG | kReadable);
    for (const char* name : {"/tmp/dlist", "/tmp/log", "/tmp/.cache/coo"}) {
        EXPECT_TRUE(S_ISREG(mode_of(name))) << name;
    }
    EXPECT_EQ(mode_of("/tmp/.cache"), S_IFDIR | kEveryonesFolder);
}

}  // namespace
}  // namespace vexa
