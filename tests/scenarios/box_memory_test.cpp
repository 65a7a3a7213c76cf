// What the whole box holds: the host with the library, what the browser keeps in /tmp, which is memory on the
// device, and the programs that it runs. A long session of heavy pages stays within the box's total, held to
// it as the device's kernel would hold it, and nothing is killed.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/limits.h"
#include "base/paths.h"
#include "scenarios/pages.h"
#include "support/jpeg_writer.h"

// Only a build with a sanitizer has it.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace vexa {
namespace {

// A sanitizer's allocator and shadow take several times what the box has, and so does the emulator in which
// the device's build runs here.
#if defined(__mips__)
constexpr bool kEmulated = true;
#else
constexpr bool kEmulated = false;
#endif

constexpr char kMemoryGroups[] = "/sys/fs/cgroup/memory";
constexpr int kLoads = 132;
constexpr int kBacks = 3;
constexpr int kPictures = 60;

// A group of its own, held to `limit` with swap or without, for as long as the object lasts.
class MemoryGroup {
public:
    explicit MemoryGroup(size_t limit)
        // Other boxes may be making theirs beside it, with the same process numbers.
        : path_(format("%s/box-session-%u", kMemoryGroups, std::random_device{}())) {
        std::error_code error;
        if (!std::filesystem::create_directory(path_, error)) return;
        made_ = put("memory.limit_in_bytes", limit) &&
                (!std::filesystem::exists(path_ + "/memory.memsw.limit_in_bytes") ||
                 put("memory.memsw.limit_in_bytes", limit));
    }
    MemoryGroup(const MemoryGroup&) = delete;
    MemoryGroup& operator=(const MemoryGroup&) = delete;
    ~MemoryGroup() {
        // The last of the browser's children may take a moment to go.
        eventually([&] { return rmdir(path_.c_str()) == 0 || errno == ENOENT; });
    }

    bool made() const { return made_; }
    const std::string& path() const { return path_; }
    size_t read(const char* name) const {
        size_t value = 0;
        std::ifstream(path_ + "/" + name) >> value;
        return value;
    }
    // Of the processes in the group, however they were started.
    size_t killed() const {
        const std::string control = file_text(path_ + "/memory.oom_control");
        const auto count = after(control, "oom_kill ");
        return count ? std::stoul(std::string(*count)) : 0;
    }

private:
    bool put(const char* name, size_t value) const {
        std::ofstream file(path_ + "/" + name);
        file << value;
        file.close();
        return file.good() && read(name) >= value - value / 100;
    }

    std::string path_;
    bool made_ = false;
};

std::string noisy_jpeg(Size size, unsigned seed) {
    std::minstd_rand random(seed);
    std::uniform_int_distribution<int> shade(0, 255);
    return jpeg_of(size, {}, [&](int, std::span<JSAMPLE> samples) {
        for (JSAMPLE& sample : samples) sample = static_cast<JSAMPLE>(shade(random));
    });
}

std::string pictures(const std::string& prefix) {
    std::string html;
    for (int number = 0; number < kPictures; ++number) {
        html += format("<img width=100 height=75 src=%s%d.jpg>", prefix.c_str(), number);
    }
    return html;
}

struct HeavyPage {
    const char* name;
    std::string (*content)();
};

const std::string kDrive = std::string(paths::kDrives) + "/USB_DRIVE_1/Heavy/";

// Each of the kinds that take most: tables, long text, pictures fetched and read, nesting, nodes that scripts
// make and text that they write, and a photo.
const HeavyPage kHeavyPages[] = {
    {"table.html",
     [] {
         std::string rows;
         for (int row = 0; row < 99; ++row) rows += "<tr>" + repeated(format("<td>cell text %d", row), 60);
         return "<table>" + rows + "</table>";
     }},
    {"text.html", [] { return repeated("<p>" + repeated("word ", 40) + "</p>\n", 20'000); }},
    {"fetched.cgi", nullptr},
    {"files.html", [] { return pictures("file://" + kDrive); }},
    {"nested.html", [] { return repeated("<div><b>", 20'000) + "deep"; }},
    {"nodes.html",
     [] {
         return std::string(
             "<body><script>for (var i = 0; i < 100000; i++) "
             "document.body.appendChild(document.createTextNode('node ' + i));</script>");
     }},
    {"written.html",
     [] {
         return std::string(
             "<script>for (var i = 0; i < 20000; i++) document.write('<p>written ' + i);</script>");
     }},
    {"photo.html", [] { return "<img width=1280 height=720 src=file://" + kDrive + "photo.jpg>"; }},
};

class WholeBox : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        for (int number = 0; number < kPictures; ++number) {
            const std::string picture = noisy_jpeg({640, 480}, static_cast<unsigned>(number));
            put_file(format("/tmp/heavy/%d.jpg", number), picture);
            put_file(kDrive + format("%d.jpg", number), picture);
        }
        put_file(kDrive + "photo.jpg", noisy_jpeg({4000, 3000}, kPictures));
        const size_t count = std::size(kHeavyPages);
        for (size_t at = 0; at < count; ++at) {
            const std::string link = format("<a href=%s>next</a><br>", kHeavyPages[(at + 1) % count].name);
            if (kHeavyPages[at].content) {
                serve(kHeavyPages[at].name, link + kHeavyPages[at].content());
            } else {
                serve_fetched_pictures(kHeavyPages[at].name, link);
            }
        }
    }

    // Pictures under new names at each visit, which the cache keeps, and which come slowly enough that as
    // many fetches run at once as may.
    static void serve_fetched_pictures(const std::string& name, const std::string& link) {
        serve_cgi("heavy/picture.cgi",
                  "sleep 0.3; printf 'Content-Type: image/jpeg\\n\\n'; "
                  "cat /tmp/heavy/${QUERY_STRING%%-*}.jpg");
        serve_cgi(name,
                  format("printf 'Content-Type: text/html\\n\\n%s'; visit=$(date +%%s%%N); "
                         "for n in $(seq 0 %d); do "
                         "printf '<img width=100 height=75 src=heavy/picture.cgi?%%s-%%s>' $n $visit; done",
                         link.c_str(), kPictures - 1));
    }
};

TEST_F(WholeBox, HoldsToItsTotalThroughASessionOfHeavyPages) {
    if (__sanitizer_get_current_allocated_bytes || kEmulated) GTEST_SKIP() << "a sanitizer or an emulator";
    const MemoryGroup group(kBoxTotal);
    if (!group.made()) GTEST_SKIP() << "no memory group can be made under " << kMemoryGroups;
    memory_group = group.path();

    const std::string steps = repeated("key enter\n", kLoads - 1) + repeated("key back\n", kBacks);
    const Playthrough played = play(kServer + kHeavyPages[0].name, steps);
    memory_group.clear();

    EXPECT_EQ(pages_of(played).size(), static_cast<size_t>(kLoads + kBacks));
    EXPECT_EQ(group.killed(), 0U);
    std::printf("the box's peak: %.1f MiB, of %.1f\n",
                static_cast<double>(group.read("memory.max_usage_in_bytes")) / kMebibyte,
                static_cast<double>(kBoxTotal) / kMebibyte);
}

}  // namespace
}  // namespace vexa
