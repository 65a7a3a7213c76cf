// Pages that ask for more than the box can give: they are shown with what fits.
#include <filesystem>

#include "base/limits.h"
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

}  // namespace
}  // namespace vexa
