// The targets that need the whole browser.
#include <string>

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "fuzz/targets.h"
#include "fuzz/visit.h"

namespace vexa {
namespace {

constexpr std::string_view kKeysMark = "<!--keys ";
constexpr std::string_view kHdMark = "<!--hd-->";
constexpr std::string_view kUsualKeys = "DRE2.UE";
constexpr size_t kMaxKeys = 60;

// Something for every kind of selector to find and every property to change.
constexpr std::string_view kStyledPage = R"(<link rel=stylesheet type=text/css href=fuzzed.css>
<body id=a><div id=b class="a b"><p class=a lang=en-gb>One <b title="a b">two</b><i>three</i>
<div class=b><a id=c href=text.html>link <img class=a src=tile.png></a><hr></div></div>
<table class=a border=1><col class=b><tr id=d><td class=a>a<th><table><tr><td class=b>b</table></table>
<ul class=b><li>a<li class=a><input type=text class=a></ul><marquee class=a><span id=e>moving</span></marquee>)";

constexpr std::string_view kSteeredPage =
    "<a href=text.html>a</a> <input> <select><option>a<option>b</select>";

}  // namespace

// Markup, which may name the keys to press in a comment: <!--keys DDE-->.
void fuzz_page(std::string_view input) {
    const std::string_view keys = before(after(input, kKeysMark).value_or(kUsualKeys), "-->");
    pay_visit({.markup = input, .keys = keys.substr(0, kMaxKeys), .hd = contains(input, kHdMark)});
}

void fuzz_style_sheet(std::string_view input) {
    pay_visit({.markup = kStyledPage, .style_sheet = input});
}

// Writes, divided by '~'. Each goes to both FIFOs just before a key or a tick.
void fuzz_fifo(std::string_view input) {
    constexpr std::string_view kKeys = ".E.D.E.W.E..";
    std::optional<std::string_view> rest = input;
    const auto write_next = [&] {
        if (!rest) return;
        for (const char* fifo : {paths::kUrlFifo, paths::kCommandFifo}) {
            write_to_fifo(fifo, before(*rest, "~"));
        }
        rest = after(*rest, "~");
    };
    pay_visit({.markup = kSteeredPage, .keys = kKeys, .before_each_key = write_next});
}

}  // namespace vexa
