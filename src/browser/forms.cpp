/*
 * Turns the state of a form's controls into a URL and opens it, or puts the controls back to their
 * initial state. A submission runs the submit handler if a submit button sent it, gathers the
 * pairs onto the action's address, resolves the result and hands it to the stream player, the top
 * page or the page itself. The URL frame skips the gathering and uses its typed address alone.
 * Gathering is not free of side effects: reading a URL entry empties it and adds to its history.
 */
#include "browser/forms.h"

#include <algorithm>
#include <utility>

#include "base/process.h"
#include "base/text.h"
#include "base/utf8.h"
#include "browser/editors.h"
#include "browser/links.h"
#include "browser/navigation.h"
#include "layout/painter.h"
#include "page/upcalls.h"
#include "script/page_script.h"
#include "services/launch.h"

namespace vexa {
namespace {

constexpr std::string_view kUnescaped = "-.*@_";

// Works byte by byte, and a space becomes %20 rather than a plus sign: "a b+" gives "a%20b%2B".
std::string url_escape_value(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        if (is_letter(c) || is_digit(c) || kUnescaped.find(c) != kNotFound) {
            escaped += c;
        } else {
            // Where char is signed, the byte C3 would without the cast widen to a negative int and
            // print as FFFFFFC3.
            escaped += format("%%%02X", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

// With the name q and the value "a b", "/s?" becomes "/s?q=a%20b", and a further pair starts with
// an ampersand. A missing value leaves the bare name, an empty one "q=", and a missing name the
// bare value. The name goes in unescaped.
void add_pair(std::string& url, const Control& control, const std::optional<std::string>& value) {
    if (!control.name && value.value_or("").empty()) return;
    if (!url.ends_with('?') && !url.ends_with('&')) url += '&';
    if (control.name) url += *control.name + (value ? "=" : "");
    if (value) url += url_escape_value(*value);
}

// A single choice sends its current option whatever that option's selected flag says; a multiple
// one sends a pair for each selected option, possibly none.
void add_options(std::string& url, const Control& control, const SelectList& list) {
    if (!control.multiple) {
        add_pair(url, control, list.options[list.current].value);
        return;
    }
    for (const Option& option : list.options) {
        if (option.selected) add_pair(url, control, option.value);
    }
}

// The control is not const because take_typed_url changes the entry. Submit buttons match no
// branch; build_form_query adds the one that was pressed.
void add_control(std::string& url, Control& control) {
    if (const auto* field = std::get_if<TextField>(&control.state)) {
        add_pair(url, control, field->text);
    } else if (const auto* area = std::get_if<TextArea>(&control.state)) {
        add_pair(url, control, area->text);
    } else if (const auto* list = std::get_if<SelectList>(&control.state)) {
        add_options(url, control, *list);
    } else if (auto* entry = std::get_if<UrlEntry>(&control.state)) {
        add_pair(url, control, take_typed_url(*entry));
    } else if (control.type == ControlType::Hidden || (control.is_tickable() && control.checked)) {
        add_pair(url, control, control.value.value_or(""));
    }
}

// A form without an action goes to its own page, but never with the data that were posted to that.
std::string_view action_of(const PageRecord& page, const FormRecord& form) {
    if (form.action && !form.action->empty() && !form.action->starts_with('#')) {
        return before(*form.action, "#");
    }
    // After a POST the data follow the question mark in the page's URL, so the cut is made there.
    // Otherwise "/p?a=1#x" becomes "/p?a=1", and the form's pairs are added behind a=1.
    return before(before(page.url, "#"), page.load_flags.post ? "?" : "#");
}

std::optional<std::string> build_form_query(PageRecord& page, const Control& sender) {
    const FormRecord& form = *sender.form;
    const bool by_submit_button = sender.type == ControlType::Submit;
    // The handler runs before any value is read, so what it changes in the controls is sent.
    if (by_submit_button &&
        execBrowserEventHandler(page, form.element, Attr::OnSubmit) == HandlerResult::Vetoed) {
        return std::nullopt;
    }

    std::string url(action_of(page, form));
    if (!contains(url, "?")) url += '?';
    // The name is tested here because add_pair would send the bare value of a nameless button.
    if (by_submit_button && sender.name) add_pair(url, sender, sender.value.value_or(""));
    for (const Atom* atom : form.controls) {
        if (!atom->control().disabled) add_control(url, atom->control());
    }
    return url;
}

// "example" becomes "example.com"; a dot anywhere leaves the text as it is. The history keeps what
// was typed, without the ending.
std::string typed_address(UrlEntry& entry) {
    const std::string typed = take_typed_url(entry);
    return contains(typed, ".") ? typed : typed + ".com";
}

void open_typed_address(BrowserRecord& browser, std::string url) {
    BrowserContext& context = *browser.context;
    context.current_page = &context.top_page;
    draw_frame(browser, context.top_page);
    // Drawn after the frame, so that the focus is painted on top of it; the view stays where it
    // was.
    gotonextlink(browser, context.top_page, FocusMove::Stay, {.keep_view = true});
    open_for_viewer(context.top_page, std::move(url));
}

void reset_control(Atom& atom, Encoding encoding) {
    Control& control = atom.control();
    // The initial text obeys the same max_length as typing does.
    const std::string initial(whole_characters(control.value.value_or(""), control.max_length, encoding));
    if (auto* field = std::get_if<TextField>(&control.state)) {
        *field = {.text = initial};
    } else if (auto* entry = std::get_if<UrlEntry>(&control.state)) {
        // Only the field is replaced; the history of typed addresses survives a reset.
        entry->field = {.text = initial};
    } else if (std::holds_alternative<TextArea>(control.state)) {
        reset_text_area(atom, encoding);
    } else if (std::holds_alternative<SelectList>(control.state)) {
        reset_select(atom);
    } else {
        control.checked = control.checked_by_default;
    }
}

}  // namespace

void submit_form(BrowserRecord& browser, PageRecord& page, const Control& control) {
    if (!control.form) return;
    const bool is_url_frame = &page == &browser.context->url_frame;
    // The URL frame's first atom must be its URL entry: std::get throws for any other state.
    const auto query = is_url_frame ? typed_address(std::get<UrlEntry>(page.layout.atoms->control().state))
                                    : build_form_query(page, control);
    // Empty both when the handler vetoed and when the address cannot be resolved; either way
    // nothing opens.
    auto url = query ? page.resolve(*query) : std::nullopt;
    if (!url) return;

    // Tested before the URL frame's case, so a typed stream address starts the player and leaves
    // the current page alone. One that looks like an option is dropped.
    if (is_stream_url(*query)) {
        if (!looks_like_option(*url)) start_vod(browser, {.url = std::move(url)});
    } else if (is_url_frame) {
        open_typed_address(browser, std::move(*url));
    } else {
        // The pairs stay in the URL for a POST too; the flag alone tells the two apart.
        vexa_new_page(page, std::move(*url), {.post = control.form->post});
    }
}

void reset_form(BrowserContext& context, PageRecord& page, const FormRecord& form) {
    // A handler that ran stops the reset whatever its result, unlike on submitting, where only a
    // veto counts.
    if (execBrowserEventHandler(page, form.element, Attr::OnReset) != HandlerResult::NotRun) return;
    for (Atom* atom : form.controls) {
        reset_control(*atom, page.encoding);
        data2screen(*atom, page, context);
    }
}

}  // namespace vexa
