// Only the box's own pages command the box: a page from elsewhere, or one that came from elsewhere into a
// file, gets nothing but pages and media from its links.
#include <sys/mount.h>

#include <filesystem>

#include "scenarios/pages.h"

namespace vexa {
namespace {

using Strangers = FreshStartTest;

// The test's web server under a name that is not the box's own.
std::string as_stranger(const std::string& url) {
    return replace_all(url, "127.0.0.1", "vexa");
}

constexpr char kFlasher[] = "/bin/fwup";
constexpr char kOffer[] = "<a href=vexa://clr>clear the selection</a>";

TEST_F(Strangers, OnlyTheBoxsOwnPagesFlashOrSetUpTheDisk) {
    put_stand_in(kFlasher, "exit 1");
    const std::string links = serve("links.html", R"(<a href="http://h/image" update>flash</a><br>
                                                    <a href="http://h/bundle" ezr>set up</a>)");
    Playthrough played = play_anew(as_stranger(links), "key enter\nkey down\nkey enter\n");
    EXPECT_THAT(calls_of("fwup"), testing::IsEmpty());
    EXPECT_THAT(pages_of(played), Not(Contains(HasSubstr("ezrwizard.cgi"))));

    played = play_anew(links, "key enter\nkey down\nkey enter\n");
    EXPECT_THAT(calls_of("fwup"), ElementsAre(ElementsAre("http://h/image")));
    EXPECT_THAT(pages_of(played), Contains(HasSubstr("ezrwizard.cgi?windex=11&location=http://h/bundle")));
}

TEST_F(Strangers, ClearOnAStrangersFileLinkLeavesTheFile) {
    const std::string film = "/opt/zeruvavu/localhost.drives/USB_DRIVE_1/film.avi";
    put_file(film, "");
    const std::string trailer =
        serve("trailer.html",
              "<a href='http://localhost.drives:8883/USB_DRIVE_1/film.avi' file=rw vod>Trailer</a>");
    const std::string delete_it = "key clear left enter\n";

    play_anew(as_stranger(trailer), delete_it);
    EXPECT_TRUE(std::filesystem::exists(film));
    play_anew(trailer, delete_it);
    EXPECT_FALSE(std::filesystem::exists(film));
}

TEST_F(Strangers, AFileThatCameFromElsewhereIsNoneOfTheBoxsOwn) {
    const std::string shared_disk = "/opt/zeruvavu/localhost.drives/HARD_DISK";
    std::filesystem::create_directories(shared_disk);
    ASSERT_EQ(mount("/share", shared_disk.c_str(), nullptr, MS_BIND, nullptr), 0);
    put_file("/share/Download/offer.html", kOffer);
    put_file("/share/Music/offer.html", kOffer);

    const struct {
        std::string url;
        std::string steps;
        bool own;
    } cases[] = {
        {"file:///share/Download/offer.html", "key enter\n", false},
        {"http://localhost.drives:8883/HARD_DISK/Download/offer.html", "key enter\n", false},
        // The stranger's page as it was fetched into /tmp.
        {as_stranger(serve("offer.html", kOffer)), "sh echo file:///tmp/0 >/tmp/vexa_bc\nkey enter\n", false},
        {"file:///share/Music/offer.html", "key enter\n", true},
        {"http://localhost.drives:8883/HARD_DISK/Music/offer.html", "key enter\n", true},
    };
    for (const auto& [url, steps, own] : cases) {
        put_file(kSelection, "");
        play_anew(url, steps);
        EXPECT_NE(std::filesystem::exists(kSelection), own) << url;
    }
    umount2(shared_disk.c_str(), MNT_DETACH);
}

}  // namespace
}  // namespace vexa
