// Pictures as the viewer sees them: decoded at the size they are shown, within their share of memory.
#include <filesystem>

#include "scenarios/pages.h"

namespace vexa {
namespace {

using Pictures = ScenarioTest;

// The sources go into the src attributes unquoted, so none may hold a space or a closing angle
// bracket.
std::string pictures_page(const std::vector<std::string>& sources) {
    std::string html = "<body bgcolor=#808080>";
    for (const std::string& source : sources) html += "<img src=" + source + " width=64 height=64> ";
    return html;
}

// What they cost the box is measured with the other hostile pages.
TEST_F(Pictures, HugeOnesShownSmallLookLikeSmallOnes) {
    constexpr int kCount = 12;
    serve("huge.png", file_text(source_file("tests/pages/huge-quarters.png")));
    serve("small.png", file_text(source_file("tests/pages/small-quarters.png")));
    play(serve("small.html", pictures_page(std::vector<std::string>(kCount, "small.png"))), "shot expected");

    // The first play's history goes before the second begins, so that both start without one.
    std::filesystem::remove(kHistory);
    std::vector<std::string> huge;
    // The queries, from ?0 to ?11, make twelve addresses out of one served file, so the huge
    // picture is asked for under a different address each time. The small one stands twelve times
    // under the same address.
    for (int number = 0; number < kCount; ++number) huge.push_back(format("huge.png?%d", number));
    play(serve("huge.html", pictures_page(huge)), "shot huge");
    EXPECT_TRUE(shot("huge") == shot("expected"));
}

// The pages are compared place by place: the first three bitmaps each stand where opaque.png does,
// and the fourth where alpha.png does, so the order of both lists must match.
TEST_F(Pictures, BitmapsOfEveryLayoutLookLikeTheSamePng) {
    const auto local = [](const char* name) {
        return "file:///vexa/source/tests/graphics/pictures/" + std::string(name);
    };
    play(serve("png.html", pictures_page({local("opaque.png"), local("opaque.png"), local("opaque.png"),
                                          local("alpha.png")})),
         "shot expected");
    std::filesystem::remove(kHistory);
    play(serve("bmp.html", pictures_page({local("topdown.bmp"), local("bitfields.bmp"), local("rgb565.bmp"),
                                          local("alpha.bmp")})),
         "shot bitmaps");
    EXPECT_TRUE(shot("bitmaps") == shot("expected"));
}

}  // namespace
}  // namespace vexa
