// The browser fixture, with what the tests of the shell keep asking about.
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "browser/lifecycle.h"
#include "page/upcalls.h"
#include "support/browser_fixture.h"
#include "support/host.h"
#include "support/overlays.h"

namespace vexa {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ShellTest : public BrowserTest {
protected:
    using enum RemoteKey;

    // Saves the markup under a name that other pages in /tmp can link to, and returns its URL.
    static std::string save(const std::string& name, std::string_view html) {
        put_file("/tmp/" + name, html);
        return "file:///tmp/" + name;
    }

    // As a page from the internet.
    static void show_foreign(std::string_view html) {
        put_file("/run/foreign.html", html);
        put_stand_in("/bin/wget", "cp /run/foreign.html /tmp/0");
        open("http://h/foreign.html");
    }

    // Each character as the key of a keyboard.
    static void type(std::string_view text) {
        for (const char character : text) press({key_for(character)});
    }

    // Without waiting for it: the next tick finds it over.
    static void let_key_timer_run_out() {
        context().key_timer.ends = Clock::now();
        settle();
    }

    static void send(const char* fifo, std::string_view lines) {
        ASSERT_TRUE(write_to_fifo(fifo, lines));
        settle();
    }

    static void send(const Descriptor& fifo, std::string_view lines) {
        ASSERT_TRUE(write_to_fifo(fifo, lines));
        settle();
    }

    static void command(std::string_view lines) { send(paths::kCommandFifo, lines); }

    // Stops the browser and starts it again with the settings and files as they now are.
    static void restart() {
        shut_down();
        ASSERT_TRUE(start_up());
        browser().first_show = 0;
        settle();
    }

    // The focused link's URL, or the focused control's name.
    static std::string focus() {
        const Atom* atom = context().current_page->focused;
        if (!atom) return "";
        return atom->is_control() ? atom->control().name.value_or("") : atom->link->href;
    }

    static host::Picture back_buffer() { return host::copy_of(*browser().back_buffer); }
};

}  // namespace vexa
