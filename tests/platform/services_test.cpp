// The host's screen, settings, files and device.
#include <fcntl.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/settings.h"
#include "host/services/settings.h"
#include "support/host.h"
#include "vexa/host.h"

namespace vexa {
namespace {

TEST(HostScreen, ShowsWhatWasLastFlippedInTheSizeOfTheVideoMode) {
    HostWindow window = {};
    DFBWindowDescription description;
    qor_create_window_surface_events(&window, &description, 0, 0, 1280, 720, 3, 255);
    register_window(&window);
    IDirectFBSurface* surface = window.surface;

    surface->Clear(surface, 0x10, 0x20, 0x30, 0xFF);
    surface->Flip(surface, nullptr, DSFLIP_NONE);
    // Not flipped, so the screenshot must still show the colour before it.
    surface->Clear(surface, 0xFF, 0, 0, 0xFF);
    EXPECT_EQ(host::screenshot().at(1279, 719), 0xFF102030);
    EXPECT_EQ(check_sd_hd(), HOST_OUTPUT_HD);

    // A resize keeps the picture last flipped, not the red one still waiting; (719, 479) is the
    // last pixel of the new size.
    ASSERT_EQ(qor_window_flashlite.window->Resize(qor_window_flashlite.window, 720, 480), DFB_OK);
    EXPECT_EQ(host::screenshot().at(719, 479), 0xFF102030);
    surface->Flip(surface, nullptr, DSFLIP_NONE);
    EXPECT_EQ(host::screenshot(), (host::Picture{720, 480, std::vector<uint32_t>(720UL * 480, 0xFFFF0000)}));
    EXPECT_EQ(check_sd_hd(), HOST_OUTPUT_SD);

    unregister_window(&window);
    // No window is left to take the key, so posting it fails.
    EXPECT_FALSE(host::post_key('a'));
    window.events->Release(window.events);
    surface->Release(surface);
    window.window->Release(window.window);
}

TEST(HostSettings, AreReplacedAndRemovedByWholeNames) {
    // lan is the start of lang, so matching by prefix would mix them up; the value's own equals
    // sign must not end it.
    set_setting("lan", "a=b");
    set_setting("lang", "german_lang");
    set_setting("video_output", std::nullopt);
    EXPECT_EQ(host_setting("lan"), "a=b");
    EXPECT_EQ(host_setting("lang"), "german_lang");
    EXPECT_EQ(host_setting("video_output"), std::nullopt);
    // The line break would turn the rest of the value into a setting of its own.
    EXPECT_FALSE(host::store_setting("lan", "x\nlock=off"));
}

TEST(HostFiles, ReadLinesAndDecodeEscapes) {
    put_file("/tmp/lines", "one\nlast");
    const Descriptor file = open_file("/tmp/lines", O_RDONLY);
    char line[64];
    // The length leaves out the line break; a last line without one counts, and the read after it
    // gives 0.
    for (const std::string_view expected : {"one", "last", ""}) {
        EXPECT_EQ(filereadline(file.get(), line, sizeof line), std::ssize(expected));
        EXPECT_EQ(line, expected);
    }

    // %25 becomes a percent sign and the 41 behind it is not decoded again; a plus, %00 and broken
    // escapes stay.
    char escaped[] = "a%20b+%2541%00%zz%4";
    urldecode(escaped);
    EXPECT_STREQ(escaped, "a b+%41%00%zz%4");
}

TEST(HostFiles, TellDrivesApart) {
    constexpr int64_t kSize = 1 << 20;
    const MountedDrive drive("/mnt/usb", kSize);
    // Shares its first letters with the mount but lies outside it, so the root's entry must
    // answer.
    put_file("/mnt/usb2/file", "");
    put_file("/etc/mtab", "/dev/sda1 /mnt/usb vfat rw 0 0\nrootfs / ext3 rw 0 0\n");
    EXPECT_EQ(write_permission("/mnt/usb/"), HOST_WRITABLE_FAT);
    EXPECT_EQ(write_permission("/mnt/usb2"), HOST_WRITABLE);

    int64_t free_bytes = 0;
    EXPECT_EQ(get_partition_free_space("/mnt/usb", &free_bytes), 0);
    EXPECT_EQ(free_bytes, kSize);

    drive.make_read_only();
    EXPECT_EQ(write_permission("/mnt/usb"), HOST_NOT_WRITABLE);
}

TEST(HostDevice, ComparesVersionsWithTheDriversFile) {
    put_file("/etc/quorin/fw_version", "02-10-261201-01-VXA-100-000\n");
    EXPECT_THAT(file_text(paths::kFirmwareVersion), testing::StartsWith("02-10"));
    // Below 2.9, so the first row could not pass if this file were the one compared.
    put_file("/tmp/version", "1");
    // Fields compare as numbers: 02 equals 2 and 10 is above 9, which text order would deny.
    for (const auto& [minimum, satisfied] : {std::pair{"2.9", true},
                                             {"02-10-261201", true},
                                             {"02-10-261202", false},
                                             {"10", false},
                                             {"", false}}) {
        put_file("/tmp/minimum", minimum);
        EXPECT_EQ(ezr_version_check("/tmp/minimum", "/tmp/version") == 0, satisfied) << minimum;
    }
    EXPECT_EQ(ezr_version_check(nullptr, nullptr), 0);
}

TEST(HostDevice, DeciphersWholeBlocksWithTwoKeys) {
    const uint8_t key[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF,
                           0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01};
    // The 16 bytes of key are two keys; eight bytes of text make a block, and the ninth comes
    // through unchanged.
    uint8_t text[] = {0x02, 0xDC, 0x4D, 0x36, 0xB5, 0xDA, 0xC9, 0x4A, '!'};
    des3_decrypt_block(text, sizeof text, key);
    EXPECT_EQ(std::string(std::begin(text), std::end(text)), "firmware!");
}

}  // namespace
}  // namespace vexa
