/*
 * Copies nodes, alone or with all that is below them. A copy starts out sharing the lists of its
 * original, and an element is then given its own attributes and an empty child list. The
 * descendants are copied with a list of pairs still to do, each an original and its copy, instead
 * of by recursion. The last two functions copy whole script objects and do not use the node code.
 */
#include "script/clone.h"

#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "page/node.h"
#include "script/attributes.h"
#include "script/lists.h"
#include "script/nodes.h"
#include "script/setups.h"
#include "script/tree.h"

namespace vexa {
namespace {

void copy_members(const Object& from, const Object& to, std::initializer_list<Name> members) {
    for (const Name member : members) seMustAssign(to, member, from, member);
}

template <typename Code>
Object copy_as(const Object& node, Setup& setup, Code code, std::initializer_list<Name> own_members) {
    // The setup makes an object of the right kind, and only the members named here are carried
    // over. Parent, siblings and owner element are not among them, so the copy starts outside any
    // tree.
    Object copy = DOM_Create_Object(*node.context(), setup);
    copy_members(node, copy, own_members);
    copy_members(node, copy,
                 {Name::nodeType, Name::nodeName, Name::nodeValue, Name::attributes, Name::childNodes,
                  Name::ownerDocument});
    set_code(copy, code);
    return copy;
}

// The copy still shares the node's lists.
Object copy_bare(const Object& node) {
    const std::string name = seGetStringEx(node, Name::nodeName).value_or("");
    switch (node_type(node)) {
        case NodeType::Element:
            return copy_as(node, DOMCORE_SetupElementObject, tag2num(name).tag, {Name::tagName});
        case NodeType::Attribute:
            return copy_as(node, DOMCORE_SetupAttrObject, attr2num(name),
                           {Name::name, Name::value, Name::specified});
        case NodeType::Text:
            return copy_as(node, DOMCORE_SetupTextObject, Tag::Text, {Name::data, Name::length});
        case NodeType::Comment:
            return copy_as(node, DOMCORE_SetupCommentObject, Tag::Comment, {Name::data, Name::length});
        // Any other type gets only the members that all nodes share.
        default: return copy_as(node, DOMCORE_SetupNodeObject, Tag::Unknown, {});
    }
}

Object copy_without_children(const Object& node) {
    Object copy = copy_bare(node);
    // Copies that are not elements keep the shared lists, so nothing may be appended to them.
    if (node_type(copy) != NodeType::Element) return copy;
    if (attributes_of(node)) {
        const Object map = clone_attributes(node);
        sePutObjectEx(copy, Name::attributes, map);
        for (int index = 0; const Object attribute = item_at(map, index); ++index) {
            mirror_attribute(copy, attribute_name(attribute), attribute, Name::nodeValue);
            // copy_bare does not carry this over, and it must name the copy and not the original
            // element.
            sePutObjectEx(attribute, Name::ownerElement, copy);
        }
    }
    // After the mirrors, one of which could have that name.
    sePutObjectEx(copy, Name::childNodes, make_node_list(*node.context()));
    return copy;
}

// A script can make a tree deeper than the stack, and put a node into it twice or below itself. So this does
// not recurse, and copies no node a second time.
void copy_descendants(const Object& root, const Object& root_copy) {
    // All children of a node are appended in one go, so siblings keep their order although the
    // pair added last is taken first.
    std::vector<std::pair<Object, Object>> waiting{{root, root_copy}};
    // Holds originals, not copies, and the root from the start: if a script has put the root below
    // its own child, the copying stops there.
    std::unordered_set<ScriptObject*> met{root.get()};
    while (!waiting.empty()) {
        const auto [node, copy] = std::move(waiting.back());
        waiting.pop_back();
        const Object children = children_of(node);
        for (int index = 0; const Object child = item_at(children, index); ++index) {
            // The rest of the list is left too, so that a list which many nodes share is read only once.
            if (!met.insert(child.get()).second) break;
            const Object child_copy = copy_without_children(child);
            if (!child_copy) return;
            append_new_child(copy, child_copy);
            // Only elements go on the list. Another node's copy still shares the child list of its
            // original, and appending to it would change the original.
            if (node_type(child_copy) == NodeType::Element) waiting.emplace_back(child, child_copy);
        }
    }
}

}  // namespace

Object clone_node(const Object& node, bool deep) {
    if (!node) return {};
    Object copy = copy_without_children(node);
    if (deep && node_type(copy) == NodeType::Element) copy_descendants(node, copy);
    return copy;
}

Object clone_children(const Object& owner) {
    if (!owner) return {};
    // A nameless element that stands in for the parent, so that copy_descendants can be used as it
    // is. Only its child list is returned.
    const Object holder = make_element(*owner.context(), "", {});
    copy_descendants(owner, holder);
    Object list = children_of(holder);
    for (int index = 0; const Object copy = item_at(list, index); ++index) {
        // Appending made the holder their parent, and it is no part of any tree.
        sePutNullEx(copy, Name::parentNode);
    }
    return list;
}

Object clone_attributes(const Object& element) {
    if (!element) return {};
    const Object attributes = attributes_of(element);
    Object map = make_attribute_map(*element.context());
    seMakeRoom(map, static_cast<uint32_t>(item_count(attributes)));
    for (int index = 0; const Object attribute = item_at(attributes, index); ++index) {
        const Object copy = copy_bare(attribute);
        // A copy that fails ends the map early, and the attributes copied so far are still
        // returned.
        if (!copy) break;
        append_item(map, copy);
    }
    return map;
}

Object replica_node_object(const Object& source) {
    return seCopyObject(source);
}

// The prototype is copied as well, so that a member added to that of the copy does not show up in
// the source. Only this one link is followed here; a prototype further up is left as seCopyObject
// gave it.
void replica_node_object(const Object& source, const Object& target, Key member) {
    const Object copy = replica_node_object(source);
    if (const Object link = seGetObjectEx(source, Name::_prototype)) {
        sePutObjectEx(copy, Name::_prototype, replica_node_object(link));
    }
    sePutObjectEx(target, member, copy);
}

}  // namespace vexa
