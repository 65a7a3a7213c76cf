// What a day of pages leaves on the RAM disk that /tmp is on the device. However many pictures the pages
// have had, the browser's files there stay within their share of it, in bytes and in files.
#include "base/ram_disk.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "base/limits.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

namespace fs = std::filesystem;

constexpr char kWebRoot[] = "/opt/zeruvavu/default/";

// A red GIF of one pixel, in 43 bytes: a file of the cache much smaller than the page it takes.
constexpr unsigned char kTinyGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B,
};

constexpr int kPicturesOfAPage = 250;

std::string tiny_pictures_page(const std::string& source) {
    std::string html = "<body bgcolor=#808080>";
    for (int number = 0; number < kPicturesOfAPage; ++number) {
        html += "<img width=8 height=8 src=" + replace_all(source, "N", std::to_string(number)) + ">";
    }
    return html;
}

// What the browser's files take of /tmp, as the kernel counts it: whole blocks, and every name.
constexpr char kMeasureTmp[] = "sh echo tmp: $(du -skx /tmp | cut -f1) $(find /tmp -xdev | wc -l)\n";

struct RamDiskUse {
    size_t bytes = 0;
    size_t files = 0;
};

std::vector<RamDiskUse> uses_of(const Playthrough& played) {
    std::vector<RamDiskUse> uses;
    for (const std::string& line : played.lines_after("tmp: ")) {
        RamDiskUse use;
        if (std::sscanf(line.c_str(), "%zu %zu", &use.bytes, &use.files) != 2) continue;
        use.bytes *= kKibibyte;
        uses.push_back(use);
    }
    return uses;
}

using RamDisk = FreshStartTest;

// Each page has pictures that no page before it had, far more of them in all than the cache keeps.
TEST_F(RamDisk, PagesOfManyTinyPicturesKeepTheBrowsersFilesWithinTheirShare) {
    constexpr int kPages = 12;
    const std::string tiny(std::begin(kTinyGif), std::end(kTinyGif));
    serve("tiny.gif", tiny);
    play_anew(serve("expected.html", tiny_pictures_page(std::string("file://") + kWebRoot + "tiny.gif")),
              "shot expected");

    std::string steps;
    for (int page = 0; page < kPages; ++page) {
        const std::string source = format("tiny.gif?%d-N", page);
        steps += url_line(serve(format("page%d.html", page), tiny_pictures_page(source))) + "sleep 300\n" +
                 kMeasureTmp;
    }
    const Playthrough played = play_anew(serve("start.html", "start"), steps + "shot last\n");
    EXPECT_EQ(pages_of(played).size(), static_cast<size_t>(kPages) + 1);
    EXPECT_TRUE(shot("last") == shot("expected")) << "not every picture of the last page is shown";

    const std::vector<RamDiskUse> uses = uses_of(played);
    ASSERT_EQ(uses.size(), static_cast<size_t>(kPages));
    for (const RamDiskUse& use : uses) {
        EXPECT_LE(use.bytes, kRamDiskShare);
        EXPECT_LE(use.files, kRamDiskFiles);
    }
    std::printf("at the end, /tmp holds %zu files in %zu KiB\n", uses.back().files,
                uses.back().bytes / kKibibyte);
}

// A rename changes the time at which a file last changed, and nothing else does to the cache's pictures. By
// the file that each is, the times that it was seen with, one after the other: two renames between two looks
// show as one change, and never as none.
using ChangesOfFiles = std::map<ino_t, std::vector<std::string>>;

void add_changes(ChangesOfFiles& changes, ino_t inode, const std::string& time) {
    std::vector<std::string>& earlier = changes[inode];
    if (earlier.empty() || earlier.back() != time) earlier.push_back(time);
}

void add_changes(ChangesOfFiles& changes, std::string_view listing) {
    std::istringstream lines{std::string(listing)};
    ino_t inode = 0;
    std::string time;
    while (lines >> inode >> time) add_changes(changes, inode, time);
}

constexpr char kListCache[] = "sh echo changes: $(cd /tmp/.cache && stat -c '%i %.9Z' [0-9]*)\n";

// An index left by a long day, with more pictures than a range of file numbers holds, and the next number
// near the end of its range: the trims that follow give each file a new name at most once.
TEST_F(RamDisk, ATrimRenamesEachFileAtMostOnce) {
    constexpr int kFiles = 36'000;
    constexpr int kFirstNumber = 10'000;
    fs::create_directories("/tmp/apps");
    fs::create_directories("/tmp/.cache");
    std::string index;
    ChangesOfFiles changes;
    for (int number = kFirstNumber; number < kFirstNumber + kFiles; ++number) {
        const std::string file = format("/tmp/.cache/%d", number);
        put_file(file, "1");
        index += format("\n#%spicture%d.gif\n%s\n1\n0", kServer.c_str(), number, file.c_str());
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        add_changes(
            changes, status.st_ino,
            format("%lld.%09ld", static_cast<long long>(status.st_ctim.tv_sec), status.st_ctim.tv_nsec));
    }
    put_file("/tmp/.cache/.cf", index);

    std::string steps = kListCache;
    for (int page = 0; page < 3; ++page) {
        steps += url_line(serve(format("page%d.html", page), format("<img src=new%d.gif>", page))) +
                 "sleep 300\n" + kListCache;
    }
    const Playthrough played = play_anew(serve("start.html", "start"), steps);
    const std::vector<std::string> listings = played.lines_after("changes: ");
    ASSERT_EQ(listings.size(), 4U);
    for (const std::string& listing : listings) add_changes(changes, listing);
    fs::remove_all("/tmp/apps");

    size_t renamed_again = 0;
    for (const auto& [inode, times] : changes) renamed_again += times.size() > 2 ? 1 : 0;
    EXPECT_EQ(renamed_again, 0U);
    const size_t left = split(listings.back(), ' ').size() / 2;
    EXPECT_LE(left * kSmallestRamDiskFile, kFetchedPictures);
}

}  // namespace
}  // namespace vexa
