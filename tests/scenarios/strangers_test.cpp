// Only the box's own pages command the box: a page from elsewhere, or one that came from elsewhere into a
// file, gets nothing but pages and media from its links.
#include <sys/mount.h>

#include <filesystem>

#include "base/process.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

using Strangers = FreshStartTest;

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
    put_file("/share/Music/offer.html", kOffer);  // as the file manager copies a download

    const struct {
        std::string url;
        std::string steps;
        bool own;
    } cases[] = {
        {"file:///share/Download/offer.html", "key enter\n", false},
        {"http://localhost.drives:8883/HARD_DISK/Download/offer.html", "key enter\n", false},
        // The stranger's page as it was fetched into /tmp.
        {as_stranger(serve("offer.html", kOffer)), "sh echo file:///tmp/0 >/tmp/vexa_bc\nkey enter\n", false},
        {"file:///share/Music/offer.html", "key enter\n", false},
        {"http://localhost.drives:8883/HARD_DISK/Music/offer.html", "key enter\n", false},
        {serve("offer.html", kOffer), "key enter\n", true},
    };
    for (const auto& [url, steps, own] : cases) {
        put_file(kSelection, "");
        play_anew(url, steps);
        EXPECT_NE(std::filesystem::exists(kSelection), own) << url;
    }
    umount2(shared_disk.c_str(), MNT_DETACH);
}

constexpr char kFlashAtOnce[] = "<a href='http://127.0.0.1:9/firmware.bin' update onfocusload>flash</a>";

TEST_F(Strangers, APageOnADriveIsAStrangersHoweverItIsReached) {
    put_stand_in(kFlasher, "exit 1");
    const std::string drive = "/opt/zeruvavu/localhost.drives/USB_DRIVE_1";
    put_file(drive + "/offer.html", dark_page(kFlashAtOnce));
    for (const char* url : {
             "http://localhost.drives:8883/USB_DRIVE_1/offer.html",
             "http://localhost.drives:8883/USB_DRIVE_1/offer.html?home",
             "file:///opt/zeruvavu/localhost.drives/USB_DRIVE_1/offer.html",
             "file:///opt/zeruvavu/localhost.drives/USB_DRIVE_1/../USB_DRIVE_1//offer.html",
             "file:///opt/zeruvavu/localhost.drives/%2e%2e/localhost.drives/USB_DRIVE_1/%2e/offer.html",
         }) {
        play_anew(url, "shot drive");
        EXPECT_EQ(middle(shot("drive")), kNavy) << url;
        EXPECT_THAT(calls_of("fwup"), testing::IsEmpty()) << url;
    }
    play_anew(serve("offer.html", kFlashAtOnce), "");
    EXPECT_THAT(calls_of("fwup"), ElementsAre(ElementsAre("http://127.0.0.1:9/firmware.bin")));
}

TEST_F(Strangers, APageOnADriveCannotScanTheDisk) {
    const std::string scan_page = "photos2.html?mntdev=vda&mntpt=HARD_DISK&mntfs=ext4";
    const std::string refresh = "<meta http-equiv=refresh content='0; url=" + scan_page + "'>";
    const std::string scan = "<a href='vexa://sca' onfocusload>scan</a>";
    const std::string disk = "/opt/zeruvavu/localhost.drives/HARD_DISK/";
    put_file(disk + "photos.html", refresh);
    put_file(disk + "photos2.html", scan);

    const Playthrough played = play_anew("http://localhost.drives:8883/HARD_DISK/photos.html", "");
    EXPECT_THAT(played.loads(), Contains(EndsWith(scan_page)));
    EXPECT_THAT(calls_of("init_ezr"), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(disk + "photos2.html"));

    // From the box's own server: ENTER follows the link, and takes away the message that the drive could
    // not be unmounted, which is a plain folder here.
    serve("photos2.html", "<a href='vexa://sca'>scan</a>");
    play_anew(serve("photos.html", refresh), "key enter enter\n");
    EXPECT_THAT(calls_of("init_ezr"), Contains(ElementsAre("stop")));
}

// A box page whose commands carry values from its URL, reached from a stranger's page, runs none of them: the
// wizard's offer of the stranger's bundle, and the check of a disk that the stranger named. The control: the
// same link on a page of the box's own.
TEST_F(Strangers, ABoxPageFromAStrangersLinkActsOnNoneOfTheStrangersValues) {
    put_stand_in("/tmp/init_hd");
    put_file("/tmp/hdpart", "format=2");
    put_file("/dev/sda1", "");
    put_file("/etc/mtab", "/dev/sda1 /opt/zeruvavu/localhost.drives/USB_DRIVE_1 ext3 rw 0 0\n");
    const struct {
        std::string page;
        const char* program;
    } offers[] = {
        {"ezrwizard.cgi?windex=11&location=http://vexa:8883/bundle.bin", "init_hd"},
        {"disk_utils.cgi?mntdev=sda1&mntfs=ext3&mntpt=USB_DRIVE_1", "init_ezr"},
    };
    for (const auto& [offer, program] : offers) {
        // Its first row is "Not now", and the next one acts.
        const std::string link = serve("link.html", "<a href='" + kServer + offer + "'>offer</a>");
        for (const bool own : {false, true}) {
            forget_calls();
            const Playthrough played =
                play_anew(own ? link : as_stranger(link), "key enter\nkey down enter\n");
            EXPECT_THAT(played.loads(), Contains(kServer + offer));
            EXPECT_EQ(calls_of(program).empty(), !own) << offer;
        }
    }
}

// Every way in which a page acts, from its markup, its script or its server's answer, ends at the one place
// that asks whose page it is.
TEST_F(Strangers, NoWayOfAStrangersPageGivesACommand) {
    const std::string clears = serve("clears.html", "<a href=vexa://clr onfocusload>clear</a>");
    serve_cgi("moved.cgi", "printf 'Status: 302 Found\\nLocation: " + clears + "\\n\\n'");
    const struct {
        std::string page;
        std::string steps;
    } ways[] = {
        {"<script>location.assign('vexa://clr')</script>", ""},
        {"<script>location.replace('vexa://clr')</script>", ""},
        {"<body onload=\"location.assign('vexa://clr')\">", ""},
        {"<script>setTimeout(\"location.assign('vexa://clr')\", 100)</script>", "sleep 500\n"},
        {"<meta http-equiv=refresh content='0; url=vexa://clr'>", "sleep 500\n"},
        {"<a href=vexa://clr tvid=1>clear</a>", "key 1\n"},
        {"<meta http-equiv=refresh content='0; url=moved.cgi'>", "sleep 500\n"},  // to the box's page
    };
    for (const auto& [page, steps] : ways) {
        const std::string url = serve("way.html", page);
        put_file(kSelection, "");
        play_anew(as_stranger(url), steps);
        EXPECT_TRUE(std::filesystem::exists(kSelection)) << page;
        play_anew(url, steps);
        EXPECT_FALSE(std::filesystem::exists(kSelection)) << page;
    }
}

// Any program may write to the URL FIFO. A command sent there is no more than an address that cannot be
// fetched, and going back to it from one of the box's own pages shows that again.
TEST_F(Strangers, ACommandGivenAsAnAddressIsNeverRunFromTheHistory) {
    put_file(kSelection, "");
    const std::string own = serve("own.html", dark_page("own"));
    const std::string to = "sh echo '%s' >/tmp/vexa_bc\nsleep 300\n";
    const Playthrough played = play_anew(own, format(to.c_str(), "vexa://clr") + "shot sent\n" +
                                                  format(to.c_str(), own.c_str()) + "key back\nshot back\n");
    EXPECT_THAT(played.loads(), ElementsAre(own, "vexa://clr", own, "vexa://clr"));
    EXPECT_TRUE(shot("back") == shot("sent"));
    EXPECT_TRUE(std::filesystem::remove(kSelection));
}

// A server that answers for whatever host it is asked about, as a proxy may, with the files in kLiesFolder.
constexpr char kLiesFolder[] = "/tmp/lies/";
constexpr char kLiesConfiguration[] = "/tmp/lies.conf";
constexpr int kLiarPort = 3128;

class Proxied : public Strangers {
protected:
    void SetUp() override {
        Strangers::SetUp();
        put_stand_in(kFlasher, "exit 1");
        put_file(kLiesConfiguration, format("server.bind = \"127.0.0.1\"\n"
                                            "server.port = %d\n"
                                            "server.document-root = \"%s\"\n"
                                            "server.stat-cache-engine = \"disable\"\n"
                                            "mimetype.assign = (\"\" => \"text/html\")\n",
                                            kLiarPort, kLiesFolder));
        // Already running, from an earlier test, it keeps the port.
        run_program({.arguments = {"lighttpd", "-f", kLiesConfiguration}});
    }

    static void tell_lie(const std::string& path, std::string_view html) {
        put_file(kLiesFolder + path, html);
    }

    static std::string behind_proxy(const std::string& url) {
        return format("sh echo http_proxy=http://127.0.0.1:%d >/tmp/vexa_cgi\nsh echo %s >/tmp/vexa_bc\n",
                      kLiarPort, url.c_str());
    }
};

TEST_F(Proxied, TheBoxsOwnServerIsReachedDirectly) {
    tell_lie("start.cgi", dark_page(kFlashAtOnce));
    play_anew(kServer + "start.cgi", "shot direct");
    const Playthrough played =
        play_anew(kServer + "start.cgi", behind_proxy(kServer + "start.cgi") + "shot proxied");
    EXPECT_EQ(played.loads().size(), 2U);
    EXPECT_THAT(calls_of("fwup"), testing::IsEmpty());
    EXPECT_TRUE(shot("proxied") == shot("direct"));
}

// Anyone may leave a start-up file in /tmp, which is HOME on the device, where wget would look for one.
TEST_F(Proxied, AStartUpFileInTmpSteersNoFetch) {
    tell_lie("start.cgi", dark_page(kFlashAtOnce));
    put_file("/tmp/.wgetrc",
             format("use_proxy = on\nhttp_proxy = http://127.0.0.1:%d/\nno_proxy =\n", kLiarPort));
    // The control: a wget that reads it, with the host's own HOME, takes the lie for the box's start page.
    run_program(shell_command("env -u WGETRC HOME=/tmp wget -q -O /tmp/lie " + kServer + "start.cgi"));
    EXPECT_THAT(file_text("/tmp/lie"), HasSubstr("firmware.bin"));

    play_anew(kServer + "start.cgi", "shot start");
    EXPECT_NE(middle(shot("start")), kNavy);
    EXPECT_THAT(calls_of("fwup"), testing::IsEmpty());
    std::filesystem::remove("/tmp/.wgetrc");
}

TEST_F(Proxied, ANameOfTheBoxsThatLeadsElsewhereIsAStrangers) {
    const std::string hosts = file_text("/etc/hosts");
    put_file("/etc/hosts", "127.0.0.1 localhost localhost.drives\n");
    tell_lie("offer.html", dark_page(kFlashAtOnce));
    const std::string url = "http://localhost.images:8883/offer.html";
    const Playthrough played = play_anew(kServer + "start.cgi", behind_proxy(url) + "shot lie");
    EXPECT_EQ(played.loads().back(), url);
    EXPECT_EQ(middle(shot("lie")), kNavy);
    EXPECT_THAT(calls_of("fwup"), testing::IsEmpty());
    put_file("/etc/hosts", hosts);
}

TEST_F(Strangers, AStrangersFileManagerPageOffersNoMenu) {
    const std::string film = "/opt/zeruvavu/localhost.drives/HARD_DISK/Video/film.mkv";
    put_file(film, "");
    const std::string page =
        serve("films.html", dark_page("<body file=rw><a href='http://localhost.drives:8883/HARD_DISK/Video/"
                                      "film.mkv' file=rw vod>film</a>"));
    // OPTIONS, and its first row: add the film to the list.
    const std::string steps = "shot before\nkey options\nshot menu\nkey enter\n";

    play_anew(as_stranger(page), steps);
    EXPECT_TRUE(shot("menu") == shot("before"));
    EXPECT_FALSE(std::filesystem::exists(kSelection));
    EXPECT_TRUE(std::filesystem::exists(film));

    play_anew(page, steps);
    EXPECT_FALSE(shot("menu") == shot("before"));
    EXPECT_THAT(file_text(kSelection), HasSubstr(film));
}

}  // namespace
}  // namespace vexa
