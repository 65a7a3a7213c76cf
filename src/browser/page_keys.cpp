// The keys that lead to another page, the URL entry or the context menu.
#include <algorithm>

#include "base/paths.h"
#include "browser/history.h"
#include "browser/key_handlers.h"
#include "browser/navigation.h"
#include "browser/url_frame.h"
#include "services/launch.h"
#include "services/menu.h"

namespace vexa {
namespace {

constexpr char kPreferencesPage[] = "file:///opt/zeruvavu/default/preferences.htm";
constexpr char kApplicationCentre[] = "file:///opt/qor/local/appcenter/index.wkf";
constexpr char kRichInterface[] = "/opt/qor/local/rich_ui/source/index.wkf";

// The box's pages that a key opens in place of the top page.
struct FixedPage {
    RemoteKey key;
    const char* url;
};

constexpr FixedPage kFixedPages[] = {
    {RemoteKey::Home, paths::kStartPageUrl},
    {RemoteKey::Setup, kPreferencesPage},
    {RemoteKey::Blue, kApplicationCentre},
};

const FixedPage* fixed_page_of(RemoteKey key) {
    const auto found = std::ranges::find(kFixedPages, key, &FixedPage::key);
    return found == std::ranges::end(kFixedPages) ? nullptr : found;
}

KeyResult open_on_top(BrowserRecord& browser, RemoteKey key) {
    PageRecord& top_page = browser.context->top_page;
    if (top_page.state == PageState::Idle) open_for_viewer(top_page, fixed_page_of(key)->url);
    return KeyResult::Show;
}

KeyResult switch_to(BrowserRecord& browser, PageRecord& page) {
    browser.context->current_page = &page;
    draw_frame(browser, page);
    gotonextlink(browser, page, FocusMove::FromTop, {.keep_view = true});
    return KeyResult::Show;
}

// The page that the URL entry or the context menu lies over, or else the current one.
PageRecord& page_below(const BrowserContext& context) {
    return context.current_page->internal ? *context.current_page->parent : *context.current_page;
}

KeyResult open_frame(BrowserRecord& browser, PageRecord& frame) {
    PageRecord& below = page_below(*browser.context);
    if (&below != browser.context->current_page) switch_to(browser, below);
    frame.parent = &below;
    frame.focused = nullptr;
    return switch_to(browser, frame);
}

}  // namespace

KeyResult bk_backpage(BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    return shown_if(backforward_history(page, -steps_back(page)));
}

KeyResult bk_nextpage(BrowserRecord& browser) {
    return shown_if(backforward_history(*browser.context->current_page, 1));
}

KeyResult bk_refresh(BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    if (page.internal) return KeyResult::Show;
    backforward_history(page, 0);
    page.forward.reset();
    page.load_flags.no_cache = true;
    page.state = PageState::Load;
    return KeyResult::Show;
}

// Only for a circle: the box's own pages that refresh themselves in time keep doing so. A circle that a timer
// drives would only start again.
KeyResult bk_stop(BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    if (page.forward && page.forward->held_up) {
        page.forward.reset();
        page.chain.ended = true;
    }
    return KeyResult::Quiet;
}

KeyResult bk_home(BrowserRecord& browser) {
    return open_on_top(browser, RemoteKey::Home);
}

KeyResult bk_setup(BrowserRecord& browser) {
    return open_on_top(browser, RemoteKey::Setup);
}

KeyResult bk_blue(BrowserRecord& browser) {
    return open_on_top(browser, RemoteKey::Blue);
}

bool leave_for_fixed_page(BrowserRecord& browser, RemoteKey key) {
    const FixedPage* fixed = fixed_page_of(key);
    if (!fixed) return false;
    open_for_viewer(browser.context->top_page, fixed->url);
    return is_document_url(fixed->url);
}

KeyResult bk_user(BrowserRecord& /*browser*/) {
    launch_swf(kRichInterface);
    return KeyResult::Show;
}

KeyResult bk_quit(BrowserRecord& browser) {
    PageRecord& top_page = browser.context->top_page;
    top_page.state = PageState::StopBrowser;
    top_page.forward.reset();
    return KeyResult::Show;
}

KeyResult bk_fileopt(BrowserRecord& browser) {
    BrowserContext& context = *browser.context;
    PageRecord& menu = context.menu_frame;
    if (context.current_page == &menu) return switch_to(browser, *menu.parent);

    create_menu_frame(browser, page_below(context));
    return menu.layout.atoms ? open_frame(browser, menu) : KeyResult::Quiet;
}

KeyResult bk_url(BrowserRecord& browser) {
    PageRecord& frame = browser.context->url_frame;
    fold_url_frame(frame);
    return browser.context->current_page == &frame ? switch_to(browser, *frame.parent)
                                                   : open_frame(browser, frame);
}

}  // namespace vexa
