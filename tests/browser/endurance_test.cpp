// The box runs for months, so nothing may add up from page to page or from layout to layout.
#include <malloc.h>
#include <unistd.h>

#include <filesystem>

#include "base/text.h"
#include "support/browser_fixture.h"
#include "support/host.h"

// A sanitizer brings its own allocator.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace vexa {
namespace {

namespace fs = std::filesystem;
using enum RemoteKey;

constexpr int kRepeats = 1000;
constexpr int kWarmUp = 100;  // fills the history and the caches
constexpr int kLoadsPerFetch = 20;

// A sanitizer counts exactly, so a pointer's worth lost in each round shows. The C library also counts the
// freed blocks that the picture thread keeps at hand, which come to a few kilobytes.
const ptrdiff_t kSlackBytes = __sanitizer_get_current_allocated_bytes ? 2000 : 12'000;

constexpr char kFolder[] = "/opt/zeruvavu/default/endurance/";
constexpr char kFolderUrl[] = "http://127.0.0.1:8883/endurance/";

constexpr std::string_view kBusyPage = R"html(<link rel=stylesheet type=text/css href=styles.css>
<body background=tile.png onload="setTimeout('++ticks', 1000000)">
<script>
ticks = 0; ring = {}; ring.self = ring; setInterval('++ticks', 1000000);
document.write('<p id=written>Written</p>');
function change() {
    var p = document.getElementById('written');
    p.replaceChild(document.createTextNode('Changed'), p.firstChild);
}
</script>
<form><input name=a onblur=change()><select onfocus=change()><option>a<option>b</select>
<textarea>Some text</textarea><input type=image src=quarters.png></form>
<table border=1><tr><td rowspan=2 background=tile.png><a href=#a tvid=1 fip onfocus=change()>Link</a>
<td><img src=quarters.png onfocussrc=tile.png usemap=#m><img src=missing.png></table>
<map name=m><area href=#a coords=0,0,9,9></map>
<style>div {position: absolute; top: 400px}</style><div><marquee>Moving <img src=tile.png></marquee></div>)html";

// The C library counts the blocks in a thread's cache as in use. A full cache always counts the same.
void fill_allocator_cache() {
    constexpr size_t kLargestCached = 1032;
    for (size_t size = 1; size <= kLargestCached; size += alignof(size_t)) {
        void* volatile blocks[16];
        for (auto& block : blocks) block = std::malloc(size);
        for (auto& block : blocks) std::free(block);
    }
}

ptrdiff_t bytes_in_use() {
    if (__sanitizer_get_current_allocated_bytes) {
        return static_cast<ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
    }
    fill_allocator_cache();
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<ptrdiff_t>(heap.uordblks + heap.hblkhd);
}

ptrdiff_t entries_in(const char* folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

// Those that have ended but were never reaped count too.
ptrdiff_t child_count() {
    return std::ranges::count_if(fs::directory_iterator("/proc"), [](const fs::path& process) {
        const std::string status =
            is_digit(process.filename().c_str()[0]) ? file_text(process / "status") : "";
        return contains(status, format("\nPPid:\t%d\n", getpid()));
    });
}

struct Holdings {
    ptrdiff_t descriptors = entries_in("/proc/self/fd");
    ptrdiff_t threads = entries_in("/proc/self/task");
    ptrdiff_t children = child_count();
    ptrdiff_t cached_files = entries_in("/tmp/.cache");
    ptrdiff_t bytes = bytes_in_use();
};

class Endurance : public BrowserTest {
protected:
    static void SetUpTestSuite() {
        fs::copy(source_file("tests/pages"), kFolder);
        put_file(std::string(kFolder) + "busy.html", kBusyPage);
        start_web_server();
    }

    static void expect_flat(void (*work)(int round)) {
        for (int round = 0; round < kWarmUp; ++round) work(round);
        const Holdings before;
        for (int round = 0; round < kRepeats && !HasFailure(); ++round) work(round);
        const Holdings after;

        EXPECT_EQ(after.descriptors, before.descriptors);
        EXPECT_EQ(after.threads, before.threads);
        EXPECT_EQ(after.children, before.children);
        EXPECT_EQ(after.cached_files, before.cached_files);
        EXPECT_LE(after.bytes - before.bytes, kSlackBytes);
        RecordProperty("bytes_gained", static_cast<int>(after.bytes - before.bytes));
    }
};

TEST_F(Endurance, PageLoadsLeaveNothingBehind) {
    expect_flat([](int round) {
        constexpr const char* kPages[] = {"busy", "controls", "marquees", "missing", "pictures"};
        const bool fetched = round % kLoadsPerFetch == 0;
        const std::string folder = fetched ? kFolderUrl : std::string("file://") + kFolder;
        const std::string_view name = kPages[round % std::size(kPages)];
        open(folder + name.data() + ".html");
        if (name != "busy") return;

        if (fetched) press({Repeat});  // fetches its pictures again
        press({key_for('2'), Tab});
        ASSERT_NE(text_atom("Changed"), nullptr) << shown_text();
    });
}

TEST_F(Endurance, LayoutsLeaveNothingBehind) {
    open(std::string(kFolderUrl) + "busy.html");
    press({key_for('2'), Tab});
    expect_flat([](int /*round*/) {
        evaluate("change()");
        page().request(PageState::Relayout);
        settle();
        ASSERT_NE(text_atom("Changed"), nullptr);
    });
}

}  // namespace
}  // namespace vexa
