// The rules of DIV and MARQUEE, whose content is measured on its own.
#include <utility>

#include "layout/element_rules.h"
#include "page/node.h"

namespace vexa {
namespace {

// A larger SCROLLAMOUNT is cut to this in read_motion.
constexpr int kMaxMarqueeStep = 100000;

// What is inside is measured on its own.
void start_box(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    entry.background = kNoColour;
    entry.width = {};
    entry.height = 0;
    // The surrounding extent waits in the entry while the content fills a blank one. close_div and
    // close_marquee put it back.
    entry.outer_extent = std::exchange(pass.extent, {});
    pass.run_width = 0;
}

Marquee::Direction marquee_direction(const Attribute& attribute) {
    if (has_value(attribute, "RIGHT")) return Marquee::Direction::Right;
    if (has_value(attribute, "UP")) return Marquee::Direction::Up;
    return has_value(attribute, "DOWN") ? Marquee::Direction::Down : Marquee::Direction::Left;
}

// An unknown behaviour leaves the marquee's own in place, whereas an unknown direction sets Left.
void read_motion(const Attribute& attribute, Marquee& marquee) {
    switch (attribute.code) {
        case Attr::Behavior:
            if (has_value(attribute, "ALTERNATE")) marquee.behaviour = Marquee::Behaviour::Alternate;
            if (has_value(attribute, "FOCUS")) marquee.behaviour = Marquee::Behaviour::Focus;
            break;
        case Attr::Direction: marquee.direction = marquee_direction(attribute); break;
        case Attr::Loop: read_number(attribute, marquee.loops_left); break;
        case Attr::ScrollAmount:
            read_number(attribute, marquee.step);
            marquee.step = std::min(marquee.step, kMaxMarqueeStep);
            break;
        default: break;
    }
}

// A percentage in atom.width becomes pixels here: 50 percent of a content width of 300 gives 150.
// The flag is then cleared, so that the result is not taken for a percentage again. `outer` has to
// be the surrounding extent, already restored.
void settle_marquee_width(Atom& atom, Extent& outer) {
    if (atom.flags.percent_width) {
        atom.width = bounded(1LL * atom.width * std::max(outer.content_width, 0) / kWholePercent);
        atom.flags.percent_width = false;
    } else if (atom.width > 0) {
        grow_to(outer.content_width, atom.width + atom.left);
    }
    outer.widest_line = bounded(outer.widest_line + atom.width);
}

}  // namespace

void start_marquee(RenderState& pass) {
    start_box(pass);
    // The content starts at pen 0. close_marquee later moves the saved pen on by the marquee's
    // width.
    pass.entry().outer_pen = std::exchange(pass.pen, 0);
}

// The attributes of motion wait for finish_marquee, because the Marquee that stores them is only
// made there.
void marquee_attribute(RenderState& pass, const Attribute& attribute) {
    if (attribute.code == Attr::Width) read_box_width(attribute, pass.entry().width);
    if (attribute.code == Attr::Height) read_number(attribute, pass.entry().height);
}

void finish_marquee(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    Marquee& marquee = pass.pool().DOM_malloc<Marquee>();
    marquee.background = entry.background;
    for (const Attribute& attribute : pass.node().attributes) read_motion(attribute, marquee);

    // close_marquee needs this pointer, since last_atom() moves on as soon as there is content.
    entry.owner = &append_atom(pass, AtomKind::Marquee);
    entry.owner->data = &marquee;
    entry.kind = ElementKind::Marquee;

    // The focus goes to the marquee as a whole, and never to what moves in it.
    if (Link* link = pass.link()) {
        link->focus_width.reset();
        pass.links.back().suspended = true;
    }
}

void close_marquee(RenderState& pass) {
    const StyleEntry& entry = pass.entry();
    Atom& atom = *entry.owner;
    // The last line may still be open, so its pen counts beside widest_line. Both are read before
    // the outer values replace them.
    const int content_width = std::max(pass.extent.widest_line, pass.pen);
    pass.extent = entry.outer_extent;
    pass.pen = entry.outer_pen;
    pass.run_width = 0;

    // Nothing was appended after the marquee, so it is taken back and the pen stays where it was.
    // The link is resumed first, while the atom can still be asked for it.
    if (pass.last_atom() == &atom) {
        if (atom.link) pass.links.back().suspended = false;
        take_back_atom(pass);
        return;
    }
    Marquee& marquee = atom.marquee();
    marquee.content_size.width = content_width;
    marquee.last = pass.last_atom();
    settle_marquee_width(atom, pass.extent);
    pass.pen = bounded(pass.pen + (atom.width > 0 ? atom.width : content_width));
}

void start_div(RenderState& pass) {
    if (pass.last_atom() && pass.last_atom()->kind == AtomKind::Text) render_newline(pass);
    start_box(pass);
    pass.entry().border = 0;
}

void finish_div(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    pass.extent.widest_line = entry.width.value;
    entry.owner = &append_atom(pass, AtomKind::Block);
    entry.owner->data = Block{{entry.border, entry.background, image_of(pass.page, pass.walk.object())}};
    entry.kind = ElementKind::Div;
}

void close_div(RenderState& pass) {
    const StyleEntry& entry = pass.entry();
    Atom& atom = *entry.owner;
    Block& block = atom.block();
    const int content_width = pass.extent.content_width;
    // A given width is a minimum: with a border of 2, a width of 200 around content of 250 becomes
    // 254. Zero stays zero, and open_block then takes the width of the flow.
    if (atom.width > 0) atom.width = bounded(std::max(atom.width, content_width) + 2 * block.border);

    pass.extent = entry.outer_extent;
    grow_to(pass.extent.content_width, content_width + 2 * block.border);
    grow_to(pass.extent.widest_line, pass.extent.content_width);

    // In an empty DIV this is its own atom, which is how open_block recognises one.
    block.last = pass.last_atom();
}

}  // namespace vexa
