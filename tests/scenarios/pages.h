// What the scenarios' pages and steps are made of, and ways to look at their shots.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/limits.h"
#include "base/text.h"
#include "base/units.h"
#include "page/browser_context.h"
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

inline std::string in_encoding(std::string_view charset, std::string_view content) {
    return R"(<meta http-equiv="Content-Type" content="text/html; charset=)" + std::string(charset) + "\">" +
           "<body bgcolor=#ffffff>" + std::string(content);
}

// The wait for another tap lasts so long after a press; these pauses end well within it, or well after it.
constexpr std::chrono::milliseconds kWithinKeyWait = KeyTimer::kWait * 6 / 10;
constexpr std::chrono::milliseconds kPastKeyWait = KeyTimer::kWait * 3 / 2;

inline std::string pause(std::chrono::milliseconds time) {
    return format("sleep %d\n", static_cast<int>(time.count()));
}

inline std::string pause_for_key_timer() {
    return pause(kPastKeyWait);
}

// Makes every layout of the page one of many: a timer that changes the document every 20 ms has it laid out
// again each time.
inline std::string with_fast_timer(std::string_view html) {
    return "<script>n = 0; setInterval('document.title = n++', 20)</script>" + std::string(html);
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

// A step that has another process send the browser to the URL.
inline std::string url_line(const std::string& url) {
    return "sh echo '" + url + "' >/tmp/vexa_bc\n";
}

inline std::string refresh_to(std::string_view target) {
    return R"(<meta http-equiv="refresh" content=")" + std::string(target) + R"(">)";
}

// Longer than a circle of the page's own moves waits between two loads.
inline const std::string kLongerThanAPause =
    pause(std::chrono::seconds{kCirclePauseSeconds} + std::chrono::milliseconds{500});

// The test's web server under a name that is not the box's own.
inline std::string as_stranger(const std::string& url) {
    return replace_all(url, "127.0.0.1", "vexa");
}

// For tests whose runs each start at their own URL, and not where the history of the last run left off.
class FreshStartTest : public ScenarioTest {
protected:
    static Playthrough play_anew(const std::string& url, std::string_view steps) {
        std::filesystem::remove(kHistory);
        return play(url, steps);
    }
};

// What a step `sh grep VmHWM /proc/$PPID/status` found to be the host's peak.
inline size_t peak_bytes(const Playthrough& played) {
    const std::vector<std::string> lines = played.lines_after("VmHWM:");
    size_t kibibytes = 0;
    if (lines.size() != 1 || std::sscanf(lines.front().c_str(), "%zu", &kibibytes) != 1) return SIZE_MAX;
    return kibibytes * kKibibyte;
}

// The loaded URLs without the web server's part.
inline std::vector<std::string> pages_of(const Playthrough& played) {
    std::vector<std::string> pages = played.loads();
    for (std::string& page : pages) page = replace_all(page, kServer, "");
    return pages;
}

}  // namespace vexa
