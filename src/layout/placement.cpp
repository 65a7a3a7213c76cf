#include "layout/placement.h"

#include <new>
#include <vector>

#include "base/published.h"
#include "layout/layout_state.h"
#include "page/node.h"
#include "page/upcalls.h"

LayoutState* as = nullptr;

namespace vexa {
namespace {

void place_box(LayoutState& state, Atom& atom) {
    switch (atom.kind) {
        case AtomKind::MapArea:
        case AtomKind::SplitText: return;
        case AtomKind::Table: open_table(state, atom); return;
        case AtomKind::Cell: open_cell(state, atom); return;
        case AtomKind::Marquee: open_marquee(state, atom); return;
        default: break;
    }
    if (atom.flags.positioned()) {
        place_positioned(state, atom);
    } else if (atom.kind == AtomKind::Block) {
        open_block(state, atom);
    } else {
        place_inline(state, atom);
    }
}

void close_containers_ending_at(LayoutState& state, Atom& atom) {
    bool ends_table = false;
    while (!state.open.empty() && (state.open.back().end == atom.next || !atom.next)) {
        const AtomKind kind = state.open.back().atom->kind;
        ends_table |= kind == AtomKind::Table;
        switch (kind) {
            case AtomKind::Table: close_table(state); break;
            case AtomKind::Marquee: close_marquee(state, atom); break;
            default: close_block(state, atom, ends_table); break;
        }
        state.open.pop_back();
    }
}

// The positioned atoms that follow still take their place from this line.
void end_line_at(LayoutState& state, const Atom& atom) {
    if (!atom.flags.positioned()) {
        layout_finish_line(state);
    } else {
        state.flow.line.interruption = Line::Interruption::Ended;
    }
}

// Returns the atom to go on with.
Atom* place_atom(LayoutState& state, Atom& atom) {
    if (!atom.is_text() || atom.flags.positioned()) {
        place_box(state, atom);
    } else if (Atom* resume = place_text(state, atom)) {
        return resume;
    }
    close_containers_ending_at(state, atom);
    if (atom.flags.ends_line) end_line_at(state, atom);
    return atom.next;
}

void hide_from(Atom* atom, const Atom* end = nullptr) {
    for (; atom != end; atom = atom->next) atom->flags.hidden = true;
}

// A page that runs out of its share while it is placed ends with the last line that was finished: what is
// open around it is closed there, so that all before it is shown where it belongs, and all after it is
// hidden. Closing needs none of the share. `failed` is none if the last line was being finished.
void end_early(LayoutState& state, Atom* failed) {
    Atom* cut = state.flow.line.first ? state.flow.line.first : failed;
    hide_from(cut);
    state.waiting.resize(state.flow.line_start);
    state.flow.line = {};
    for (; !state.open.empty(); state.open.pop_back()) {
        switch (state.open.back().atom->kind) {
            case AtomKind::Table: {
                Atom* const earlier = end_table_early(state, cut);
                hide_from(earlier, cut);
                cut = earlier;
                break;
            }
            case AtomKind::Marquee: close_marquee(state, *cut->prev); break;
            default: close_block(state, *cut->prev, false); break;
        }
    }
    layout_finish_line(state);
}

// Marquees that were closed within rows that a table then left out are not shown either.
void forget_hidden_marquees(LayoutState& state) {
    const auto hidden = [](const Atom* atom) { return atom->flags.hidden; };
    std::erase_if(state.marquees, hidden);
    std::erase_if(state.page.layout.marquees, hidden);
}

void place_atoms(LayoutState& state) {
    Atom* atom = state.page.layout.atoms;
    try {
        while (atom) atom = place_atom(state, *atom);
        layout_finish_line(state);
        return;
    } catch (const std::bad_alloc&) {
    }
    try {
        end_early(state, atom);
    } catch (const std::bad_alloc&) {
        // Only memory outside the share can fail here, which is as good as gone: nothing more is shown.
        hide_from(atom);
        state.open.clear();
    }
    forget_hidden_marquees(state);
}

// An absolute atom follows its cell only in a direction for which it has no position of its own.
void move_with_anchor(Atom& atom, const Atom& anchor) {
    const Point inset = anchor.kind == AtomKind::Box ? anchor.cell().inset : Point{};
    if (!atom.flags.absolute || atom.left == 0) atom.x = bounded(atom.x + anchor.x + inset.x);
    if (!atom.flags.absolute || atom.top == 0) atom.y = bounded(atom.y + anchor.y + inset.y);
}

void place_map_areas(PageRecord& page) {
    for (Atom* atom = page.layout.atoms; atom; atom = atom->next) {
        if (atom->kind != AtomKind::MapArea) continue;
        if (const Atom* picture = box_of(atom->area().map)) {
            atom->x = bounded(atom->left + picture->x);
            atom->y = bounded(atom->top + picture->y);
        }
    }
}

}  // namespace

void DOM_adjust(BrowserRecord& browser, PageRecord& page) {
    LayoutState state{.context = *browser.context, .page = page};
    const Published published(as, state);
    state.flow = state.inner_flow(nullptr, page.document_size.width - 2 * page.origin.x);

    place_atoms(state);
    for (const auto& [atom, anchor] : state.anchored) move_with_anchor(*atom, *anchor);
    place_map_areas(page);
    page.document_size.height = page.margins.bottom + state.flow.pen_y - page.margins.top + 2 * page.origin.y;

    fill_marquees(state);
    draw_frame(browser, page);
}

}  // namespace vexa
