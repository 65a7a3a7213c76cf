// One short life of the whole browser, in which nothing ever waits: whenever the browser, or a dialog, asks
// for a key it gets the next, and when there are none left the host asks it to stop. Most outside programs
// are not found, so every fetch fails at once.
#pragma once

#include <functional>
#include <string_view>

namespace vexa {

struct Visit {
    std::string_view markup;  // of the first page, which has the sample pages and their pictures beside it
    std::string_view style_sheet;  // also beside it, as fuzzed.css
    std::string_view keys;         // one a byte; see kKeyLetters
    bool hd = false;
    std::function<void()> before_each_key;
};

void pay_visit(const Visit& visit);

}  // namespace vexa
