#include "browser/run_loop.h"

#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>

#include "base/clock.h"
#include "base/limits.h"
#include "browser/command_fifos.h"
#include "browser/context.h"
#include "browser/editors.h"
#include "browser/history.h"
#include "browser/key_handlers.h"
#include "browser/navigation.h"
#include "fetch/cache.h"
#include "fetch/documents.h"
#include "fetch/image_queue.h"
#include "graphics/text.h"
#include "layout/layout_pass.h"
#include "layout/marquee_scroller.h"
#include "page/upcalls.h"
#include "parser/html_parser.h"
#include "runtime/events.h"
#include "widgets/osd.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

// Handlers can ask for another layout every time. After so many the page is shown and events are taken.
constexpr int kLayoutsInARow = 8;

// Tells the host that the box has come up.
constexpr unsigned kFirstShowAlarmSeconds = 1;

// Moves on only if nothing asked the browser to stop while it was waiting in the last state.
bool advance(BrowserRecord& browser, BrowserState next) {
    if (browser.state != BROWSER_STOP) vexa_set_state(browser, next);
    return browser.state == next;
}

bool wants_layout(const PageRecord& page) {
    return asks_for_layout(page.state);
}

void release_for_load(BrowserRecord& browser, PageRecord& page) {
    BrowserContext& context = *browser.context;
    context.current_page = &page;
    if (&page == &context.top_page) context.top_load = {};
    vexa_free_page(browser, page);
    advance(browser, BROWSER_LOAD);
}

void parse_current_page(BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    DOM_parsing(browser, page);

    // Going back to a page that at once sends the viewer on would be a trap.
    const bool passes_on = page.state == PageState::Load || (page.forward && page.forward->immediate);
    if (!passes_on) update_history(page);
}

// A move of the page's own that leads at once back to where its chain has been, or on and on, waits like a
// timed refresh, and so does each move of the chain after it. The chain goes on only from the page that its
// last move led to. The page that waits is no trap, and BACK from it goes to the page before the chain.
bool holds_up_circle(PageRecord& page, const std::string& target) {
    ForwardChain& chain = page.chain;
    const bool waits = chain.holds_up(page.url, target);
    if (!chain.stands_at(page.url)) chain = {.pages = {page.url}};
    if (!waits) {
        chain.pages.push_back(target);
        return false;
    }
    chain.slowed = true;
    page.forward->immediate = false;
    page.forward->held_up = true;
    page.forward->due = vexa_jiffies() + kCirclePauseSeconds;
    record_waiting_page(page);
    return true;
}

// Once the page has waited, the chain goes on from where the move leads.
void lead_on(ForwardChain& chain, const std::string& target) {
    if (chain.pages.size() < kImmediateForwardsInARow) {
        chain.pages.push_back(target);
    } else {
        chain.pages.back() = target;
    }
}

void follow_forward(const BrowserContext& context, PageRecord& page) {
    if (!page.forward || context.current_page->internal || is_leaving(page.state)) return;
    if (page.chain.ended && page.chain.stands_at(page.url)) {
        page.forward.reset();
        return;
    }
    if (!page.forward->immediate && vexa_jiffies() < page.forward->due) return;

    const std::optional<std::string> target = destination(page, *page.forward);
    if (!target) {
        page.forward.reset();
        return;
    }
    if (page.forward->immediate && holds_up_circle(page, *target)) return;
    if (page.forward->held_up) lead_on(page.chain, *target);
    make_move(page, *std::exchange(page.forward, std::nullopt));
}

void lay_out_and_show(BrowserRecord& browser, PageRecord& page) {
    browser.context->current_page = &page;
    hide_busy_ring();
    for (int pass = 0; pass < kLayoutsInARow && wants_layout(page); ++pass) {
        cache_cleanup(page, browser.context->cache);
        const FontLock lock;
        const Object choosing = open_drop_down(page);
        renderpage(browser, page);
        reopen_drop_down(browser, page, choosing);
        // A link followed on the way has set the flags of the next load.
        if (page.state != PageState::Load) page.load_flags.no_cache = false;
    }
    // Links that are followed on focus can lead round in a circle, and no key would ever find the page idle.
    if (page.state == PageState::RelayoutToTarget) page.state = PageState::Relayout;
    ShowPage(browser);
    if (std::exchange(browser.first_show, 0) != 0) alarm(kFirstShowAlarmSeconds);
}

// Does the first thing that the page or one of its frames needs.
Progress run_page(BrowserRecord& browser, PageRecord& page) {
    BrowserContext& context = *browser.context;
    vexa_load_update(browser, page);
    follow_forward(context, page);

    if (page.state == PageState::Load) {
        release_for_load(browser, page);
        read_from_fifo(browser, UrlLines::Discard);
    } else if (page.state == PageState::StopBrowser) {
        vexa_set_state(browser, BROWSER_STOP);
    } else if (wants_layout(page)) {
        lay_out_and_show(browser, page);
    } else if (page.state == PageState::Idle) {
        if (&page == context.current_page && scroll_marquee(context, page)) ShowPage(browser);
        const auto idle = [&](PageRecord& frame) { return run_page(browser, frame) == Progress::Idle; };
        if (std::ranges::all_of(page.frames, idle)) return Progress::Idle;
    }
    return Progress::Busy;
}

// A line of the URL FIFO asks for the page as it asks, even for the one that is shown.
void send_top_page(PageRecord& top_page, std::string url) {
    if (url != top_page.url) top_page.load_flags = {};
    top_page.url = std::move(url);
    top_page.sent_by_stranger = false;
    top_page.state = PageState::Load;
}

void load_from_fifo(BrowserRecord& browser, std::string url) {
    PageRecord& page = browser.context->top_page;
    page.chain = {};  // what other processes ask for is none of the page's own doing
    backforward_history(page, 0);
    send_top_page(page, std::move(url));
    release_for_load(browser, page);
}

Progress run_pass(BrowserRecord& browser) {
    PageRecord& top_page = browser.context->top_page;
    if (run_page(browser, top_page) == Progress::Busy) return Progress::Busy;
    if (auto url = read_from_fifo(browser, UrlLines::Follow)) load_from_fifo(browser, std::move(*url));

    const bool idle = browser.state == BROWSER_RUN && top_page.state == PageState::Idle;
    return idle ? Progress::Idle : Progress::Busy;
}

}  // namespace

Progress do_pending_work(BrowserRecord& browser) {
    if (browser.state == BROWSER_START) {
        vexa_set_state(browser, BROWSER_LOAD);
        return Progress::Busy;
    }
    if (browser.state == BROWSER_LOAD) {
        vexa_open_doc(browser, *browser.context->current_page);
        // The top page is released for its new document in the run pass.
        advance(browser, browser.context->top_load.left ? BROWSER_RUN : BROWSER_PARSE);
    }
    if (browser.state == BROWSER_PARSE) {
        parse_current_page(browser);
        advance(browser, BROWSER_RUN);
    }
    return browser.state == BROWSER_RUN ? run_pass(browser) : Progress::Busy;
}

bool leave_during_wait(BrowserRecord& browser, RemoteKey key) {
    BrowserContext& context = *browser.context;
    if (!leave_for_fixed_page(browser, key)) {
        auto url = read_url_fifo(browser);
        if (!url) return false;
        send_top_page(context.top_page, std::move(*url));
    }
    context.top_load.left = true;
    return true;
}

void run_vexa_browser(BrowserRecord& browser, AppRecord& app) {
    if (browser.state == BROWSER_STOP || !browser.context) {
        vexa_stop(browser);
        vexa_set_state(app, APP_QUIT);
        return;
    }
    try {
        const Progress progress = do_pending_work(browser);
        if (browser.state == BROWSER_LOAD) show_busy_ring();
        const bool idle = progress == Progress::Idle;
        handle_event(app, browser,
                     idle ? await_key(browser, kTickTimeout) : get_event(browser, kPollTimeout));
    } catch (const std::bad_alloc&) {
        // The key or the step is given up; the next step goes on with what exists.
    }
}

}  // namespace vexa
