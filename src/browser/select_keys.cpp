// The keys of list boxes and drop-downs.

#include <algorithm>

#include "browser/editors.h"
#include "browser/links.h"
#include "script/page_script.h"

namespace vexa {
namespace {

constexpr int kDropDownRows = 10;

int count_of(const SelectList& list) {
    return static_cast<int>(list.options.size());
}

// Looks at `from` first, then goes on in steps of 1 or -1.
std::optional<int> selectable_from(const SelectList& list, int from, int step) {
    for (int at = from; at >= 0 && at < count_of(list); at += step) {
        if (list.options[at].selectable()) return at;
    }
    return std::nullopt;
}

KeyResult move_to(const Editing& editing, SelectList& list, int option) {
    if (!editing.control.multiple) {
        list.options[list.current].selected = false;
        list.options[option].selected = true;
    }
    list.current = option;
    list.first_shown = std::clamp(list.first_shown, option - editing.control.rows + 1, option);
    return editing.repaint();
}

// From the ends of a list box the focus goes on; an open drop-down keeps it.
std::optional<KeyResult> at_end(const Editing& editing) {
    return editing.control.open ? std::optional(KeyResult::Quiet) : std::nullopt;
}

std::optional<KeyResult> step_up(const Editing& editing, SelectList& list) {
    if (const auto above = selectable_from(list, list.current - 1, -1)) return move_to(editing, list, *above);
    if (list.first_shown == 0) return at_end(editing);
    --list.first_shown;  // brings a heading into view
    return editing.repaint();
}

std::optional<KeyResult> step_down(const Editing& editing, SelectList& list) {
    const auto below = selectable_from(list, list.current + 1, 1);
    return below ? move_to(editing, list, *below) : at_end(editing);
}

std::optional<KeyResult> turn_page(const Editing& editing, SelectList& list, int direction) {
    const int target = std::clamp(list.current + direction * editing.control.rows, 0, count_of(list) - 1);
    if (target == list.current) return at_end(editing);
    const auto beyond = selectable_from(list, target, direction);
    return move_to(editing, list,
                   beyond ? *beyond : selectable_from(list, target, -direction).value_or(list.current));
}

void publish(const Atom& atom, SelectList& list) {
    list.published = list.current;
    sePutNumberEx(atom.node, Name::selectedIndex, list.current);
}

void report_choice(const Editing& editing, SelectList& list) {
    if (seGetNumberEx(editing.atom.node, Name::selectedIndex).value_or(list.current) == list.current) return;
    publish(editing.atom, list);
    execBrowserEventHandler(editing.page, editing.atom.element, Attr::OnChange);
}

KeyResult unfold(const Editing& editing, SelectList& list) {
    if (count_of(list) < 2) return KeyResult::Show;

    editing.control.rows = std::min(count_of(list), kDropDownRows);
    list.show_current(editing.control.rows);
    editing.atom.height = list_height(editing.control.rows);
    editing.open_list(editing.atom.height);
    return editing.repaint();
}

KeyResult drop_down(const Editing& editing, SelectList& list) {
    click(editing.page, editing.atom);
    return editing.page.focused == &editing.atom ? unfold(editing, list) : KeyResult::Show;
}

void fold_up(const Editing& editing, SelectList& list) {
    editing.control.rows = 1;
    list.first_shown = list.current;
    editing.close_list(kControlHeight);
    report_choice(editing, list);
}

KeyResult enter(const Editing& editing, SelectList& list) {
    if (editing.control.multiple) {
        report_choice(editing, list);
        click(editing.page, editing.atom);
        list.options[list.current].selected = !list.options[list.current].selected;
        return editing.repaint();
    }
    if (editing.control.open) {
        click(editing.page, editing.atom);
        fold_up(editing, list);
        return KeyResult::Show;
    }
    report_choice(editing, list);
    return editing.move_on();
}

}  // namespace

std::optional<KeyResult> select_key(const Editing& editing, SelectList& list, RemoteKey key) {
    if (!editing.control.open && editing.control.rows < 2) {
        return key == RemoteKey::Enter ? std::optional(drop_down(editing, list)) : std::nullopt;
    }
    switch (key) {
        case RemoteKey::Up: return step_up(editing, list);
        case RemoteKey::Down: return step_down(editing, list);
        case RemoteKey::PageUp: return turn_page(editing, list, -1);
        case RemoteKey::PageDown: return turn_page(editing, list, 1);
        case RemoteKey::Enter: return enter(editing, list);
        default:
            if (editing.control.open) fold_up(editing, list);
            return std::nullopt;
    }
}

Object open_drop_down(const PageRecord& page) {
    const Control* control = page.focused_control();
    return control && control->type == ControlType::Select && control->open ? page.focused->node : Object();
}

void reopen_drop_down(BrowserRecord& browser, PageRecord& page, const Object& select) {
    Atom* atom = page.focused;
    if (!select || !atom || atom->node != select) return;
    Control& control = atom->control();
    auto* list = std::get_if<SelectList>(&control.state);
    if (list && control.rows == 1) unfold({browser, page, *atom, control}, *list);
}

void reset_select(Atom& atom) {
    auto& list = std::get<SelectList>(atom.control().state);
    list.current = selectable_from(list, 0, 1).value_or(0);
    for (int at = 0; at < count_of(list); ++at) {
        Option& option = list.options[at];
        option.selected = option.selected_by_default;
        if (option.selected) list.current = at;
    }
    list.options[list.current].selected = true;
    list.show_current(atom.control().rows);
    publish(atom, list);
}

}  // namespace vexa
