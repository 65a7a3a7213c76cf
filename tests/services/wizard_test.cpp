// Setting the disk up and installing the application bundle.
#include "base/process.h"
#include "services/disk_setup.h"
#include "services/drives.h"
#include "services/format_log.h"
#include "services/images.h"
#include "services/surroundings.h"
#include "support/screen_fixture.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kWizard = "http://127.0.0.1:8883/ezrwizard.cgi?windex=";
const std::string kServed = "/opt/zeruvavu/default/bundle.bin";
// Must lead to the file at kServed, since tests rewrite that file and then fetch it by this link.
const std::string kServedUrl = "http://127.0.0.1:8883/bundle.bin";
const std::string kForThisBox = "t002dVXAc100";

// These are the numbers that install() reads from the address of the page it ends on.
constexpr int kInstalled = 7;
constexpr int kNotInstalled = 40;
constexpr int kNotFormatted = 41;

// The first leaves a fetch half a minute for each step of its progress. The second is for waits that never
// end.
constexpr int kBrisk = 10;
constexpr int kHeadlong = 10000;

class Wizard : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        start_web_server();
        set_setting("image_header_key", kImageKey);
        // The members below are built before SetUp runs, so /ezr is already mounted and this lands
        // on the small drive.
        plant("/ezr", old_apps);
        put_file("/tmp/hdpart", "choice=2\n");
        put_file("/tmp/hdinfo", "info");
        put_file(kServed, image_of(archive_of(new_apps), kForThisBox));
    }

    static std::string archive_of(const Tree& tree) {
        // Some tests pack several trees, and files left from the last one would end up in the next
        // archive.
        std::filesystem::remove_all("/mnt/pack");
        plant("/mnt/pack", tree);
        return program_output({.arguments = {"tar", "-czf", "-", "-C", "/mnt/pack", "apps"}}).value();
    }

    // Returns the wizard's next page.
    int install(const std::string& location, int speed = kBrisk) {
        // Normal speed returns when this goes out of scope, so each install chooses its own.
        const FastClock fast(speed);
        format_ezr(page, kScreen.width, kWizard + "6&location=" + location);
        // Checked after good and bad installs alike: no text may stay on the screen, and neither
        // version file may be left in /tmp.
        EXPECT_FALSE(is_shown(Overlay::Text));
        EXPECT_FALSE(file_exists("/tmp/apps/VERSION") || file_exists("/tmp/apps/MIN_FIRMWARE_VER"));
        // An address may carry more after the number, as in "11&location=", so only the leading
        // digits are taken.
        return leading_number(after(page.url, kWizard).value_or(""));
    }

    static Tree disk() {
        Tree tree = tree_of("/ezr");
        // An install adds this file to the disk, and dropping it lets the rest be compared with a
        // plain tree of applications.
        tree.erase(".hdinfo");
        return tree;
    }

    // Room enough for the half-mebibyte server, but not for the 5 MiB one of a later test.
    const MountedDrive ezr{"/ezr", 4 * kMebibyte};
    const Replaced mounts{"/bin/mount", "echo '/dev/sda1 on /ezr type ext3 (rw)'"};
    const Replaced format_script{"/tmp/init_hd"};
    const Tree old_apps = {{"apps/", ""}, {"apps/old", "o"}};
    const Tree new_apps = {{"apps/", ""},
                           {"apps/MIN_FIRMWARE_VER", "01-00\n"},
                           {"apps/VERSION", "5\n"},
                           {"apps/server", film_of(kMebibyte / 2)}};
};

TEST_F(Wizard, InstallsABundleFromTheNetworkInPlaceOfTheOldOne) {
    // Belongs to the old applications, so it has to be called before they are replaced.
    put_stand_in("/ezr/apps/etc/init_ezr");
    EXPECT_EQ(install(kServedUrl), kInstalled);
    EXPECT_TRUE(disk() == new_apps);
    EXPECT_EQ(file_text("/ezr/.hdinfo"), "info");
    EXPECT_THAT(calls_of("init_ezr"), ElementsAre(Arguments{"stop"}));
    EXPECT_THAT(calls_of("assign_dir"), ElementsAre(Arguments{"typical"}));
    EXPECT_EQ(calls_of("init_hd").size(), 1U);
}

TEST_F(Wizard, OnlyAnUploadIsMoved) {
    // The links test the decoding and the place: an escaped space, a percent sign that starts no
    // escape beside quotes, and a path that begins with /tmp but leads out of it. Only the first
    // file really lies in /tmp, so only that one is gone afterwards.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"/tmp/up load", "file:///tmp/up%20load", false},
        {"/share/tmp/100% 'mine'", "file:///share/tmp/100% 'mine'", true},
        {"/share/bundle", "file:///tmp/../share/bundle", true},
    };
    for (const auto& [path, link, stays] : cases) {
        put_file(path, file_text(kServed));
        EXPECT_EQ(install(link), kInstalled) << link;
        EXPECT_EQ(file_exists(path), stays) << link;
    }
}

TEST_F(Wizard, TheOldApplicationsOutliveEveryBadBundle) {
    const std::string archive = archive_of(new_apps);
    Tree too_new = new_apps;
    too_new["apps/MIN_FIRMWARE_VER"] = "99-00\n";
    // The old tree serves as the bundle without a version, having no VERSION file. The appended
    // null makes the image one byte longer than its header says.
    const std::pair<const char*, std::string> images[] = {
        {"no header", archive},
        {"another box", image_of(archive, "t002dVXAc999")},
        {"another type", image_of(archive, kForThisBox, "krn")},
        {"another size", image_of(archive, kForThisBox) + '\0'},
        {"a damaged archive", image_of(archive.substr(0, archive.size() - 100), kForThisBox)},
        {"no version", image_of(archive_of(old_apps), kForThisBox)},
        {"newer firmware", image_of(archive_of(too_new), kForThisBox)},
    };
    for (const auto& [what, image] : images) {
        put_file("/share/bundle", image);
        EXPECT_EQ(install("file:///share/bundle"), kNotInstalled) << what;
        EXPECT_EQ(disk(), old_apps) << what;
    }
    EXPECT_THAT(calls_of("assign_dir"), IsEmpty());
}

TEST_F(Wizard, AFailedFetchFailsWhateverIsLeftOver) {
    for (const char* link : {"http://127.0.0.1:8883/missing", "file:///share/missing", "file:///share", ""}) {
        // A finished progress file and a complete good bundle, as an earlier fetch could leave
        // them; neither may pass for the result of this one.
        put_file("/tmp/prog", "100\n");
        put_file("/ezr/temp_setup", file_text(kServed));
        EXPECT_EQ(install(link), kNotInstalled) << link;
        EXPECT_EQ(disk(), old_apps) << link;
    }

    // This wget delivers the bundle and reports 100, so its exit status is the one sign of
    // failure.
    const Replaced wget("/bin/wget", "cp " + kServed + " /ezr/temp_setup; echo 100 >/tmp/prog; exit 4");
    // wget would take this link for an option; the calls listed below show that it was not handed
    // over.
    EXPECT_EQ(install("-O://x"), kNotInstalled);
    EXPECT_EQ(install(kServedUrl), kNotInstalled);
    EXPECT_THAT(calls_of("wget"), ElementsAre(Arguments{"--progress=txt", kServedUrl, "--timeout=90", "-O",
                                                        "/ezr/temp_setup", "--no-proxy"}));

    // File links are fetched with cp. This one stops at 5 and hangs, and the sped-up clock lets
    // the install give up soon.
    const Replaced stalled("/bin/cp", "echo 5 >/tmp/prog; sleep 1000");
    EXPECT_EQ(install("file://" + kServed, kHeadlong), kNotInstalled);
    EXPECT_EQ(disk(), old_apps);
}

TEST_F(Wizard, AnArchiveThatDoesNotFitFailsTheInstall) {
    Tree large = new_apps;
    large["apps/server"] = film_of(5 * kMebibyte);
    put_file(kServed, image_of(archive_of(large), kForThisBox));
    EXPECT_EQ(install(kServedUrl), kNotInstalled);
    EXPECT_FALSE(file_exists("/ezr/temp_ezr"));
}

TEST_F(Wizard, ADiskThatIsNotReadyGetsNoBundle) {
    const Replaced wget("/bin/wget");
    for (const char* plan : {"", "choice=3", "choice=1"}) {  // the last waits for a log that never comes
        put_file("/tmp/hdpart", plan);
        EXPECT_EQ(install(kServedUrl, kHeadlong), kNotFormatted) << plan;
    }
    put_file("/tmp/hdpart", "choice=2");
    // The plan is in order again, but the disk is reported as vfat instead of ext3, which ends on
    // the page for a failed install.
    put_script("/bin/mount", "echo '/dev/sda1 on /ezr type vfat (rw)'");
    EXPECT_EQ(install(kServedUrl), kNotInstalled);
    EXPECT_THAT(calls_of("wget"), IsEmpty());
}

TEST_F(Wizard, FollowsAFormatToItsEnd) {
    put_file("/tmp/hdpart", "choice=1");
    put_file("/tmp/fullfmt", "");
    put_script("/tmp/init_hd",
               "rm -r /ezr/apps; echo 'Use tune2fs -c or -i to override.' >/tmp/log_hdpart.txt");
    EXPECT_EQ(install(kServedUrl, 2), kInstalled);
    EXPECT_TRUE(disk() == new_apps);
    EXPECT_THAT(calls_of("assign_dir"), ElementsAre(Arguments{"auto"}));
    EXPECT_FALSE(file_exists(kFormatLog));
    unlink("/tmp/fullfmt");
}

TEST_F(Wizard, AServiceThatWillNotStopHasItsPage) {
    {
        // Runs sleep under the name of a program in /ezr/apps, so it looks like a running service.
        // It has to be alive during the install, and is gone at the end of the block.
        const Child daemon({.arguments = {"/ezr/apps/bin/smbd", "1000"}, .path = "/usr/bin/sleep"});
        EXPECT_EQ(install(kServedUrl, kHeadlong), 32);
    }
    EXPECT_THAT(calls_of("init_hd"), IsEmpty());
    EXPECT_EQ(kill_ezr(), 0);
}

TEST_F(Wizard, OtherLinksOnlyLeadOn) {
    format_ezr(page, kScreen.width, kServedUrl);
    EXPECT_EQ(page.url, kWizard + "11&location=" + kServedUrl);
    format_ezr(page, kScreen.width, std::nullopt);
    EXPECT_EQ(page.url, kWizard + "40");
}

TEST(FormatLog, TellsHowFarTheFormatIs) {
    EXPECT_EQ(format_progress(0), std::nullopt);
    put_file("/tmp/log_hdpart1.txt", "");
    EXPECT_EQ(format_progress(0), 1);
    EXPECT_EQ(format_progress(10), 10);

    // The last counter wins, and 10 + 60 * 300 / 1200 gives 25. A total of zero changes nothing,
    // and two billion times 60 would overflow 32 bits. The later stages show that progress does
    // not fall below its previous value.
    const std::tuple<const char*, int, int> cases[] = {
        {"Writing inode tables:  299/1200\b\b\b\b\b\b\b\b\b 300/1200\b\b\b\b\b\b\b\b\b", 10, 25},
        {" 3/0", 12, 12},
        {" 2000000000/2000000000", 12, 70},
        {"/dev/sda1 will be made. Creating journal (8192 blocks): ", 25, 70},
        {"journal", 70, 71},
        {"journal", 80, 80},
        {"accounting information: ", 71, 80},
        {"accounting information: ", 99, 99},
        {"-i to override.\n", 0, 100},
        {"", 5, 5},
    };
    for (const auto& [log, previous, expected] : cases) {
        put_file(kFormatLog, log);
        EXPECT_EQ(format_progress(previous), expected) << log;
    }
    // There is no fixture here to clean up, and a log left behind would break the first
    // expectation on a repeated run.
    unlink(kFormatLog);
    unlink("/tmp/log_hdpart1.txt");
}

}  // namespace
}  // namespace vexa
