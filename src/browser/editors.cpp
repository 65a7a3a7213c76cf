#include "browser/editors.h"

#include <algorithm>

#include "browser/focus.h"
#include "browser/links.h"
#include "layout/painter.h"

namespace vexa {

KeyResult Editing::repaint() const {
    data2screen(atom, page, *browser.context);
    return KeyResult::Show;
}

namespace {

// Hidden and disabled controls do not count: a search form often ends in a hidden field.
bool has_focus_after(const FormRecord& form, const Atom& atom) {
    const auto place = std::ranges::find(form.controls, &atom);
    return place != form.controls.end() &&
           std::any_of(std::next(place), form.controls.end(),
                       [](const Atom* next) { return next->can_take_focus(); });
}

}  // namespace

KeyResult Editing::move_on() const {
    const bool wanted = click(page, atom);
    if (!control.form) return KeyResult::Quiet;
    if (has_focus_after(*control.form, atom)) {
        gotonextlink(browser, page, FocusMove::Next);
    } else if (wanted) {
        sendlink(browser, page, atom);
    }
    return KeyResult::Show;
}

void Editing::open_list(int height) const {
    const int view_bottom =
        page.view.height + page.scroll.y - 1 + page.margins.top - page.margins.bottom - 2 * page.origin.y;
    control.open = true;
    control.closed_y = atom.y;
    atom.y = std::min(atom.y, std::max(view_bottom - height, 0));
    page.focus_rect = atom.box();
    save_screen(browser, page, Rect::at(atom.box().corner(), {atom.width, height}));
}

void Editing::close_list(int closed_height) const {
    control.open = false;
    atom.y = control.closed_y;
    atom.height = closed_height;
    if (page.focused == &atom) page.focus_rect = atom.box();

    // A dialog in between repaints the page, list and all, and with that what was kept is gone.
    if (!restore_screen(page)) draw_frame(browser, page);
    repaint();
}

}  // namespace vexa
