// What the scenarios' pages and steps are made of, and ways to look at their shots.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/text.h"
#include "support/samples.h"
#include "support/scenario.h"

namespace vexa {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr Colour kNavy = 0xFF102040;

// Where notices such as a typed number appear.
constexpr Rect kNoticeArea = Rect::at({120, 70}, {600, 40});

// A step that fails if a `wget` stays. One that has been killed may take a moment to go.
constexpr char kNoWgetIsLeft[] = "sh timeout 20 sh -c 'while pidof wget; do sleep 0.05; done'\n";

inline std::string dark_page(std::string_view content) {
    return R"(<body bgcolor="#102040" text="#ffffff" link="#aaccff">)" + std::string(content);
}

// Steps that outlast the wait for another tap. Each takes at least one tick, however slow the machine is.
inline std::string pause_for_key_timer() {
    constexpr int kMoreThanItsTicks = 22;
    return repeated("sleep 1\n", kMoreThanItsTicks);
}

inline Colour middle(const host::Picture& picture) {
    return picture.at(picture.width / 2, picture.height / 2);
}

inline int pixels_in(const host::Picture& picture, Colour colour) {
    return static_cast<int>(std::ranges::count(picture.pixels, colour));
}

inline bool differ_within(const host::Picture& a, const host::Picture& b, Rect area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (a.at(x, y) != b.at(x, y)) return true;
        }
    }
    return false;
}

// The loaded URLs without the web server's part.
inline std::vector<std::string> pages_of(const Playthrough& played) {
    std::vector<std::string> pages = played.loads();
    for (std::string& page : pages) page = replace_all(page, kServer, "");
    return pages;
}

}  // namespace vexa
