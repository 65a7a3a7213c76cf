// The rules of a select and its options.
#include "base/text.h"
#include "layout/element_rules.h"

namespace vexa {
namespace {

// Builds a select in the record at the back of `pass.selects`. Groups and options are appended to
// its list as they start, and attributes, text and closing then work on the last entry, so one
// must be finished before the next begins. Closing the select settles the choice, moves the list
// into the control and appends the control to the page.
constexpr size_t kMaxOptions = 254;

// Labels lose the blank that the markup's own line break leaves before them.
void set_label(RenderState& pass, Option& option, std::string_view label) {
    if (!label.empty() && is_blank(label.front())) label.remove_prefix(1);
    // `close_option` passes in a view of this same label, so a new string is made before the old
    // text is overwritten.
    option.label = std::string(label);
    grow_to(pass.selects.back().width, control_text_width(pass, option.label) + kListPadding +
                                           (option.in_group ? kOptionGroupIndent : 0));
}

Option& open_option(RenderState& pass) {
    return pass.selects.back().list.options.back();
}

Option& current_option(SelectList& list) {
    return list.options[static_cast<size_t>(list.current)];
}

// If no entry is selectable, the choice stays. With entry 0 unselectable and entry 1 selectable,
// `current` goes from 0 to 1.
void avoid_unselectable(SelectList& list) {
    if (current_option(list).selectable()) return;
    const auto found = std::ranges::find_if(list.options, &Option::selectable);
    if (found != list.options.end()) list.current = static_cast<int>(found - list.options.begin());
}

// Scripts choose an option, and learn which is chosen, through `selectedIndex`.
void exchange_selected_index(const Object& element, const Control& control, SelectList& list) {
    const std::optional<int> asked = seGetNumberEx(element, Name::selectedIndex);
    // A script's number is published even if it is then refused, as 7 is in a list of three; the
    // choice stays put.
    list.published = asked.value_or(list.current);
    if (!asked) {
        sePutNumberEx(element, Name::selectedIndex, list.current);
    } else if (*asked >= 0 && *asked < std::ssize(list.options) &&
               list.options[static_cast<size_t>(*asked)].selectable()) {
        if (!control.multiple) current_option(list).selected = false;
        list.current = *asked;
    }
}

}  // namespace

bool has_room_for_option(const RenderState& pass) {
    return pass.selects.back().list.options.size() < kMaxOptions;
}

void start_select(RenderState& pass) {
    start_control(pass);
    Control& control = new_control(pass, ControlType::Select);
    control.rows = std::max(pass.node().number(Attr::Size), 1);
    pass.selects.push_back({.control = &control});

    StyleEntry& entry = pass.entry();
    entry.kind = ElementKind::Select;
    entry.top = bounded(entry.top - kControlDrop);
    entry.border = 0;
}

void start_option_group(RenderState& pass) {
    pass.selects.back().list.options.push_back({.heading = true});
    pass.entry().kind = ElementKind::OptGroup;
    if (const auto label = pass.node().value(Attr::Label)) set_label(pass, open_option(pass), *label);
}

void start_option(RenderState& pass) {
    // A child's kind starts as Plain, so only an option directly inside a group is indented.
    pass.selects.back().list.options.push_back(
        {.in_group = pass.parent_entry().kind == ElementKind::OptGroup});
    pass.entry().kind = ElementKind::Option;
}

void option_attribute(RenderState& pass, const Attribute& attribute) {
    Option& option = open_option(pass);
    if (attribute.code == Attr::Value) read_text(attribute, option.value);
    // Selected may come before Disabled, so the two are weighed in `close_option`.
    if (attribute.code == Attr::Selected) option.selected_by_default = true;
    if (attribute.code == Attr::Disabled) option.disabled = true;
}

void take_option_text(RenderState& pass) {
    open_option(pass).label = pass.walk.text(Name::nodeValue).value_or("");
}

void close_option(RenderState& pass) {
    OpenSelect& select = pass.selects.back();
    Option& option = open_option(pass);
    // The blank goes first, so that a value taken from the label lacks it too.
    set_label(pass, option, option.label);
    if (!option.value) option.value = option.label;

    if (option.disabled) option.selected_by_default = false;
    if (!option.selected_by_default) return;
    if (!select.control->multiple) {
        // The former choice can be this very option, so marks are cleared before they are set. If
        // the second and fourth entries are marked, closing the fourth leaves it alone selected,
        // with `current` at 3.
        Option& former = current_option(select.list);
        former.selected = former.selected_by_default = false;
    }
    option.selected = option.selected_by_default = true;
    select.list.current = static_cast<int>(select.list.options.size()) - 1;
}

void close_select(RenderState& pass) {
    OpenSelect& select = pass.selects.back();
    Control& control = *select.control;
    SelectList& list = select.list;
    if (!list.options.empty()) {
        // Scripts see the index only once it avoids unselectable entries, and the mark waits until
        // they have had their say.
        avoid_unselectable(list);
        exchange_selected_index(pass.walk.object(), control, list);
        current_option(list).selected = true;
        list.show_current(control.rows);
        control.state = std::move(list);
    }
    append_control(pass, control, {select.width, list_height(control.rows)});
    pass.selects.pop_back();
}

}  // namespace vexa
