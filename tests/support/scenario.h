// The whole product, driven as a viewer drives it: vexa-host and libvexa.so in a process of their own, in the
// test's box, with the real web server and wget. For the programs in tests/scenarios.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/host.h"

namespace vexa {

struct Playthrough {
    int status = 0;
    std::string output;  // standard output and error, of the browser and of the `sh` steps

    // What follows `prefix` on each line that begins with it.
    std::vector<std::string> lines_after(std::string_view prefix) const;

    // The URLs of the documents that the browser loaded, in order.
    std::vector<std::string> loads() const;
};

// Each test starts with the web server running, and with no history and no cache. Within a test they last
// from one run to the next. Settings (set_setting) and files are shared with the browser.
class ScenarioTest : public testing::Test {
protected:
    void SetUp() override;

    // Put a file or a shell CGI on the web server and return its URL.
    static std::string serve(const std::string& name, std::string_view content);
    static std::string serve_cgi(const std::string& name, std::string_view script);

    // Runs the browser from `url`, or else the start page, through the steps that `./run --help` describes.
    // `play` fails the test unless all went well.
    static Playthrough play(const std::string& url, std::string_view steps);
    static Playthrough try_to_play(const std::string& url, std::string_view steps);

    // The folder of a memory group in which `play` runs the browser, with all that it starts; none if empty.
    static inline std::string memory_group;

    // What `shot NAME` saved in this test. Under ctest it stays in build/PRESET/screenshots/SUITE.TEST.
    static host::Picture shot(const std::string& name);
};

}  // namespace vexa
