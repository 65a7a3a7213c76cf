/*
 * Runs scan_disk on an ext2 image that lies as a plain file at the device's path, and checks the
 * message it returns, the mount table, and the calls that stop and start the services. Some tests
 * damage the image with debugfs and let the real e2fsck work on it; others put a shell script in
 * its place to choose its exit code or its timing. Cancelling needs a second thread, since
 * scan_disk returns only when the scan is over. Recorded calls add up within a test until
 * expect_services_back forgets them.
 */
#include "services/disk_scan.h"

#include <sys/mount.h>
#include <sys/syscall.h>

#include <future>
#include <iterator>
#include <sstream>

#include "base/process.h"
#include "services/applications.h"
#include "services/disk_checker.h"
#include "services/drives.h"
#include "services/surroundings.h"
#include "support/screen_fixture.h"

// A box may not mount a disk, so in this program an empty file system takes the place of an ext3 one. It has
// the device's name in the mount table.
extern "C" int mount(const char* device, const char* folder, const char* type, unsigned long flags,
                     const void* options) noexcept {
    // The type may be null, and a string_view cannot be made from that, so the pointer is tested
    // first.
    if (type && std::string_view(type) == "ext3") type = "tmpfs";
    // This definition stands in for the C library's mount throughout the program, so it has to
    // enter the kernel directly; a call to mount would come back here.
    return static_cast<int>(syscall(SYS_mount, device, folder, type, flags, options));
}

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kDevice = "/dev/sdb1";
// The folder is percent-encoded: %5F is an underscore, so it decodes to SATA_DISK_B-1, the last
// part of kSata. The device comes without its /dev/ prefix.
const std::string kQuery = "pgIndeX=2&mntdev=sdb1&mntpt=SATA%5FDISK_B-1&mntopts=rw&mntfs=ext3";

class Scan : public WithDrives<ScreenTest> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        make_image("4M");
    }

    // Only the blocks that get written take memory.
    static void make_image(const char* size) {
        // The option -d copies the folder with the photo into the new file system. The old image
        // goes first, so that another size starts from a new file.
        put_file("/mnt/photos/photo", "my photo");
        unlink(kDevice.c_str());
        tool({"mke2fs", "-q", "-t", "ext2", "-N", "64", "-d", "/mnt/photos", kDevice, size});
    }

    static std::string tool(Arguments arguments) {
        const auto output = program_output({.arguments = arguments, .discard_errors = true});
        EXPECT_TRUE(output) << arguments[0];
        return output.value_or("");
    }

    // A condition that never comes true fails the test but does not end it here, so the stop is
    // still requested and get() does not wait for a scan that nobody cancels.
    static Message scan_and_cancel_when(const std::function<bool()>& ready) {
        std::stop_source cancel;
        auto outcome = std::async(std::launch::async, scan_disk, kQuery, cancel.get_token());
        EXPECT_TRUE(eventually(ready));
        cancel.request_stop();
        return outcome.get();
    }

    // The type reads tmpfs because the mount function above exchanges it for ext3.
    static bool was_mounted_again() {
        return contains(file_text(MountTable::kPath), kDevice + ' ' + kSata + " tmpfs rw,noatime,nodiratime");
    }

    // Exactly one stop followed by one start must be on record. Forgetting the calls at the end
    // lets a test scan again and check again, as the loops below do.
    static void expect_services_back() {
        EXPECT_THAT(calls_of("init_ezr"), ElementsAre(Arguments{"stop"}, Arguments{"start"}));
        EXPECT_THAT(calls_of("reboot"), IsEmpty());
        EXPECT_FALSE(file_exists("/tmp/scanfifo"));
        forget_calls();
    }

    // The processes of that name, by number.
    static std::vector<std::string> scanners() {
        // The tool pidof prints the numbers on one line with blanks between them, which the stream
        // iterators split; without a match the list is empty.
        std::istringstream numbers(program_output({.arguments = {"pidof", "badblocks"}}).value_or(""));
        return {std::istream_iterator<std::string>(numbers), std::istream_iterator<std::string>()};
    }

    static constexpr char kOtherScanner[] = "/mnt/badblocks";
    const FastClock fast{50};
};

TEST_F(Scan, TheRealCheckerMendsAnImage) {
    const Replaced web_services("/opt/zeruvavu/default/webservices.cgi");
    put_file("/share/Photo/._webservices_", "");
    // The photo has one name in the image but now a link count of 5. Mending must bring the count
    // back to 1 and leave the content as it was.
    tool({"debugfs", "-w", "-R", "set_inode_field photo links_count 5", kDevice});

    EXPECT_THAT(scan_disk(kQuery, {}), Says(scandisk_fs_err_fixed));
    EXPECT_THAT(tool({"debugfs", "-R", "stat photo", kDevice}), testing::HasSubstr("Links: 1"));
    EXPECT_EQ(tool({"debugfs", "-R", "cat photo", kDevice}), "my photo");
    EXPECT_TRUE(was_mounted_again());
    EXPECT_EQ(calls_of("webservices.cgi").size(), 1U);
    expect_services_back();
}

TEST_F(Scan, TheRealCheckerGivesUp) {
    // Inode 2 is the root directory of an ext2 file system. Clearing it is damage that the checker
    // must report as unfixed, while the plain text written over the image below is no file system
    // at all.
    tool({"debugfs", "-w", "-R", "clri <2>", kDevice});
    EXPECT_THAT(scan_disk(kQuery, {}), Says(scandisk_fs_err_unfixed));
    expect_services_back();

    put_file(kDevice, film_of(kMebibyte));
    EXPECT_THAT(scan_disk(kQuery, {}), Says(scandisk_operation_err));
    expect_services_back();
}

TEST_F(Scan, TheRealCheckerIsCancelled) {
    make_image("4G");
    // Another scan, which is not the viewer's to cancel.
    std::filesystem::copy("/usr/bin/sleep", kOtherScanner, std::filesystem::copy_options::skip_existing);
    Child other({.arguments = {"badblocks", "1000"}, .path = kOtherScanner});
    // Two scanners are the copy of sleep started above and the one that e2fsck has started.
    // Cancelling before both exist would not show which of them gets stopped.
    const auto scanning = [] {
        return scanners().size() == 2 && text_on_screen() == "Scanning bad sector(s)...";
    };
    EXPECT_THAT(scan_and_cancel_when(scanning), Says(scandisk_canceled));
    EXPECT_FALSE(is_running("e2fsck"));
    EXPECT_THAT(scanners(), ElementsAre(std::to_string(other.pid())));
    EXPECT_EQ(tool({"debugfs", "-R", "cat photo", kDevice}), "my photo");
    EXPECT_TRUE(was_mounted_again());
    expect_services_back();
}

TEST_F(Scan, AScannerThatStartsAfterTheCancelIsStoppedToo) {
    std::filesystem::copy("/usr/bin/sleep", "/mnt/badblocks", std::filesystem::copy_options::skip_existing);
    // On the interrupt this checker starts a scanner that would last 1000 seconds, and exits with
    // 32 after it, so scan_disk must stop that one as well to return soon. The fourth argument is
    // "-C " and a descriptor number; cutting off the prefix leaves where to write the progress,
    // and 30 of 40 is 75%.
    const Replaced checker("/bin/e2fsck",
                           "trap '/mnt/badblocks 1000; exit 32' INT\n"
                           "echo '2 30 40 /dev/sdb1' >/proc/self/fd/${4#-C }\n"
                           "while :; do sleep 0.01; done");
    EXPECT_THAT(scan_and_cancel_when([] { return text_on_screen() == "Pass stage 2 : 75%"; }),
                Says(scandisk_canceled));
    EXPECT_THAT(calls_of("e2fsck"),
                ElementsAre(ElementsAre("-p", "-c", "-c", testing::StartsWith("-C "), kDevice)));
}

TEST_F(Scan, TheServicesComeBackIfTheDriveStaysMounted) {
    put_file(kSata + "/film", "f");
    std::stop_source cancel;
    cancel.request_stop();
    EXPECT_THAT(scan_disk(kQuery, cancel.get_token()), Says(scandisk_canceled));
    // A new mount would be an empty file system, so the film shows that the first one is still in
    // place.
    EXPECT_TRUE(file_exists(kSata + "/film"));
    expect_services_back();

    EXPECT_THAT(scan_disk("mntdev=sdb1&mntpt=missing", {}), Says(try_again_err));
    expect_services_back();
    umount(kSata.c_str());
    EXPECT_THAT(scan_disk(kQuery, {}), Says(file_system_fault));
    expect_services_back();
}

// Either part is absent or empty, or names something other than a plain entry: "..%2F.." decodes
// to "../..". Such a query gives no message, and the services are not even stopped.
TEST_F(Scan, AQueryThatNamesNoDriveStopsNothing) {
    for (const char* query :
         {"", "mntdev=sdb1", "mntdev=&mntpt=SATA_DISK_B-1", "mntdev=sdb1&mntpt=..", "mntdev=sdb1&mntpt=.",
          "mntdev=sdb1&mntpt=..%2F..", "mntdev=../a&mntpt=SATA_DISK_B-1"}) {
        EXPECT_THAT(scan_disk(query, {}), Succeeds()) << query;
    }
    EXPECT_THAT(calls_of("init_ezr"), IsEmpty());
}

TEST_F(Scan, TheCheckersEndDecidesTheMessage) {
    const Replaced checker("/bin/e2fsck");
    // The exit code of e2fsck is a sum of flags. In 5 = 1 + 4 the uncorrected errors outweigh the
    // corrected ones, and in 12 = 4 + 8 the operational error outweighs both. A checker killed by
    // a signal has no exit code and counts as an operational error.
    const std::pair<const char*, Message> cases[] = {
        {"exit 0", nullptr},
        {"exit 5", scandisk_fs_err_unfixed},
        {"exit 12", scandisk_operation_err},
        {"exit 16", scandisk_syntax_err},
        {"exit 128", scandisk_sharedlib_err},
        {"kill -KILL $$", scandisk_operation_err},
    };
    for (const auto& [end, expected] : cases) {
        put_script("/bin/e2fsck", end);
        EXPECT_THAT(scan_disk(kQuery, {}), Says(expected)) << end;
        expect_services_back();
    }
    chmod("/bin/e2fsck", 0);
    EXPECT_THAT(scan_disk(kQuery, {}), Says(scandisk_operation_err));
}

TEST_F(Scan, TheBoxRebootsIfTheCheckerAsksOrTheMountFails) {
    EXPECT_THAT(scan_disk("mntdev=sdb1&mntpt=USB_DRIVE_A-1&mntfs=none", {}), Succeeds());
    EXPECT_EQ(calls_of("reboot").size(), 1U);

    // Corrected errors too: the reboot is still needed.
    const Replaced checker("/bin/e2fsck");
    for (const char* end : {"exit 2", "exit 3"}) {
        put_script("/bin/e2fsck", end);
        EXPECT_THAT(scan_disk(kQuery, {}), Succeeds()) << end;
    }
    // Nothing forgets the calls in this test, so the reboot after the failed mount and the two for
    // exit codes 2 and 3 = 2 + 1 add up.
    EXPECT_EQ(calls_of("reboot").size(), 3U);
}

TEST_F(Scan, ServicesThatWillNotStopAreGivenUpOnAndThoseTooNewAreNotStarted) {
    const Replaced script("/etc/init_ezr", "exit 1");
    // This pidof fails for smbd, which counts as gone at once, and succeeds for nmbd, which thus
    // seems to run for ever. After the second look at nmbd the wait is given up.
    const Replaced pidof("/bin/pidof", "[ $1 != smbd ]");
    EXPECT_EQ(stop_ezr(), 0);
    EXPECT_THAT(calls_of("pidof"), ElementsAre(Arguments{"smbd"}, Arguments{"nmbd"}, Arguments{"nmbd"}));

    put_file("/ezr/apps/MIN_FIRMWARE_VER", "99-00");
    EXPECT_EQ(start_ezr(), 0);
    unlink("/ezr/apps/MIN_FIRMWARE_VER");
    EXPECT_EQ(start_ezr(), 1);
    EXPECT_THAT(calls_of("init_ezr"), ElementsAre(Arguments{"stop"}, Arguments{"start"}));
}

TEST(ScanProgress, IsThatOfTheLastWholeLine) {
    // An unfinished last line is passed over: "5 1" has no line end, so "5 9 9" before it gives
    // 100%. A total of 0 must not be divided by, and 4000000000 does not fit a signed 32-bit
    // number. A line without a total gives no text.
    const std::pair<const char*, const char*> cases[] = {
        {"1 250 1000\n", "Pass stage 1 : 25%"},
        {"1 0 0\n", "Pass stage 1 : 0%"},
        {"1 1 9 /dev/sda1\n5 9 9 /dev/sda1\n5 1", "Pass stage 5 : 100%"},
        {"2 2000000000 4000000000\n", "Pass stage 2 : 50%"},
        {"1 250\n", ""},
        {"", ""},
    };
    for (const auto& [lines, expected] : cases) EXPECT_EQ(scan_progress_text(lines).value_or(""), expected);
}

}  // namespace
}  // namespace vexa
