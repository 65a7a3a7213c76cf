// The keys that move the focus or the view.
#include "browser/key_handlers.h"
#include "browser/scrolling.h"
#include "graphics/text.h"

namespace vexa {
namespace {

using Scroll = bool (*)(BrowserRecord&, PageRecord&, ScrollStep);

KeyResult move_focus(BrowserRecord& browser, FocusMove move) {
    return shown_if(gotonextlink(browser, *browser.context->current_page, move));
}

KeyResult move_or_scroll(BrowserRecord& browser, FocusMove move, Scroll scroll) {
    const FontLock lock;
    PageRecord& page = *browser.context->current_page;
    return shown_if(gotonextlink(browser, page, move) || scroll(browser, page, ScrollStep::Small));
}

KeyResult turn_page(BrowserRecord& browser, Scroll scroll) {
    return shown_if(scroll(browser, *browser.context->current_page, ScrollStep::Large));
}

}  // namespace

KeyResult bk_up(BrowserRecord& browser) {
    return move_or_scroll(browser, FocusMove::Up, scrollup);
}

KeyResult bk_down(BrowserRecord& browser) {
    return move_or_scroll(browser, FocusMove::Down, scrolldown);
}

KeyResult bk_left(BrowserRecord& browser) {
    return move_or_scroll(browser, FocusMove::Left, scrollleft);
}

KeyResult bk_right(BrowserRecord& browser) {
    return move_or_scroll(browser, FocusMove::Right, scrollright);
}

KeyResult bk_pageup(BrowserRecord& browser) {
    return turn_page(browser, scrollup);
}

KeyResult bk_pagedown(BrowserRecord& browser) {
    return turn_page(browser, scrolldown);
}

KeyResult bk_tab(BrowserRecord& browser) {
    return move_focus(browser, FocusMove::Next);
}

KeyResult bk_tab_s(BrowserRecord& browser) {
    return move_focus(browser, FocusMove::Previous);
}

KeyResult bk_rev(BrowserRecord& browser) {
    return move_focus(browser, FocusMove::OlderFip);
}

KeyResult bk_fwd(BrowserRecord& browser) {
    return move_focus(browser, FocusMove::NewerFip);
}

}  // namespace vexa
