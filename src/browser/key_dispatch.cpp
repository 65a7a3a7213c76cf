#include "browser/key_dispatch.h"

#include "browser/control_keys.h"
#include "browser/key_handlers.h"
#include "browser/shortcuts.h"
#include "layout/painter.h"
#include "runtime/events.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

struct Binding {
    RemoteKey key;
    KeyResult (*handler)(BrowserRecord& browser);
};

constexpr Binding kBindings[] = {
    {RemoteKey::Up, bk_up},
    {RemoteKey::Down, bk_down},
    {RemoteKey::Left, bk_left},
    {RemoteKey::Right, bk_right},
    {RemoteKey::PageUp, bk_pageup},
    {RemoteKey::PageDown, bk_pagedown},
    {RemoteKey::Tab, bk_tab},
    {RemoteKey::Space, bk_tab_s},
    {RemoteKey::Rewind, bk_rev},
    {RemoteKey::Forward, bk_fwd},
    {RemoteKey::Enter, bk_enter},
    {RemoteKey::Play, bk_play},
    {RemoteKey::PlayPause, bk_play},
    {RemoteKey::Back, bk_backpage},
    {RemoteKey::KeyboardBack, bk_backpage},
    {RemoteKey::Previous, bk_backpage},
    {RemoteKey::Next, bk_nextpage},
    {RemoteKey::Repeat, bk_refresh},
    {RemoteKey::Escape, bk_stop},
    {RemoteKey::Home, bk_home},
    {RemoteKey::Setup, bk_setup},
    {RemoteKey::Blue, bk_blue},
    {RemoteKey::User, bk_user},
    {RemoteKey::SecondUser, bk_user},
    {RemoteKey::Quit, bk_quit},
    {RemoteKey::Clear, bk_backspace},
    {RemoteKey::FileOptions, bk_fileopt},
    {RemoteKey::Url, bk_url},
    {RemoteKey::Info, bk_info},
    {RemoteKey::InputMode, bk_caplock},
    {RemoteKey::Zoom, bk_zoom},
    {RemoteKey::Time, bk_time},
    {RemoteKey::Memory, bk_memory},
    {RemoteKey::Eject, bk_eject},
    {RemoteKey::TvMode, bk_tvmode},
};

KeyResult dispatch(BrowserRecord& browser, PageRecord& page, RemoteKey key) {
    if (key == RemoteKey::None) return KeyResult::Show;

    // A control gets what multi-tap makes of the key; everyone else the key itself.
    const RemoteKey typed = as_typed(bk_phone(*browser.context, &page, key));
    if (const auto result = activeatomtick(browser, page, typed)) return *result;
    if (const auto result = tvidtick(browser, page, key)) return *result;
    for (const Binding& binding : kBindings) {
        if (binding.key == key) return binding.handler(browser);
    }
    return KeyResult::Quiet;
}

// A typed number is followed; a character loses its mark.
void end_wait(BrowserRecord& browser, PageRecord& page) {
    browser.context->key_timer.phase = KeyTimer::kIdle;
    if (page.layout.tvids.typed) {
        tvidtick(browser, page, RemoteKey::None);
    } else if (page.focused_control()) {
        data2screen(*page.focused, page, *browser.context);
        ShowPage(browser);
    }
}

bool has_open_list(const PageRecord& page) {
    const Control* control = page.focused_control();
    return control && control->open;
}

// A load that the viewer asked for begins no chain of the page's own moves.
void forget_chains(BrowserContext& context) {
    for (PageRecord* page : {context.current_page, &context.top_page}) {
        if (page->state == PageState::Load) page->chain = {};
    }
}

void browser_key_event(BrowserRecord& browser) {
    BrowserContext& context = *browser.context;
    PageRecord& page = *context.current_page;
    const Turn turn(context, true);
    const RemoteKey key = key_customise(context, page, key_of(browser.event));
    if (page.state != PageState::Idle) return;
    // A wait that had run out when the key was pressed ends before it, even if no tick has told yet.
    if (context.key_timer.has_run_out()) end_wait(browser, page);
    if (page.state != PageState::Idle) return;

    // A key that nobody wants still closes a list, or ends the wait of a character.
    const bool changes_control = has_open_list(page) || context.key_timer.phase != KeyTimer::kIdle;
    const KeyResult result = dispatch(browser, page, key);
    context.key_timer.settle();
    forget_chains(context);
    if (result == KeyResult::Show || changes_control) ShowPage(browser);
}

// A number that the viewer typed is followed once the wait for another press ends.
void browser_timeout_event(AppRecord& /*app*/, BrowserRecord& browser) {
    PageRecord& page = *browser.context->current_page;
    if (page.state != PageState::Idle || !browser.context->key_timer.has_run_out_in_quiet()) return;
    const Turn turn(*browser.context, true);
    end_wait(browser, page);
    forget_chains(*browser.context);
}

void browser_expose_event(BrowserRecord& browser) {
    ShowPage(browser);
}

void browser_close_event(BrowserRecord& browser) {
    vexa_set_state(browser, BROWSER_STOP);
}

}  // namespace

void init_browser_event_handler() {
    set_event_handler({.key_down = browser_key_event,
                       .child_exit = browser_expose_event,
                       .close_request = browser_close_event,
                       .timeout = browser_timeout_event});
}

}  // namespace vexa
