#include "script/tree.h"

#include <bit>

#include "script/lists.h"
#include "script/nodes.h"
#include "script/pools.h"

namespace vexa {
namespace {

Object parent_of(const Object& node) {
    return seGetObjectEx(node, Name::parentNode);
}

// A script can bend `parentNode` into a circle. A landmark, moved up at doubling intervals, shows that.
bool lies_below(Object node, const Object& ancestor) {
    Object landmark;
    for (unsigned steps = 1; node && node != landmark; ++steps, node = parent_of(node)) {
        if (node == ancestor) return true;
        if (std::has_single_bit(steps)) landmark = node;
    }
    return false;
}

// Makes two children neighbours. An empty one stands for that end of the list.
void join(const Object& parent, const Object& left, const Object& right) {
    sePutObjectEx(left ? left : parent, left ? Name::nextSibling : Name::firstChild, right);
    sePutObjectEx(right ? right : parent, right ? Name::previousSibling : Name::lastChild, left);
}

// Links the child that the list now has at `index`.
void link_child(const Object& parent, const Object& child, int index) {
    const Object list = children_of(parent);
    sePutObjectEx(child, Name::parentNode, parent);
    join(parent, item_at(list, index - 1), child);
    join(parent, child, item_at(list, index + 1));
}

bool unlink_child(const Object& parent, const Object& child) {
    const Object list = children_of(parent);
    const auto index = index_of(list, child);
    if (!index) return false;
    remove_item(list, *index);
    join(parent, item_at(list, *index - 1), item_at(list, *index));
    sePutNullEx(child, Name::parentNode);
    return true;
}

// A move within one parent counts as a removal, which costs the child its id; a move to another does not.
void leave_parent(const Object& child, const Object& new_parent) {
    const Object parent = parent_of(child);
    if (parent == new_parent) {
        remove_child(parent, child);
    } else {
        unlink_child(parent, child);
    }
}

// Frees the child to go where `sibling` is, and tells where that is then.
std::optional<int> make_way(const Object& parent, const Object& child, const Object& sibling) {
    const Object list = children_of(parent);
    if (!can_adopt(parent, child) || !index_of(list, sibling)) return std::nullopt;
    if (child != sibling) leave_parent(child, parent);
    return index_of(list, sibling);
}

}  // namespace

bool has_child_nodes(const Object& node) {
    return list_end(children_of(node)) > 0;
}

bool can_adopt(const Object& parent, const Object& child) {
    if (!child || child == parent || !children_of(parent)) return false;
    return !has_child_nodes(child) || !lies_below(parent, child);
}

Object remove_child(const Object& parent, const Object& child) {
    if (!unlink_child(parent, child)) return {};
    Wrap_DOM_RemoveElementId(child);
    return child;
}

Object append_child(const Object& parent, const Object& child) {
    if (!can_adopt(parent, child)) return {};
    leave_parent(child, parent);
    append_new_child(parent, child);
    sePutNullEx(child, Name::nextSibling);
    return child;
}

Object insert_before(const Object& parent, const Object& child, const Object& reference) {
    if (!reference) return append_child(parent, child);
    if (node_type(child) == NodeType::Fragment) return {};
    const auto index = make_way(parent, child, reference);
    if (!index) return {};
    if (child != reference) insert_item(children_of(parent), child, *index);
    link_child(parent, child, *index);
    return child;
}

Object replace_child(const Object& parent, const Object& child, const Object& old_child) {
    const auto index = make_way(parent, child, old_child);
    if (!index) return {};
    set_item(children_of(parent), child, *index);
    sePutNullEx(old_child, Name::parentNode);
    link_child(parent, child, *index);
    return old_child;
}

void append_new_child(const Object& parent, const Object& child) {
    const Object list = children_of(parent);
    const int index = append_item(list, child);
    sePutObjectEx(child, Name::parentNode, parent);
    join(parent, index > 0 ? seGetObjectEx(list, index - 1) : Object(), child);
    sePutObjectEx(parent, Name::lastChild, child);
}

void link_siblings(const Object& list, int count) {
    Object previous;
    for (int index = 0; index < count; ++index) {
        const Object item = seGetObjectEx(list, index);
        if (!item) break;
        join({}, previous, item);
        previous = item;
    }
    join({}, previous, {});
}

}  // namespace vexa
