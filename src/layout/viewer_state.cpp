/*
 * Carries the viewer's changes to form controls, the focus and the typed number over to atoms made
 * later for the same nodes. `take_from` moves the controls out of the old atoms, so their state
 * must not be relied on there afterwards. `restore_controls` then pairs each new control with the
 * old one of the same node and type, and `find_focus` looks for an atom of the remembered node.
 */
#include "layout/viewer_state.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/text.h"

namespace vexa {
namespace {

using RadioGroup = std::pair<const FormRecord*, std::string>;

// Names that differ only in case share a group, and so do the nameless buttons of one form.
RadioGroup group_of(const Control& radio) {
    return {radio.form, strlwr(radio.name.value_or(""))};
}

// Leaves out `selected`, which is the very thing to be carried over.
bool same_option(const Option& a, const Option& b) {
    return a.value == b.value && a.disabled == b.disabled && a.heading == b.heading &&
           a.selected_by_default == b.selected_by_default;
}

// An open list comes back closed, on the option that it had reached. Opening it again is up to the keys.
void restore_choice(const Control& old, Control& control) {
    const auto* chosen = std::get_if<SelectList>(&old.state);
    auto* list = std::get_if<SelectList>(&control.state);
    if (!chosen || !list || chosen->published != list->published || old.multiple != control.multiple ||
        !std::ranges::equal(chosen->options, list->options, same_option)) {
        return;
    }

    // The comparison above also covered the number of options, so one index serves both lists.
    for (size_t i = 0; i < list->options.size(); ++i) list->options[i].selected = chosen->options[i].selected;
    list->current = chosen->current;
    list->first_shown = chosen->first_shown;
    // `first_shown` belongs to the old number of rows, or to the open list.
    if (old.open || old.rows != control.rows) list->show_current(control.rows);
}

// The text itself lives in the element's `value`; this is about the cursor.
void restore_text_area(Control& old, Control& control) {
    control.open = old.open;
    // The kept state includes the division into lines, which holds only for the same text and
    // columns.
    if (std::get<TextArea>(old.state).text == std::get<TextArea>(control.state).text &&
        old.columns == control.columns && old.rows == control.rows) {
        control.state = std::move(old.state);
    }
}

void restore(Control& old, Control& control) {
    // If either differs, the old editing state may not fit the new value, so the new state stays.
    const bool same_field = old.value == control.value && old.max_length == control.max_length;
    switch (control.type) {
        case ControlType::Text:
        case ControlType::Password:
            if (same_field) control.state = std::move(old.state);
            break;
        case ControlType::UrlEntry:
            if (same_field) std::get<UrlEntry>(control.state).field = std::get<UrlEntry>(old.state).field;
            break;
        case ControlType::Radio:
        case ControlType::Checkbox:
            if (old.checked_by_default == control.checked_by_default) control.checked = old.checked;
            break;
        case ControlType::Select: restore_choice(old, control); break;
        case ControlType::TextArea: restore_text_area(old, control); break;
        default: break;
    }
}

}  // namespace

void ViewerState::take_from(PageRecord& page) {
    if (page.focused) focused_ = page.focused->node;
    typed_number_ = page.layout.tvids.typed;
    for (const Atom* atom : page.layout.controls) {
        if (!atom->control().set_by_script) controls_.emplace(atom->node.get(), std::move(atom->control()));
    }
}

Control* ViewerState::former(const Atom& atom) {
    const auto found = controls_.find(atom.node.get());
    return found != controls_.end() && found->second.type == atom.control().type ? &found->second : nullptr;
}

void ViewerState::restore_controls(PageRecord& page) {
    if (controls_.empty()) return;

    // A radio button that a script has checked takes the mark from the one that the viewer chose.
    std::set<RadioGroup> checked_by_script;
    // The check for a script's mark must come before `restore`, which may overwrite `checked`.
    for (const Atom* atom : page.layout.controls) {
        Control& control = atom->control();
        Control* old = former(*atom);
        if (control.type == ControlType::Radio && control.checked && (!old || !old->checked_by_default)) {
            checked_by_script.insert(group_of(control));
        }
        if (old) restore(*old, control);
    }
    if (checked_by_script.empty()) return;
    // Clears only buttons whose default is unchanged, as those got the viewer's mark back. If the
    // default went from A to B while the viewer had chosen C, B is noted above and C is cleared
    // here.
    for (const Atom* atom : page.layout.controls) {
        Control& control = atom->control();
        const Control* old = former(*atom);
        if (control.type == ControlType::Radio && old &&
            old->checked_by_default == control.checked_by_default &&
            checked_by_script.contains(group_of(control))) {
            control.checked = false;
        }
    }
}

Atom* ViewerState::find_focus(const PageRecord& page) const {
    if (!focused_) return nullptr;
    // A node may have several atoms, so the search goes on past those that cannot take the focus.
    for (Atom* atom = page.layout.atoms; atom; atom = atom->next) {
        if (atom->node == focused_ && atom->can_take_focus()) return atom;
    }
    return nullptr;
}

}  // namespace vexa
