#include "script/browser_library.h"

#include <cstdio>

#include "base/settings.h"
#include "base/text.h"
#include "base/url.h"
#include "page/upcalls.h"
#include "script/binding.h"
#include "script/script_timers.h"
#include "widgets/dialog.h"

namespace vexa {
namespace {

PageRecord& current_page() {
    return *vexa_page->current_page;
}

// ---- Dialogs ----

std::optional<std::string> text_if_given(const Call& call, int index) {
    return index < call.count() ? std::optional(call.text(index)) : std::nullopt;
}

// The time that the viewer takes does not count against the script. Once the browser is to stop, dialogs
// close at once, and then only the clock can end an endless row of them.
template <typename Popup>
auto ask_viewer(const Call& call, Popup popup, Dialog dialog) {
    std::optional<ScriptClockPause> pause;
    if (vexa_browser->state != BROWSER_STOP && !host_asks_to_stop()) pause.emplace(call.context());
    return popup(*vexa_browser, std::move(dialog));
}

void BrowserLib_alert(Call& call) {
    ask_viewer(call, popup_alert, {.text = text_if_given(call, 0).value_or("")});
}

void BrowserLib_info(Call& call) {
    const bool titled = call.count() == 2;
    ask_viewer(call, popup_alert,
               {.title = titled ? call.text(0) : " ",
                .text = text_if_given(call, titled ? 1 : 0).value_or(""),
                .kind = DialogKind::Information});
}

void BrowserLib_confirm(Call& call) {
    set_result(call, ask_viewer(call, popup_confirm, {.text = text_if_given(call, 0).value_or("")}));
}

void BrowserLib_prompt(Call& call) {
    set_result(call,
               ask_viewer(call, popup_prompt,
                          {.title = text_if_given(call, 0), .text = text_if_given(call, 1).value_or("")}));
}

// ---- Timers ----

void set_timer(Call& call, Repeat repeat) {
    std::string code = call.text(0);
    const int32_t ms = call.number(1);
    if (const auto timer = set_script_timer(current_page(), std::move(code), ms, repeat))
        call.return_number(*timer);
}

void BrowserLib_setTimeout(Call& call) {
    set_timer(call, Repeat::Once);
}

void BrowserLib_setInterval(Call& call) {
    set_timer(call, Repeat::Forever);
}

void BrowserLib_clearTimeout(Call& call) {
    vexa_del_timer(call.number(0));
}

constexpr NativeFunction BrowserLib_clearInterval = BrowserLib_clearTimeout;

// ---- Location and history ----

std::optional<std::string> resolved(std::string_view url) {
    return AnalyseURL_(url, current_page().base_url, current_page().url);
}

void BrowserLib_location_reload(Call&) {
    current_page().refresh.reset();
    current_page().request(PageState::Load);
}

void BrowserLib_location_assign(Call& call) {
    if (const auto url = resolved(call.text(0))) vexa_new_page(current_page(), *url);
}

void BrowserLib_location_replace(Call& call) {
    if (const auto url = resolved(call.text(0))) backforward_history(current_page(), 0, url);
}

void BrowserLib_history_back(Call&) {
    backforward_history(current_page(), -1);
}

void BrowserLib_history_forward(Call&) {
    backforward_history(current_page(), 1);
}

void BrowserLib_history_go(Call& call) {
    const std::string where = call.text(0);
    if (where.starts_with('-'))
        backforward_history(current_page(), -leading_number(where.substr(1)));
    else if (!where.empty() && is_digit(where.front()))
        backforward_history(current_page(), leading_number(where));
    else if (const auto url = resolved(where))
        backforward_history(current_page(), -1, url);
}

// Takes the end of `text` off it, from the first `mark` on.
std::string_view cut_from(std::string_view& text, std::string_view mark) {
    const std::string_view whole = std::exchange(text, before(text, mark));
    return whole.substr(text.size());
}

void fill_location(const Object& location, std::string_view url) {
    sePutStringEx(location, Name::_value, url);
    sePutStringEx(location, Name::href, url);

    const auto past_scheme = after(url, "//");
    std::string_view rest = past_scheme ? skip_leading(*past_scheme, "/") : url;
    sePutStringEx(location, "protocol", past_scheme ? before(url, "//") : "");
    sePutStringEx(location, "hash", cut_from(rest, "#"));
    sePutStringEx(location, "search", cut_from(rest, "?"));
    sePutStringEx(location, "pathname", cut_from(rest, "/"));
    sePutStringEx(location, "host", rest);
    sePutStringEx(location, "port", after(rest, ":").value_or(""));
    sePutStringEx(location, "hostname", before(rest, ":"));
}

// ---- Functions that only say that they were called ----

#define VEXA_PRINT_ONLY(name, line) \
    void BrowserLib_##name(Call&) { \
        std::puts(line "\r");       \
    }
VEXA_PRINT_ONLY(window_focus, "Windowfocus")
VEXA_PRINT_ONLY(window_scroll, "Windowscroll")
VEXA_PRINT_ONLY(form_reset, "Formreset")
VEXA_PRINT_ONLY(form_submit, "Formsubmit")
VEXA_PRINT_ONLY(element_blur, "Elementblur")
VEXA_PRINT_ONLY(element_click, "Elementclick")
VEXA_PRINT_ONLY(element_focus, "Elementfocus")
VEXA_PRINT_ONLY(element_select, "Elementselect")

constexpr auto kFunction = ScriptLibEntry::Kind::Function;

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
};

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
    sePutObjectEx(global, Name::idpool, seMakeObject(context));
    sePutObjectEx(global, Name::namepool, seMakeObject(context));
    seAddLibTable(context, BrowserLibFunctionList);
    if (!url.empty()) fill_location(seGetObjectEx(global, "location"), url);
}

void browserGeneralInfo(ScriptContext& context, const BrowserIdentity& identity) {
    const Object navigator = seMakeObject(context);
    sePutStringEx(navigator, "appCodeName", identity.code_name);
    sePutStringEx(navigator, "appName", identity.name);
    sePutStringEx(navigator, "appVersion", identity.version);
    sePutBoolEx(navigator, "javaEnabledFlag", identity.java_enabled);
    if (vexa_page) sePutStringEx(navigator, "userAgent", vexa_page->user_agent.text());
    sePutObjectEx(seGlobalObject(context), "navigator", navigator);
}

}  // namespace vexa
