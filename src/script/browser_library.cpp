/*
 * Builds the objects that scripts see and the native functions behind them. Setting up a context
 * makes `window`, the two pools and the function table, and then fills `location`. The dialog
 * functions turn their texts into UTF-8, hold the script until the viewer has answered, and turn a
 * typed answer back into the encoding of the text offered. The timer functions pass on to the
 * page's timers, and those for location and history hand a Forward to the current page. The page
 * is looked up anew at each call, so none of them keeps a page.
 */
#include "script/browser_library.h"

#include <cstdio>

#include "base/paths.h"
#include "base/text.h"
#include "base/url.h"
#include "base/utf8.h"
#include "graphics/code_pages.h"
#include "page/upcalls.h"
#include "script/binding.h"
#include "script/script_timers.h"
#include "widgets/dialog.h"

namespace vexa {
namespace {

// Needs vexa_page and a current page. browserGeneralInfo does not come through here and tests
// vexa_page itself.
PageRecord& current_page() {
    return *vexa_page->current_page;
}

// ---- Dialogs ----

// Dialogs show UTF-8, and a page in another encoding may know that and give them such texts.
Encoding encoding_of(std::string_view text) {
    // The text decides before the page does: plain ASCII is valid UTF-8 too, so the page's
    // encoding counts only for bytes that cannot be UTF-8.
    return is_utf8(text) ? Encoding::Utf8 : current_page().encoding;
}

// Empty if the argument is not given.
std::string shown_text(const Call& call, int index) {
    const std::string text = index < call.count() ? call.text(index) : "";
    return to_utf8(text, encoding_of(text));
}

// A page can ask again and again, with the clock of its script standing still. HOME and BACK therefore end
// the script that asks, and then do what they do on a page.
void leave_asking_page(ScriptContext& context, RemoteKey key) {
    seAbandonRun(context);
    if (key == RemoteKey::Home) {
        vexa_new_page(vexa_page->top_page, paths::kStartPageUrl);
    } else {
        backforward_history(current_page(), -1);
    }
}

// The time that the viewer takes does not count against the script. Once the browser is to stop, dialogs
// close at once, and then only the clock can end an endless row of them.
template <typename Popup>
auto ask_viewer(const Call& call, Popup popup, Dialog dialog) {
    // An optional, so that the pause can be left out and, where there is one, lasts until the
    // popup has returned.
    std::optional<ScriptClockPause> pause;
    if (!is_stopping(*vexa_browser)) pause.emplace(call.context());
    // The context is held by reference, so the dialog must not call this after the script's call
    // has ended.
    dialog.on_leave = [&context = call.context()](RemoteKey key) { leave_asking_page(context, key); };
    return popup(*vexa_browser, std::move(dialog));
}

void BrowserLib_alert(Call& call) {
    ask_viewer(call, popup_alert, {.text = shown_text(call, 0)});
}

void BrowserLib_info(Call& call) {
    // Only a count of exactly two means a title: info("A", "B") shows B under the title A, while
    // info("B") shows B under a blank title.
    const bool titled = call.count() == 2;
    ask_viewer(call, popup_alert,
               {.title = titled ? shown_text(call, 0) : " ",
                .text = shown_text(call, titled ? 1 : 0),
                .kind = DialogKind::Information});
}

void BrowserLib_confirm(Call& call) {
    set_result(call, ask_viewer(call, popup_confirm, {.text = shown_text(call, 0)}));
}

// The answer is in the encoding of the text offered. Converting can lose bytes, so an untouched text is not
// converted back.
void BrowserLib_prompt(Call& call) {
    // A missing first argument gives no title at all, which popup_prompt can tell from an empty
    // one.
    const auto title = call.count() > 0 ? std::optional(shown_text(call, 0)) : std::nullopt;
    const std::string offered = call.count() > 1 ? call.text(1) : "";
    // Chosen once and used both ways. If the text offered is not valid UTF-8, it is read in the
    // page's encoding, and a changed answer is written in that same encoding.
    const Encoding encoding = encoding_of(offered);
    const std::string shown = to_utf8(offered, encoding);

    const auto answer = ask_viewer(call, popup_prompt, {.title = title, .text = shown});
    if (!answer) {
        call.return_null();
    } else {
        call.return_text(answer == shown ? offered : from_utf8(*answer, encoding));
    }
}

// ---- Timers ----

void set_timer(Call& call, Repeat repeat) {
    // Converting an argument can run script, so both are converted, in their order, before the
    // current page is looked up.
    std::string code = call.text(0);
    const int32_t ms = call.number(1);
    // If no timer could be set, the call gets no result.
    if (const auto timer = set_script_timer(current_page(), std::move(code), ms, repeat)) {
        call.return_number(*timer);
    }
}

void BrowserLib_setTimeout(Call& call) {
    set_timer(call, Repeat::Once);
}

void BrowserLib_setInterval(Call& call) {
    set_timer(call, Repeat::Forever);
}

void BrowserLib_clearTimeout(Call& call) {
    // The script may pass any number. An unknown one is ignored, and since no number is given out
    // twice, clearing a timer that is long gone cannot hit a newer one.
    vexa_del_timer(call.number(0));
}

// Timers of both kinds share one list and one row of numbers, so the same function ends either.
constexpr NativeFunction BrowserLib_clearInterval = BrowserLib_clearTimeout;

// ---- Location and history ----

void BrowserLib_location_reload(Call& /*call*/) {
    send_page_on(current_page(), {.way = Forward::Way::Reload});
}

void BrowserLib_location_assign(Call& call) {
    // An address that does not resolve sends the page nowhere, and the script is not told.
    if (auto url = current_page().resolve(call.text(0))) {
        send_page_on(current_page(), {.way = Forward::Way::Load, .url = std::move(url)});
    }
}

void BrowserLib_location_replace(Call& call) {
    if (auto url = current_page().resolve(call.text(0))) {
        send_page_on(current_page(), {.way = Forward::Way::Replace, .url = std::move(url)});
    }
}

// A step below zero goes back and one above zero goes forward. The address is there for
// history_go, which may be given one in place of a number.
void go_through_history(int steps, std::optional<std::string> url = std::nullopt) {
    send_page_on(current_page(), {.way = Forward::Way::History, .url = std::move(url), .steps = steps});
}

void BrowserLib_history_back(Call& /*call*/) {
    go_through_history(-1);
}

void BrowserLib_history_forward(Call& /*call*/) {
    go_through_history(1);
}

void BrowserLib_history_go(Call& call) {
    // Read as text, because a script may pass a number or an address. "-2" loses its sign, is read
    // as 2 and goes by -2; "3" goes by 3; what starts with neither a minus nor a digit is resolved
    // as an address and sent along with a step of -1.
    const std::string where = call.text(0);
    if (where.starts_with('-')) {
        go_through_history(-leading_number(where.substr(1)));
    } else if (!where.empty() && is_digit(where.front())) {
        go_through_history(leading_number(where));
    } else if (auto url = current_page().resolve(where)) {
        go_through_history(-1, std::move(url));
    }
}

// Takes the end of `text` off it, from the first `mark` on.
std::string_view cut_from(std::string_view& text, std::string_view mark) {
    // The mark stays with the part cut off: cutting "a/b?c" at "?" leaves "a/b" and returns "?c".
    // Both are views into the same characters, so nothing is copied.
    const std::string_view whole = std::exchange(text, before(text, mark));
    return whole.substr(text.size());
}

void fill_location(const Object& location, std::string_view url) {
    sePutStringEx(location, Name::_value, url);
    sePutStringEx(location, Name::href, url);

    const auto past_scheme = after(url, "//");
    // Without "//" the protocol is empty and the whole address is taken apart below.
    std::string_view rest = past_scheme ? skip_leading(*past_scheme, "/") : url;
    sePutStringEx(location, "protocol", past_scheme ? before(url, "//") : "");
    // The order matters, as each cut shortens `rest` for the next. From "h:81/a?b/c#d" come "#d",
    // then "?b/c", then "/a", which leaves the host "h:81" with port "81" and hostname "h". Were
    // the path cut first, a slash in the search or the hash could end up in it.
    sePutStringEx(location, "hash", cut_from(rest, "#"));
    sePutStringEx(location, "search", cut_from(rest, "?"));
    sePutStringEx(location, "pathname", cut_from(rest, "/"));
    sePutStringEx(location, "host", rest);
    sePutStringEx(location, "port", after(rest, ":").value_or(""));
    sePutStringEx(location, "hostname", before(rest, ":"));
}

// ---- Functions that only say that they were called ----

#define VEXA_PRINT_ONLY(name, line)          \
    void BrowserLib_##name(Call& /*call*/) { \
        std::puts(line "\r");                \
    }
// puts adds the line feed, so each line ends in a carriage return and a line feed.
VEXA_PRINT_ONLY(window_focus, "Windowfocus")
VEXA_PRINT_ONLY(window_scroll, "Windowscroll")
VEXA_PRINT_ONLY(form_reset, "Formreset")
VEXA_PRINT_ONLY(form_submit, "Formsubmit")
VEXA_PRINT_ONLY(element_blur, "Elementblur")
VEXA_PRINT_ONLY(element_click, "Elementclick")
VEXA_PRINT_ONLY(element_focus, "Elementfocus")
VEXA_PRINT_ONLY(element_select, "Elementselect")

constexpr auto kFunction = ScriptLibEntry::Kind::Function;
constexpr auto kAssign = ScriptLibEntry::Kind::Assign;

// The names are paths from the global object. Those that begin with `_prototype` land in its
// prototype, where a plain alert() finds them, and so does window.alert(), because `window` has
// the global object as its own prototype.
constexpr ScriptLibEntry BrowserLibFunctionList[] = {
    {kFunction, "_prototype.alert", BrowserLib_alert, 0, 1},
    {kFunction, "_prototype.info", BrowserLib_info, 0, 2},
    {kFunction, "_prototype.clearInterval", BrowserLib_clearInterval, 1, 1},
    {kFunction, "_prototype.clearTimeout", BrowserLib_clearTimeout, 1, 1},
    {kFunction, "_prototype.confirm", BrowserLib_confirm, 0, 1},
    {kFunction, "_prototype.prompt", BrowserLib_prompt, 0, 2},
    {kFunction, "_prototype.focus", BrowserLib_window_focus, 0, 0},
    {kFunction, "_prototype.scroll", BrowserLib_window_scroll, 2, 2},
    {kFunction, "_prototype.setInterval", BrowserLib_setInterval, 2, 2},
    {kFunction, "_prototype.setTimeout", BrowserLib_setTimeout, 2, 2},
    {kFunction, "location._prototype.reload", BrowserLib_location_reload, 0, 1},
    {kFunction, "location._prototype.replace", BrowserLib_location_replace, 1, 1},
    {kFunction, "location._prototype.assign", BrowserLib_location_assign, 1, 1},
    {kFunction, "form.prototype.reset", BrowserLib_form_reset, 0, 0},
    {kFunction, "form.prototype.submit", BrowserLib_form_submit, 0, 0},
    {kFunction, "history._prototype.forward", BrowserLib_history_forward, 0, 0},
    {kFunction, "history._prototype.back", BrowserLib_history_back, 0, 0},
    {kFunction, "history._prototype.go", BrowserLib_history_go, 1, 1},
    {kFunction, "element.prototype.blur", BrowserLib_element_blur, 0, 0},
    {kFunction, "element.prototype.click", BrowserLib_element_click, 0, 0},
    {kFunction, "element.prototype.focus", BrowserLib_element_focus, 0, 0},
    {kFunction, "element.prototype.select", BrowserLib_element_select, 0, 0},
    // So that the methods can be called on the two objects themselves.
    {.kind = kAssign, .name = "form._prototype", .source = "form.prototype"},
    {.kind = kAssign, .name = "element._prototype", .source = "element.prototype"},
};

// `window` holds nothing itself: what is read from it is found in the global object, its
// prototype. The two refer to each other, so code that follows members from object to object can
// come round in a circle.
void make_window(const Object& global) {
    const Object window = seMakeObject(*global.context());
    sePutObjectEx(window, Name::_prototype, global);
    seSetAttribs(window, Name::_prototype, Attribs::Builtin);
    sePutObjectEx(global, Name::window, window);
    seSetAttribs(global, Name::window, Attribs::Builtin);
}

}  // namespace

void InitializeInternalLib_BrowserLib(ScriptContext& context, std::string_view url) {
    const Object global = seGlobalObject(context);
    make_window(global);
    // Each context starts with empty pools of its own.
    sePutObjectEx(global, Name::idpool, seMakeObject(context));
    sePutObjectEx(global, Name::namepool, seMakeObject(context));
    seAddLibTable(context, BrowserLibFunctionList);
    // With an empty address none of the fields of `location` are written.
    if (!url.empty()) fill_location(seGetObjectEx(global, "location"), url);
}

void browserGeneralInfo(ScriptContext& context, const BrowserIdentity& identity) {
    const Object navigator = seMakeObject(context);
    sePutStringEx(navigator, "appCodeName", identity.code_name);
    sePutStringEx(navigator, "appName", identity.name);
    sePutStringEx(navigator, "appVersion", identity.version);
    sePutBoolEx(navigator, "javaEnabledFlag", identity.java_enabled);
    // Without vexa_page the member is left out, not set to an empty text.
    if (vexa_page) sePutStringEx(navigator, "userAgent", vexa_page->user_agent.text());
    // A second call puts a new object in place of the old one, so members that a script added to
    // `navigator` are gone.
    sePutObjectEx(seGlobalObject(context), "navigator", navigator);
}

}  // namespace vexa
