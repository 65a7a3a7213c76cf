// What the viewer has done to a page: where the focus is, what was typed, ticked and chosen, and the shortcut
// number that waits for its next digit. A layout
// starts from the document alone, so this is taken out of the old one and put into the new.
#pragma once

#include <optional>
#include <unordered_map>

#include "page/page_record.h"

namespace vexa {

class ViewerState {
public:
    // Leaves the page's controls fit only to be released.
    void take_from(PageRecord& page);

    // Except where a script has changed the control since.
    void restore_controls(PageRecord& page);

    // The first atom of the link or control that had the focus, if it can still take it.
    Atom* find_focus(const PageRecord& page) const;

    // The number stays for the new shortcuts to take, however often a timer lays the page out meanwhile.
    void restore_typed_number(PageRecord& page) const { page.layout.tvids.typed = typed_number_; }

private:
    Control* former(const Atom& atom);

    // Nothing runs between the two layouts, so the nodes stay alive, and at these addresses, if they are in
    // the document.
    std::unordered_map<const ScriptObject*, Control> controls_;
    Object focused_;
    std::optional<int> typed_number_;
};

}  // namespace vexa
