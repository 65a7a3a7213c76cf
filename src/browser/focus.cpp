#include "browser/focus.h"

#include <algorithm>
#include <utility>

#include "graphics/blit.h"
#include "layout/marquee_scroller.h"
#include "layout/painter.h"

namespace vexa {
namespace {

bool in_run(const Atom* atom, const Link* link) {
    return atom && link && atom->link == link;
}

Atom& run_start(Atom& atom) {
    Atom* first = &atom;
    while (in_run(first->prev, atom.link)) first = first->prev;
    return *first;
}

bool shows_focus(const Atom& atom) {
    return atom.is_text() || atom.kind == AtomKind::Image || atom.kind == AtomKind::Marquee;
}

void widen_to_focus_width(Rect& rect, const Atom& atom) {
    const int width = atom.link ? atom.link->focus_width.value_or(0) : 0;
    if (rect.width() >= width) return;
    if (atom.align.right) {
        rect.left = rect.right - width;
    } else if (atom.align.centre) {
        rect.left -= (width - rect.width()) >> 1;
    }
    rect.right = rect.left + width;
}

// Everything that the focused look of the atom covers.
Rect focus_box(const Atom& atom) {
    Rect box = atom.box();
    widen_to_focus_width(box, atom);
    return box;
}

Rect run_box(Atom& atom) {
    Rect box = focus_box(atom);
    for (const Atom* part = &run_start(atom); in_run(part, atom.link); part = part->next) {
        if (shows_focus(*part)) box = enclosure(box, focus_box(*part));
    }
    return box;
}

// Letters may reach a little beyond their boxes, slanted ones most of all.
Rect with_overhang(Rect box) {
    constexpr int kOverhang = 6;
    return {box.left - kOverhang, box.top, box.right + kOverhang, box.bottom};
}

// The focus ends up on the last part, so that a step in list order leaves the link.
void paint_run(BrowserContext& context, PageRecord& page, Atom& first) {
    Budget pixels{kPixelsPerPainting};
    for (Atom* part = &first; in_run(part, first.link); part = part->next) {
        if (!shows_focus(*part)) continue;
        page.focused = part;
        data2screen(*part, page, context, pixels);
    }
}

}  // namespace

void focusatom(BrowserRecord& browser, PageRecord& page, Atom* atom) {
    if (page.focused != atom) unfocusatom(browser, page);
    if (!atom) return;
    while (atom->kind == AtomKind::SplitText && atom->next) atom = atom->next;

    const bool stands_alone = atom->is_control() || atom->kind == AtomKind::MapArea;
    page.focused = stands_alone ? atom : &run_start(*atom);
    page.focus_rect = stands_alone ? focus_box(*atom) : run_box(*atom);
    if (page.focus_rect.empty()) return;

    // A control paints all of itself, in either look. Anything else is painted over what is there.
    if (!atom->is_control() || atom->control().type == ControlType::Image) {
        restore_screen(page);
        save_screen(browser, page, stands_alone ? page.focus_rect : with_overhang(page.focus_rect));
    }
    if (stands_alone) {
        data2screen(*atom, page, *browser.context);
    } else {
        paint_run(*browser.context, page, *page.focused);
    }
}

void unfocusatom(BrowserRecord& browser, PageRecord& page) {
    Atom* const focus = std::exchange(page.focused, nullptr);
    if (!focus) return;

    const bool restored = restore_screen(page);
    Budget pixels{kPixelsPerPainting};
    for (Atom* part = focus; part == focus || in_run(part, focus->link); part = part->prev) {
        // What was kept of the screen shows a marquee where it stood when the focus was last painted, which
        // after a repaint below a menu, a dialog or a scroll is wherever it had rolled to.
        const bool rewound = rewind_marquee(*part);
        if (!restored || rewound) data2screen(*part, page, *browser.context, pixels);
    }
}

void save_screen(const BrowserRecord& browser, PageRecord& page, Rect area) {
    const Rect on_screen = Rect::at(page.to_screen(area.corner()), area.size());
    const Rect visible = intersection(on_screen, Rect::at({}, screen_size(browser)));
    page.focus_pixmap = GrNewPixmap(visible.size());
    page.focus_pixmap_place = visible.corner();
    copy_pixmap(page.focus_pixmap, {}, current_target(), visible);
}

bool restore_screen(PageRecord& page) {
    const Pixmap saved = std::exchange(page.focus_pixmap, {});
    if (!saved) return false;
    copy_pixmap(current_target(), page.focus_pixmap_place, saved, Rect::at({}, saved.size()));
    return true;
}

}  // namespace vexa
