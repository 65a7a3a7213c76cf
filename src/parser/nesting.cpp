/*
 * Finds each element its parent, whatever order the tags come in. For a start tag,
 * apply_context_rule pops elements off `state.open`, and may push table parts that the page left
 * out, until the current node is the right parent; create_element then puts the element there. For
 * an end tag, close_element first asks the flags and counts in the state whether there is
 * something to end, then pops. Those follow the tags while the list follows the tree, so a new
 * rule has to keep up both.
 */
#include "parser/nesting.h"

#include <algorithm>
#include <utility>

#include "page/node.h"
#include "script/nodes.h"

namespace vexa {
namespace {

constexpr size_t kOutside = OpenElements::kOutside;

// Nothing inside a table closes what is outside it.
Tag boundary(const ParserState& state) {
    return state.table_depth > 0 ? Tag::Table : Tag::Document;
}

// Goes up to that part of the innermost table, and makes one if the page left it out.
void enter_table_part(ParserState& state, std::string_view name, Tag tag) {
    // Found or made, the part is the current node afterwards.
    if (!state.open.pop_to_tag(Tag::Table, tag)) state.open.push(create_element(state, name, tag), tag);
}

void enter_row(ParserState& state) {
    OpenElements& open = state.open;
    // A TR deeper than the innermost TABLE belongs to that table. With TABLE 1, TBODY 2, TR 3, TD
    // 4, the row is kept and the TD ends; with another TABLE at 5, 3 > 5 fails and a new TBODY and
    // TR go in at 6 and 7.
    if (open.innermost(Tag::Tr) > open.innermost(Tag::Table)) {
        open.pop_to(open.innermost(Tag::Tr));
        return;
    }
    enter_table_part(state, "TBODY", Tag::TBody);
    open.push(create_element(state, "TR", Tag::Tr), Tag::Tr);
}

bool place_in_table(ParserState& state, Tag tag) {
    if (state.table_depth == 0) return false;
    if (tag == Tag::Td || tag == Tag::Th) {
        enter_row(state);
        state.link_open = false;
    } else if (tag == Tag::Tr) {
        enter_table_part(state, "TBODY", Tag::TBody);
    } else if (tag == Tag::Col) {
        enter_table_part(state, "COLGROUP", Tag::ColGroup);
    } else {
        state.open.pop_to(state.open.innermost(Tag::Table));
    }
    return true;
}

// A table ends the open link and then the open list box. If that leaves no list box to end, it ends neither.
void place_table(ParserState& state) {
    OpenElements& open = state.open;
    const size_t link = state.link_open ? open.innermost(Tag::A) : kOutside;
    const size_t select = open.outermost(Tag::Select);
    // Closing the link pops all that is deeper, so a list box inside it would be gone before its
    // own turn. With the link at 2 and the SELECT at 3, neither is closed.
    const bool select_is_lost =
        state.select_open && (select == kOutside || (link != kOutside && select > link));
    if (!select_is_lost) {
        if (state.link_open) open.close(Tag::A);
        if (state.select_open) open.close(Tag::Select);
    }
    state.link_open = state.select_open = false;
    ++state.table_depth;
}

void place_in_list(ParserState& state) {
    if (state.list_depth == 0) {
        state.list_depth = 1;
        return;
    }
    OpenElements& open = state.open;
    const size_t item = open.innermost(Tag::Li);
    const size_t list = std::max(open.innermost(Tag::Ol), open.innermost(Tag::Ul));
    if (std::max(item, list) <= open.innermost(boundary(state))) {
        state.list_depth = state.table_depth > 0 ? state.list_depth + 1 : 1;
    } else if (item > list) {
        // The innermost item is inside the innermost list, so it ends and the new element becomes
        // its sibling.
        open.close(Tag::Li);
    } else {
        open.pop_to(list);
        ++state.list_depth;
    }
}

bool place_select(ParserState& state) {
    // A second SELECT ends the first and goes in beside it, so the flag stays set.
    if (!std::exchange(state.select_open, true)) return true;
    return state.open.pop_to_tag(Tag::Document, Tag::Select) && state.open.close(Tag::Select);
}

bool place_in_frameset(ParserState& state) {
    if (state.frameset_depth == 0) return false;
    state.open.pop_to(state.open.innermost(Tag::FrameSet));
    return true;
}

bool place_frameset(ParserState& state) {
    // An inner FRAMESET is accepted in any case, an outermost one only before any body content.
    if (!place_in_frameset(state) && state.body_content_seen) return false;
    ++state.frameset_depth;
    return true;
}

bool count_down(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

// False if the end tag has no start tag to go with.
bool note_end_tag(ParserState& state, Tag tag) {
    switch (tag) {
        case Tag::A: return std::exchange(state.link_open, false);
        case Tag::Select: return std::exchange(state.select_open, false);
        case Tag::Li:
        case Tag::Ol:
        case Tag::Ul:
            // The count runs short after a nested list or a DL, and a list left open indents the whole page.
            count_down(state.list_depth);
            return true;
        case Tag::Table:
            if (!count_down(state.table_depth)) return false;
            state.link_open = false;
            return true;
        case Tag::FrameSet:
            if (!count_down(state.frameset_depth)) return false;
            if (state.frameset_depth == 0) state.finished = true;
            return true;
        default: return true;
    }
}

}  // namespace

bool apply_context_rule(ParserState& state, Tag tag) {
    switch (tag) {
        case Tag::A:
            if (std::exchange(state.link_open, true)) state.open.close(Tag::A);
            return true;
        case Tag::Table: place_table(state); return true;
        case Tag::Caption:
        case Tag::Col:
        case Tag::ColGroup:
        case Tag::TBody:
        case Tag::Td:
        case Tag::TFoot:
        case Tag::Th:
        case Tag::THead:
        case Tag::Tr: return place_in_table(state, tag);
        case Tag::Li:
        case Tag::Ol:
        case Tag::Ul: place_in_list(state); return true;
        case Tag::Select: return place_select(state);
        // An OPTGROUP goes straight under the SELECT, which ends an open OPTION or OPTGROUP.
        case Tag::OptGroup: return state.select_open && state.open.pop_to_tag(Tag::Document, Tag::Select);
        case Tag::Option:
            if (state.select_open) state.open.pop_to_tag(Tag::Select, Tag::OptGroup);
            return state.select_open;
        case Tag::FrameSet: return place_frameset(state);
        case Tag::Frame: return place_in_frameset(state);
        default: return true;
    }
}

Object create_element(ParserState& state, std::string_view name, Tag tag) {
    // The element is not pushed here; a caller that wants it open does that.
    Object element = DOM_create_node(NodeType::Element, name, std::nullopt, state.open.current());
    set_code(element, tag);
    return element;
}

void close_element(ParserState& state, Tag tag) {
    // TABLE has the document as its boundary: measured against the innermost TABLE, its depth
    // would never be the greater and close would refuse.
    if (note_end_tag(state, tag)) state.open.close(tag, tag == Tag::Table ? Tag::Document : boundary(state));
}

}  // namespace vexa
