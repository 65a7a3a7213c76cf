// What a page may cost the box. However a page is made, the host and the library stay within the box's memory
// at their peak, the page is shown from its start, and its first link can still be followed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/limits.h"
#include "scenarios/pages.h"

// Only a build with a sanitizer has it. A sanitizer's allocator and shadow, like an emulator, take several
// times what the box has, so the peak is held to the box's memory only without either.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace vexa {
namespace {

constexpr char kFirstLink[] = "<a href=next.html>first</a>";
constexpr Rect kFirstLine = Rect::at({0, 0}, {1280, 54});  // the link, focused, and nothing below it

// The steps end on the next page, so the peak takes in the whole of the hostile one. A step's shell is a
// child of the host, or of the emulator that runs it.
constexpr char kFollowAndMeasure[] =
    "key enter\nsh grep VmHWM /proc/$PPID/status; echo program: $(readlink /proc/$PPID/exe)\n";

struct HostilePage {
    const char* name;
    std::string (*content)();
};

const HostilePage kHostilePages[] = {
    {"unclosed.html", [] { return kFirstLink + repeated("<b>", 250'000); }},
    {"blocks.html", [] { return kFirstLink + repeated("<div>x</div>", 80'000); }},
    {"appending.html",
     [] {
         // Without the tag the document has no `body`.
         return "<body>" + std::string(kFirstLink) +
                "<script>for (var i = 0; i < 1000000; i++) "
                "document.body.appendChild(document.createElement('div'));</script>";
     }},
    {"long.html",
     [] {
         const std::string paragraph = "<p>" + repeated("word ", 40) + "</p>\n";
         return kFirstLink + repeated(paragraph, static_cast<int>((kLongestDocument - sizeof kFirstLink) /
                                                                  paragraph.size()));
     }},
};

// Twelve pictures of 4096 x 4096 pixels, drawn at 64 x 64.
std::string small_posters() {
    return kFirstLink + std::string("<br>") +
           repeated("<img width=64 height=64 src=file:///vexa/source/tests/pages/poster-4096.png>", 12);
}

size_t peak_bytes(const Playthrough& played) {
    const std::vector<std::string> lines = played.lines_after("VmHWM:");
    size_t kibibytes = 0;
    if (lines.size() != 1 || std::sscanf(lines.front().c_str(), "%zu", &kibibytes) != 1) return SIZE_MAX;
    return kibibytes * kKibibyte;
}

class HostilePages : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        serve("next.html", "next");
        play(serve("expected.html", kFirstLink), "shot expected");
    }

    // Shows the page and follows its first link.
    static void expect_shown_within_the_box(const std::string& name, const std::string& content) {
        SCOPED_TRACE(name);
        std::filesystem::remove(kHistory);  // else the browser starts where the last run ended
        const Playthrough played = play(serve(name, content), "shot " + name + "\n" + kFollowAndMeasure);
        EXPECT_THAT(pages_of(played), ElementsAre(name, "next.html"));
        EXPECT_FALSE(differ_within(shot(name), shot("expected"), kFirstLine)) << "not shown from its start";
        const size_t peak = peak_bytes(played);
        std::printf("peak of %s: %.1f MiB\n", name.c_str(), static_cast<double>(peak) / kMebibyte);
        const bool emulated = std::ranges::any_of(
            played.lines_after("program: "), [](const std::string& path) { return contains(path, "qemu"); });
        if (!__sanitizer_get_current_allocated_bytes && !emulated) {
            EXPECT_LT(peak, kBoxMemory);
        }
    }
};

TEST_F(HostilePages, AreShownAndLeftWithinTheBoxMemory) {
    for (const HostilePage& page : kHostilePages) expect_shown_within_the_box(page.name, page.content());
}

TEST_F(HostilePages, ShowLargePicturesSmallWithinTheBoxMemory) {
    expect_shown_within_the_box("posters.html", small_posters());
}

}  // namespace
}  // namespace vexa
