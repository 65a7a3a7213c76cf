// The whole library, started as vexa_spawn starts it but stepped by the test's own thread, so that a test can
// look at any record between two steps.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/keys.h"
#include "page/browser_context.h"

namespace vexa {

// Starts in English and HD on an empty page, with no history.
class BrowserTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static BrowserRecord& browser() { return *vexa_browser; }
    static BrowserContext& context() { return *vexa_page; }
    static PageRecord& page() { return vexa_page->top_page; }

    // Saves the markup as a local file in /tmp and loads it.
    static void show(std::string_view html);
    static void open(const std::string& url);

    // Steps the browser until it waits for a key on a finished page, or has stopped.
    static void settle();

    // Settles after each key.
    static void press(std::initializer_list<RemoteKey> keys);

    // Has the keys wait in the event buffer, for a dialog that the next call will open.
    static void queue(std::initializer_list<RemoteKey> keys);

    // Releases the page and parses the markup without laying it out.
    static void parse(std::string_view html);

    // The value of a script expression on the top page, as text.
    static std::string evaluate(std::string_view expression);

    static std::vector<Atom*> atoms();
    static std::vector<Atom*> atoms(AtomKind kind);
    static Atom* text_atom(std::string_view text);  // the first that shows exactly this
    static std::string shown_text();                // of all text atoms, joined by '|'

    static Control& control(size_t index = 0) { return page().layout.controls.at(index)->control(); }
    static Colour pixel(Point on_back_buffer);
};

}  // namespace vexa
