// gotonextlink: choosing the next focus, telling the page's handlers, and bringing it into view.

#include <algorithm>
#include <utility>
#include <vector>

#include "browser/focus.h"
#include "browser/focus_search.h"
#include "browser/links.h"
#include "page/node.h"
#include "page/upcalls.h"
#include "script/page_script.h"

namespace vexa {
namespace {

// What a page names itself may be hidden: an empty link that is followed on focus is how it binds an arrow
// key.
Atom* if_usable(Atom* atom) {
    if (!atom) return nullptr;
    return (atom->is_control() ? !atom->control().disabled : atom->link != nullptr) ? atom : nullptr;
}

Atom* named_target(const Atom& focus, FocusMove move) {
    const FocusHints* hints = focus.hints();
    if (!hints) return nullptr;
    const FipEntry* fip = focus.link ? focus.link->fip : nullptr;
    switch (move) {
        case FocusMove::Up: return box_of(hints->up);
        case FocusMove::Down: return box_of(hints->down);
        case FocusMove::Left: return box_of(hints->left);
        case FocusMove::Right: return box_of(hints->right);
        case FocusMove::OlderFip: return fip && fip->older ? fip->older->atom : nullptr;
        case FocusMove::NewerFip: return fip && fip->newer ? fip->newer->atom : nullptr;
        default: return nullptr;
    }
}

Atom* opening_focus(PageRecord& page) {
    execBrowserEventHandler(page, page.layout.onload_element, Attr::OnLoad);
    if (page.focused) return page.focused;
    const HistoryEntry* entry = page.history.current();
    return entry && entry->url == page.url ? search_saved_focus(page, *entry) : nullptr;
}

Atom* choose_target(PageRecord& page, FocusMove move, FocusOptions options) {
    if (Atom* opening = options.first_layout ? opening_focus(page) : nullptr) return opening;
    if (move == FocusMove::Stay) return page.focused;
    if (Atom* first = options.prefer_first_focus ? if_usable(box_of(page.layout.first_focus)) : nullptr) {
        page.focused = nullptr;
        return first;
    }
    if (page.focused) {
        const bool after_scroll = move == FocusMove::FromTop || move == FocusMove::FromBottom;
        if (after_scroll && page.shows(page.focused->box())) return page.focused;
        if (Atom* named = if_usable(named_target(*page.focused, move))) {
            return named->belongs_with(*page.focused) ? nullptr : named;
        }
    }
    return search_focus(page, move);
}

// The handlers see `next` as the focus, and may move it on. Returns where they leave it.
Atom* tell_handlers(PageRecord& page, const Atom* previous, Atom* next) {
    Atom* const painted = std::exchange(page.focused, next);
    if (previous) execBrowserEventHandler(page, previous->element, Attr::OnBlur);
    if (page.focused) execBrowserEventHandler(page, page.focused->element, Attr::OnFocus);
    return std::exchange(page.focused, painted);
}

// Merely passing over a link of a stranger's page must not flash the box or format its disk.
bool follows_on_focus(const PageRecord& page, const Atom& atom) {
    if (!atom.link || !atom.link->follows_on_focus) return false;
    return page.trusted || !commands_the_box(*atom.link);
}

// Takes the focus through the handlers and redirects on its way to `next`, and returns where it comes to
// rest. Nothing comes back if a link on the way has sent the page elsewhere.
std::optional<Atom*> travel(BrowserRecord& browser, PageRecord& page, Atom* next) {
    std::vector<const Atom*> passed;
    for (const Atom* previous = page.focused;;) {
        if (next != previous) {
            next = tell_handlers(page, previous, next);
            if (!next) return next;
            if (follows_on_focus(page, *next)) {
                sendlink(browser, page, *next);
                if (starts_afresh(page.state)) return std::nullopt;
            }
        }
        Atom* redirect = next->link ? if_usable(box_of(next->link->focus_redirect)) : nullptr;
        if (!redirect || redirect->belongs_with(*next) || std::ranges::count(passed, redirect) > 0) {
            return next;
        }
        passed.push_back(redirect);
        previous = std::exchange(next, redirect);
    }
}

// Of a focus that is larger than the view, the top left corner shows.
Point scroll_showing_focus(const PageRecord& page) {
    const Rect& focus = page.focus_rect;
    const int least_x = focus.right + 2 * page.origin.x - page.view.width;
    const int least_y =
        focus.bottom + page.margins.bottom + 2 * page.origin.y - page.view.height - page.margins.top;
    return {std::min(std::max(page.scroll.x, least_x), focus.left),
            std::min(std::max(page.scroll.y, least_y), focus.top)};
}

}  // namespace

bool gotonextlink(BrowserRecord& browser, PageRecord& page, FocusMove move, FocusOptions options) {
    Atom* const target = choose_target(page, move, options);
    if (!target) return false;
    const auto focus = travel(browser, page, target);
    if (!focus) return true;
    focusatom(browser, page, *focus);

    const Point scroll = options.keep_view ? page.scroll : scroll_showing_focus(page);
    if (scroll != page.scroll) {
        page.scroll = scroll;
        draw_frame(browser, page);
        page.focused = nullptr;
        focusatom(browser, page, *focus);
    }
    return true;
}

}  // namespace vexa
