#include "layout/render_state.h"

namespace vexa {
namespace {

// Whichever of its atoms has the focus, a link must fire its handlers and be found again.
void join_link(const OpenLink& link, Atom& atom) {
    atom.link = link.record;
    atom.node = link.element;
    if (atom.id.empty()) atom.id = link.id;
    if (link.has_handlers && !atom.element) atom.element = link.element;
}

bool advances_pen(const Atom& atom) {
    return atom.width < kMaxPageNumber && !atom.flags.percent_width && !atom.flags.absolute &&
           atom.kind != AtomKind::Marquee;
}

// What follows these begins a line of its own: a list item's text after its marker, a cell's or a box's
// within it.
bool opens_lines(AtomKind kind) {
    switch (kind) {
        case AtomKind::ListMarker:
        case AtomKind::Rule:
        case AtomKind::Table:
        case AtomKind::Cell:
        case AtomKind::Box:
        case AtomKind::Marquee:
        case AtomKind::Block: return true;
        default: return false;
    }
}

// Text notes its own last character, once it has it.
void note_line_end(RenderState& pass, const Atom& atom) {
    if (atom.flags.ends_line || opens_lines(atom.kind)) {
        pass.after_space = true;
    } else if (!atom.is_text() && !atom.flags.hidden) {
        pass.after_space = false;
    }
}

}  // namespace

Atom& close_atom(RenderState& pass) {
    Atom& atom = *pass.open_atom;
    Atom& next = pass.pool().DOM_malloc<Atom>();
    atom.next = &next;
    next.prev = &atom;
    pass.open_atom = &next;
    return atom;
}

Atom& append_atom(RenderState& pass, AtomKind kind) {
    // Nothing refers to a text node. Binding comes first so that no failure leaves an atom without its data.
    if (kind != AtomKind::Text) pass.pool().bind(pass.walk.object(), *pass.open_atom);
    Atom& atom = close_atom(pass);

    const StyleEntry& entry = pass.entry();
    atom.kind = kind;
    atom.flags = entry.flags;
    atom.flags.percent_width = entry.width.in_percent();
    atom.align = entry.align;
    atom.width = entry.width.value;
    atom.height = entry.height;
    atom.left = entry.left;
    atom.top = entry.top;
    if (pass.link() && kind != AtomKind::Control) join_link(pass.links.back(), atom);
    note_line_end(pass, atom);

    if (advances_pen(atom)) {
        pass.pen = bounded(pass.pen + atom.width);
        grow_to(pass.extent.content_width, atom.left + atom.width);
    }
    return atom;
}

void take_back_atom(RenderState& pass) {
    Atom& atom = *pass.last_atom();
    atom = Atom{.prev = atom.prev};
    pass.open_atom = &atom;
}

void render_newline(RenderState& pass) {
    if (Atom* last = pass.last_atom()) {
        last->flags.ends_line = true;
        const int line = bounded(last->left + pass.pen);
        if (line > pass.extent.widest_line) {
            pass.extent.widest_line = line;
            if (last->flags.no_wrap) grow_to(pass.extent.content_width, line);
        }
    }
    pass.pen = 0;
    pass.run_width = 0;
    pass.after_space = true;
}

Object namepool_find(const PageRecord& page, std::string_view name) {
    return seGetObjectEx(seGetObjectEx(seGlobalObject(*page.document.context()), Name::namepool), name);
}

}  // namespace vexa
