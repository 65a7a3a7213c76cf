#include "browser/navigation.h"

#include <utility>

#include "base/heap.h"
#include "base/paths.h"
#include "base/text.h"
#include "browser/focus.h"
#include "browser/history.h"
#include "fetch/cache.h"
#include "graphics/text.h"
#include "layout/css_matcher.h"
#include "page/upcalls.h"
#include "runtime/timers.h"
#include "script/page_script.h"
#include "services/launch.h"
#include "services/menu.h"

namespace vexa {
namespace {

bool is_flash(std::string_view url) {
    return after(url, ".swf") == "" || after(url, ".wkf") == "";
}

std::string_view document_of(std::string_view url) {
    url = before(url, "#");
    if (url.ends_with('/')) url.remove_suffix(1);
    return url;
}

bool is_jump_within(const PageRecord& page, std::string_view url) {
    return contains(url, "#") && equals_ignoring_case(document_of(page.url), document_of(url));
}

// The context menu's rows act on the page below it, which decides whether they may. A stranger's page is not
// even loaded again, which a command that it follows on focus would do for ever.
void follow_command(PageRecord& page, std::string_view name) {
    PageRecord& target = page.internal && page.parent ? *page.parent : page;
    if (target.trusted) run_command(target, name);
}

void release_images(PageRecord& page) {
    if (page.background) {
        page.previous_background = page.load_flags.no_cache ? CacheHold() : std::move(page.background->entry);
    }
    page.background = nullptr;
    page.image_of_holder.clear();
    page.images.clear();
}

void release_document(PageRecord& page) {
    page.source.reset();
    page.trusted = false;
    page.base_url.clear();
    page.title.clear();
    page.forward.reset();
    page.media_lists = {};
    page.loaded_scripts.clear();
    page.timers_refused = false;
    page.handlers_refused = false;
    javascript_cleanup(page);
}

// A jump within the document, or a command, loads nothing: it cannot lead round in a circle.
bool loads_a_document(const PageRecord& page, const Forward& forward) {
    switch (forward.way) {
        case Forward::Way::Load: return is_document_url(*forward.url) && !is_jump_within(page, *forward.url);
        case Forward::Way::History: return forward.steps != 0 || forward.url;
        default: return true;
    }
}

}  // namespace

bool is_document_url(std::string_view url) {
    return !url.starts_with(paths::kCommandScheme) && !is_flash(url);
}

void run_command(PageRecord& page, std::string_view name) {
    menu_process(page, name);
    backup_history(page, SaveView::Always);
    page.focus_pixmap = {};
    page.focused = nullptr;
    page.request(PageState::Load);
}

void vexa_new_page(PageRecord& page, std::string url, LoadFlags flags) {
    if (std::string_view name = url; consume(name, paths::kCommandScheme)) {
        follow_command(page, name);
    } else if (is_flash(url)) {
        launch_swf(url);
    } else if (is_jump_within(page, url)) {
        page.url = std::move(url);
        page.request(PageState::RelayoutToTarget);
    } else {
        load_document(page, std::move(url), flags);
    }
}

void load_document(PageRecord& page, std::string url, LoadFlags flags) {
    // The document shown asks, and passes on no more trust than it has.
    page.sent_by_stranger = !page.trusted;
    page.url = std::move(url);
    page.load_flags = flags;
    page.forward.reset();
    page.state = PageState::Load;
}

void open_for_viewer(PageRecord& page, std::string url) {
    vexa_new_page(page, std::move(url));
    page.sent_by_stranger = false;
}

void send_page_on(PageRecord& page, Forward forward) {
    if (vexa_page->viewers_turn || !loads_a_document(page, forward)) {
        make_move(page, forward);
        return;
    }
    if (forward.way == Forward::Way::Replace || forward.way == Forward::Way::History) record_if_parsed(page);
    // A page that waits in a circle moves no sooner for asking again, as a timer of its own would.
    if (page.forward && page.forward->held_up) {
        forward.due = page.forward->due;
        forward.held_up = true;
    } else {
        forward.immediate = true;
    }
    page.forward = std::move(forward);
}

std::optional<std::string> destination(const PageRecord& page, const Forward& forward) {
    switch (forward.way) {
        case Forward::Way::Reload: return page.url;
        case Forward::Way::History: return history_url(page, forward.steps, forward.url);
        default: return forward.url;
    }
}

void make_move(PageRecord& page, const Forward& forward) {
    switch (forward.way) {
        case Forward::Way::Load: vexa_new_page(page, *forward.url); break;
        case Forward::Way::Reload: page.request(PageState::Load); break;
        case Forward::Way::Replace: backforward_history(page, 0, forward.url); break;
        case Forward::Way::History: backforward_history(page, forward.steps, forward.url); break;
    }
}

void vexa_free_page(BrowserRecord& browser, PageRecord& page) {
    BrowserContext& context = *browser.context;
    for (PageRecord& frame : page.frames) vexa_free_page(browser, frame);
    page.frames.clear();

    if (page.layout.atoms) backup_history(page, SaveView::IfLeaving);
    unfocusatom(browser, page);
    vexa_flush_timer(&page);
    release_layout(page);
    release_styles(page);
    release_images(page);
    release_document(page);

    cache_cleanup(page, context.cache);
    context.key_timer.phase = KeyTimer::kIdle;
    text_forget_glyphs();
    give_back_free_memory();
}

}  // namespace vexa
