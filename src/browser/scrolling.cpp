#include "browser/scrolling.h"

#include <algorithm>

#include "page/upcalls.h"

namespace vexa {
namespace {

constexpr int kSmallStep = 20;

// A whole screen keeps one small step of the last in view.
int rows(const PageRecord& page, ScrollStep step) {
    return step == ScrollStep::Small ? kSmallStep : page.view.height - kSmallStep;
}

int columns(const PageRecord& page, ScrollStep step) {
    return step == ScrollStep::Small ? kSmallStep : page.view.width / 2;
}

bool scroll_back(BrowserRecord& browser, PageRecord& page, int& position, int distance) {
    if (position <= 0) return false;
    position = std::max(position - distance, 0);
    draw_frame(browser, page);
    gotonextlink(browser, page, FocusMove::FromBottom, {.keep_view = true});
    return true;
}

bool scroll_on(BrowserRecord& browser, PageRecord& page, int& position, int distance, int limit) {
    if (position >= limit) return false;
    position = std::min(position + distance, limit);
    draw_frame(browser, page);
    gotonextlink(browser, page, FocusMove::FromTop, {.keep_view = true});
    return true;
}

}  // namespace

bool scrollup(BrowserRecord& browser, PageRecord& page, ScrollStep step) {
    return scroll_back(browser, page, page.scroll.y, rows(page, step));
}

bool scrolldown(BrowserRecord& browser, PageRecord& page, ScrollStep step) {
    return scroll_on(browser, page, page.scroll.y, rows(page, step),
                     page.document_size.height - page.view.height);
}

bool scrollleft(BrowserRecord& browser, PageRecord& page, ScrollStep step) {
    return scroll_back(browser, page, page.scroll.x, columns(page, step));
}

bool scrollright(BrowserRecord& browser, PageRecord& page, ScrollStep step) {
    return scroll_on(browser, page, page.scroll.x, columns(page, step),
                     page.document_size.width - page.view.width);
}

}  // namespace vexa
