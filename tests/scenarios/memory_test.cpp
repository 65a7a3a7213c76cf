// What a page may cost the box. However a page is made, the host and the library stay within the box's memory
// at their peak, the page is shown from its start, and its first link can still be followed.
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/limits.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

constexpr char kFirstLink[] = "<a href=next.html>first</a>";
constexpr Rect kFirstLine = Rect::at({0, 0}, {1280, 54});  // the link, focused, and nothing below it

// The steps end on the next page, so the peak takes in the whole of the hostile one.
constexpr char kFollowAndMeasure[] = "key enter\nsh grep VmHWM /proc/$(pidof vexa-host)/status\n";

struct HostilePage {
    const char* name;
    std::string (*content)();
};

const HostilePage kHostilePages[] = {
    {"unclosed.html", [] { return kFirstLink + repeated("<b>", 250'000); }},
    {"blocks.html", [] { return kFirstLink + repeated("<div>x</div>", 80'000); }},
    {"appending.html",
     [] {
         return kFirstLink + std::string(
                                 "<script>for (var i = 0; i < 1000000; i++) "
                                 "document.body.appendChild(document.createElement('div'));</script>");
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

    // Shows the page and follows its first link; returns the peak of the host.
    static size_t show_and_measure(const std::string& name, const std::string& content) {
        SCOPED_TRACE(name);
        std::filesystem::remove(kHistory);  // else the browser starts where the last run ended
        const Playthrough played = play(serve(name, content), "shot " + name + "\n" + kFollowAndMeasure);
        EXPECT_THAT(pages_of(played), ElementsAre(name, "next.html"));
        EXPECT_FALSE(differ_within(shot(name), shot("expected"), kFirstLine)) << "not shown from its start";
        const size_t peak = peak_bytes(played);
        std::printf("peak of %s: %.1f MiB\n", name.c_str(), static_cast<double>(peak) / kMebibyte);
        return peak;
    }
};

TEST_F(HostilePages, AreShownAndLeftWithinTheBoxMemory) {
    for (const HostilePage& page : kHostilePages) {
        EXPECT_LT(show_and_measure(page.name, page.content()), kBoxMemory) << page.name;
    }
}

// Until pictures are decoded at the size at which they are drawn. Run it to measure them the same way.
TEST_F(HostilePages, DISABLED_ShowLargePicturesSmallWithinTheBoxMemory) {
    EXPECT_LT(show_and_measure("posters.html", small_posters()), kBoxMemory);
}

}  // namespace
}  // namespace vexa
