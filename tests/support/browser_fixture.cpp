/*
 * Drives the browser one take_step at a time on the test's own thread. show, open and press hand
 * it work and then call settle, which steps until nothing is left to do, while queue only posts
 * keys and parse calls the parser without taking a step. The functions after them read the top
 * page's layout, script and pixels, and so show the state that the last step left.
 */
#include "support/browser_fixture.h"

#include <unistd.h>

#include <chrono>

#include "base/clock.h"
#include "browser/lifecycle.h"
#include "browser/navigation.h"
#include "fetch/documents.h"
#include "page/upcalls.h"
#include "parser/html_parser.h"
#include "runtime/events.h"
#include "script/page_script.h"
#include "support/host.h"

namespace vexa {
namespace {

constexpr std::chrono::seconds kPatience{30};

// A file of its own each time, so that every page gets its own history entry.
std::string save_page(std::string_view html) {
    static int count = 0;
    const std::string path = "/tmp/page" + std::to_string(++count) + ".html";
    put_file(path, html.empty() ? " " : html);
    return "file://" + path;
}

bool is_at_rest() {
    return vexa_browser->state == BROWSER_RUN && vexa_page->top_page.state == PageState::Idle;
}

}  // namespace

void BrowserTest::SetUp() {
    // Written before start_up, so that the browser finds a single entry, a page with an empty
    // body, when it starts.
    put_file(kHistory, save_page("<body>") + '\n');
    ASSERT_TRUE(start_up());
    vexa_browser->first_show = 0;  // or an alarm would go off in the middle of the test
    // Cleared on both sides of settle: first of what starting has left, then of what loading the
    // empty page adds, so that the test begins with no history.
    page().history = {};
    settle();
    page().history = {};
}

void BrowserTest::TearDown() {
    shut_down();
    unlink(kHistory);
}

void BrowserTest::show(std::string_view html) {
    open(save_page(html));
}

// As the viewer, or another program through the FIFO, asks for it: whatever page was shown before.
void BrowserTest::open(const std::string& url) {
    open_for_viewer(page(), url);
    settle();
}

void BrowserTest::settle() {
    const auto deadline = Clock::now() + kPatience;
    for (bool settled = false; !settled;) {
        // A failed ASSERT returns from settle alone. A caller such as press goes on with its next
        // key, though the test has failed.
        ASSERT_LT(Clock::now(), deadline) << "the browser does not come to rest";
        const bool was_at_rest = is_at_rest();
        if (was_at_rest) wake_event_source();  // spares the test the idle wait
        if (!take_step()) return;
        // A look at the state alone is not enough, since a key still in the buffer also finds the
        // browser at rest before it is taken. The step must begin and end at rest and have drawn a
        // timeout instead of an event.
        settled = was_at_rest && is_at_rest() && browser().event.type == GR_EVENT_TIMEOUT;
    }
}

void BrowserTest::press(std::initializer_list<RemoteKey> keys) {
    for (const RemoteKey key : keys) {
        post_key(key);
        settle();
    }
}

void BrowserTest::queue(std::initializer_list<RemoteKey> keys) {
    for (const RemoteKey key : keys) post_key(key);
}

void BrowserTest::parse(std::string_view html) {
    page().url = save_page(html);
    page().state = PageState::Load;
    // These three calls follow one another with no step between them, so the test sees the page
    // just as DOM_parsing leaves it.
    vexa_free_page(browser(), page());
    vexa_open_doc(browser(), page());
    DOM_parsing(browser(), page());
}

std::string BrowserTest::evaluate(std::string_view expression) {
    const Object global = seGlobalObject(*page().script);
    // Without this, a script that throws would return the value of an earlier call. For "1 + 1"
    // the script run is "evaluated = String(1 + 1);" and the result "2".
    seDelete(global, "evaluated");
    javascript_run(page(), "evaluated = String(" + std::string(expression) + ");");
    return seGetStringEx(global, "evaluated").value_or("<failed>");
}

std::vector<Atom*> BrowserTest::atoms() {
    // The pointers are those of the page's own list, and the vector owns none of them.
    std::vector<Atom*> all;
    for (Atom* atom = page().layout.atoms; atom; atom = atom->next) all.push_back(atom);
    return all;
}

std::vector<Atom*> BrowserTest::atoms(AtomKind kind) {
    std::vector<Atom*> found = atoms();
    std::erase_if(found, [&](const Atom* atom) { return atom->kind != kind; });
    return found;
}

Atom* BrowserTest::text_atom(std::string_view text) {
    for (Atom* atom : atoms()) {
        if (atom->is_text() && atom->text().text == text) return atom;
    }
    return nullptr;
}

std::string BrowserTest::shown_text() {
    std::string joined;
    for (const Atom* atom : atoms()) {
        // Atoms "One" and "Two" give "One|Two". The bar depends on the text so far, so empty atoms
        // at the start add no bar.
        if (atom->is_text()) joined.append(joined.empty() ? "" : "|").append(atom->text().text);
    }
    return joined;
}

Colour BrowserTest::pixel(Point on_back_buffer) {
    // Copies the whole back buffer for one pixel. A test that looks at many does better to call
    // host::copy_of once.
    return host::copy_of(*browser().back_buffer).at(on_back_buffer.x, on_back_buffer.y);
}

}  // namespace vexa
