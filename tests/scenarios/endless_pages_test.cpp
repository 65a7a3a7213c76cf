// Pages that ask for more than the box can give: they are shown with what fits.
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

}  // namespace
}  // namespace vexa
