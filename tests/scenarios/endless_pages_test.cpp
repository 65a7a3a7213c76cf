// Pages that ask for more than the box can give: they are shown with what fits.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <thread>

#include "base/limits.h"
#include "base/ram_disk.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

using EndlessPages = ScenarioTest;

// Each chain is two levels deep, so only a bound over the whole page would lose the last of them.
TEST_F(EndlessPages, EveryShallowWriteChainIsWritten) {
    constexpr int kChains = 600;
    std::string chains;
    std::string plain;
    for (int number = 0; number < kChains; ++number) {
        const std::string text = format("%d ", number % 10);
        chains += "<script>document.write('<script>document.write(\"" + text + "\")</scr' + 'ipt>')</script>";
        plain += text;
    }
    play(serve("plain.html", dark_page(plain)), "shot expected");
    play(serve("chains.html", dark_page(chains)), "shot written");
    EXPECT_TRUE(shot("written") == shot("expected"));
}

// What the fetches leave in /tmp, which is memory on the device.
constexpr char kDocumentSize[] = "sh echo document=$(stat -c %s /tmp/0)\n";
constexpr char kPictureSizes[] = "sh echo picture=$(cat /tmp/.cache/[0-9]* | wc -c)\n";

TEST_F(EndlessPages, EndlessFetchesStopAtTheirLimitAndThePageIsShown) {
    // White space, so that the page shows the same however much of it arrives.
    serve_cgi("endless.cgi",
              "printf 'Content-Type: text/html\\n\\n<body bgcolor=#0000ff>start'; exec yes ' '");
    serve_cgi("picture.cgi", "printf 'Content-Type: image/png\\n\\n'; cat " +
                                 source_file("tests/pages/quarters.png") + "; exec yes");
    serve("expected.html", "<body bgcolor=#0000ff>start");
    serve("pictures.html", "<body bgcolor=#0000ff><img src=picture.cgi width=96 height=96>");
    serve("quarters.html",
          "<body bgcolor=#0000ff><img src=file:///vexa/source/tests/pages/quarters.png "
          "width=96 height=96>");
    play(serve("start.html", "<a href=expected.html>a</a> <a href=quarters.html>b</a>"),
         "key enter\nshot document\nkey back right enter\nshot picture");

    std::filesystem::remove(kHistory);
    const Playthrough played =
        play(serve("first.html", "<a href=endless.cgi>a</a> <a href=pictures.html>b</a>"),
             "key enter\nshot endless\n" + std::string(kDocumentSize) + kNoWgetIsLeft +
                 "key back right enter\nshot fetched\n" + kPictureSizes + kNoWgetIsLeft);
    EXPECT_TRUE(shot("endless") == shot("document"));
    EXPECT_TRUE(shot("fetched") == shot("picture"));
    EXPECT_THAT(played.lines_after("document="), ElementsAre(std::to_string(kLongestDocument)));
    EXPECT_THAT(played.lines_after("picture="), ElementsAre(std::to_string(kLongestPicture)));
}

// The most that the pictures in the cache folder took of the RAM disk together, from its start until it is
// asked.
class CacheWatch {
public:
    size_t most() {
        watcher_.request_stop();
        watcher_.join();
        return most_;
    }

private:
    static size_t pictures_bytes() {
        size_t bytes = 0;
        std::error_code error;
        for (const auto& item : std::filesystem::directory_iterator("/tmp/.cache", error)) {
            const std::string name = item.path().filename();
            const uintmax_t size = item.file_size(error);  // a file may go meanwhile
            if (!error && std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
                bytes += ram_disk_cost(size);
            }
        }
        return bytes;
    }

    size_t most_ = 0;
    std::jthread watcher_{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) most_ = std::max(most_, pictures_bytes());
    }};
};

std::string pictures_page(std::string_view links, const std::string& source, int count) {
    std::string html = "<body bgcolor=#808080>" + std::string(links) + "<br>";
    for (int number = 0; number < count; ++number) {
        html += "<img width=64 height=64 src=" + replace_all(source, "N", std::to_string(number)) + "> ";
    }
    return html;
}

constexpr Colour kRed = 0xFFFF0000;
constexpr int kRedOfAPicture = 32 * 32;  // its top left quarter

TEST_F(EndlessPages, ManyLargePicturesTakeNoMoreThanTheirShareOfTmp) {
    constexpr size_t kLarge = kLongestPicture * 3 / 4;
    const auto holds = static_cast<int>(kFetchedPictures / ram_disk_cost(kLarge));
    std::string large = file_text(source_file("tests/pages/quarters.png"));
    large.resize(kLarge, ' ');
    serve("large.png", large);
    serve("small.png", file_text(source_file("tests/pages/quarters.png")));
    serve("one.html", "one");
    play(serve("local.html", pictures_page("", "file:///vexa/source/tests/pages/quarters.png", 40)),
         "shot expected");

    // Their share of /tmp holds a few of them, and the page after them fetches as if they had not been.
    std::filesystem::remove(kHistory);
    serve("small.html", pictures_page("", "small.png?N", 40));
    CacheWatch watch;
    const Playthrough played =
        play(serve("large.html",
                   pictures_page("<a href=one.html>one</a> <a href=small.html>small</a>", "large.png?N", 60)),
             "shot large\nkey right enter\nshot small\n" + std::string(kNoWgetIsLeft));
    EXPECT_LE(watch.most(), kFetchedPictures);
    EXPECT_THAT(pages_of(played), ElementsAre("large.html", "small.html"));
    const int shown = pixels_in(shot("large"), kRed) / kRedOfAPicture;
    EXPECT_GE(shown, holds - 1);
    EXPECT_LE(shown, holds);
    EXPECT_TRUE(shot("small") == shot("expected"));
}

}  // namespace
}  // namespace vexa
