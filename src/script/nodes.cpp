/*
 * Builds document nodes by two routes that share the blanks in the context's private object, so
 * make_blank_nodes must have run first. The parser's route, DOM_create_node, copies a blank, fills
 * it and ties it to its parent at once, as a child or as an attribute. The functions for scripts
 * return a loose node that knows its owner document. Of those, attributes, text and comments are
 * copies, while elements, CDATA sections and fragments run a setup.
 */
#include "script/nodes.h"

#include <cstdio>

#include "base/text.h"
#include "page/node.h"
#include "script/attributes.h"
#include "script/character_data.h"
#include "script/handlers.h"
#include "script/lists.h"
#include "script/pools.h"
#include "script/setups.h"
#include "script/tree.h"

namespace vexa {
namespace {

struct BlankNode {
    NodeType type;
    Name kept_as;  // in the context's private object
    Setup& setup;
    // For members that copies get later. The parser makes room for an element's attributes and its
    // children's names as they come, but most elements have a child; character data and attributes have all
    // their members already.
    uint32_t room;
};

constexpr BlankNode kBlankNodes[] = {
    {NodeType::Element, Name::blankElement, DOMHTML_SetupHTMLElementObject, 1},
    {NodeType::Attribute, Name::blankAttribute, DOMCORE_SetupAttrObject, 0},
    {NodeType::Text, Name::blankText, DOMCORE_SetupTextObject, 0},
    {NodeType::Comment, Name::blankComment, DOMCORE_SetupCommentObject, 0},
};

Object copy_blank(ScriptContext& context, Name kept_as, uint32_t room = kRoomOfACopy) {
    return seCopyObject(seGetObjectEx(sePrivateObject(context), kept_as), room);
}

// A type without a row in kBlankNodes, such as Document or Fragment, gives an empty object, on
// which DOM_create_node gives up.
Object make_node(ScriptContext& context, NodeType type) {
    for (const BlankNode& blank : kBlankNodes) {
        if (blank.type == type) return copy_blank(context, blank.kept_as, blank.room);
    }
    return {};
}

// Each element needs lists of its own. The blank element holds null in both members, so its copies
// have no list in common.
void give_lists(ScriptContext& context, const Object& element) {
    sePutObjectEx(element, Name::attributes, make_attribute_map(context));
    sePutObjectEx(element, Name::childNodes, make_node_list(context));
}

void attach_parsed_attribute(const Object& element, const Object& attribute, std::string_view name,
                             std::optional<std::string_view> value, int index) {
    sePutObjectEx(attributes_of(element), index, attribute);
    // An attribute written without a value has its place in the list by now and needs no more: it
    // is neither mirrored on the element nor registered by id or name.
    if (!value) return;
    sePutStringEx(attribute, Name::nodeValue, *value);
    // `value` has to be filled before mirror_attribute, which is told to use that member.
    seMustAssign(attribute, Name::value, attribute, Name::nodeValue);
    if (is_event_attribute(name)) {
        browserEventHandler(element, name, *value);
    } else {
        mirror_attribute(element, name, attribute, Name::value);
    }
    register_by_attribute(element, name, *value);
}

Object owned_by(const Object& document, Object node) {
    sePutObjectEx(node, Name::ownerDocument, document);
    return node;
}

// Every type but Text is named and coded as a comment here, so callers pass only Text or Comment.
Object make_character_data(ScriptContext& context, NodeType type, std::string_view text) {
    Object node = make_node(context, type);
    sePutStringEx(node, Name::nodeName, type == NodeType::Text ? kTextNodeName : kCommentNodeName);
    set_code(node, type == NodeType::Text ? Tag::Text : Tag::Comment);
    set_data(node, text);
    return node;
}

}  // namespace

// The element and map setups link to the prototypes of global interfaces, which must therefore be
// in place.
void make_blank_nodes(ScriptContext& context) {
    const Object store = sePrivateObject(context);
    for (const BlankNode& blank : kBlankNodes) {
        const Object node = DOM_Create_Object(context, blank.setup);
        set_node_type(node, blank.type);
        // The element setup makes no `attributes`, so the blank gets the member here and
        // give_lists only changes its value in a copy.
        if (blank.type == NodeType::Element) sePutNullEx(node, Name::attributes);
        sePutObjectEx(store, blank.kept_as, node);
    }
    // Children go in and out anywhere in a list, so its items are kept in a block of their own.
    const Object list = seMakeList(context, 1);
    DOMCORE_SetupNodeListObject(list, {});
    sePutObjectEx(store, Name::blankList, list);
    sePutObjectEx(store, Name::blankMap, DOM_Create_Object(context, DOMCORE_SetupNamedNodeMapObject));
}

// With the blank list's room for one child, which most elements have.
Object make_node_list(ScriptContext& context) {
    return copy_blank(context, Name::blankList, 0);
}

// Most elements have no attributes; the parser makes room for those that it gives one.
Object make_attribute_map(ScriptContext& context) {
    return copy_blank(context, Name::blankMap, 0);
}

// The context comes from the parent, hence nothing is made without one. Attributes return early,
// as they belong in the parent's `attributes` and not among its children. An element gets its
// lists before it is appended, so it is ready for children of its own.
Object DOM_create_node(NodeType type, std::string_view name, std::optional<std::string_view> value,
                       const Object& parent, int index) {
    if (!parent) return {};
    ScriptContext& context = *parent.context();
    Object node = make_node(context, type);
    if (!node) return {};
    sePutStringEx(node, Name::nodeName, name);
    seMustAssign(node, Name::ownerDocument, parent, Name::ownerDocument);

    if (type == NodeType::Attribute) {
        attach_parsed_attribute(parent, node, name, value, index);
        return node;
    }
    if (type == NodeType::Element) {
        if (value) sePutStringEx(node, Name::nodeValue, *value);
        give_lists(context, node);
        // Only the upper-case name matches. The member goes to the global `document`, whichever
        // node is the parent.
        if (name == "BODY") {
            sePutObjectEx(seGetObjectEx(seGlobalObject(context), Name::document), Name::body, node);
        }
    } else if (value) {
        set_data(node, *value);
    }
    DOM_append_child(parent, node, name);
    return node;
}

void DOM_append_child(const Object& parent, const Object& child, std::string_view name) {
    // One at a time: a full table would otherwise grow by half as much again.
    seMakeRoom(children_of(parent), 1);
    // The child enters the tree first and becomes a named member second. A later child of the same
    // name takes over the member, not the earlier child's place in the tree.
    append_new_child(parent, child);
    if (!name.empty()) {
        seMakeRoom(parent, 1);
        sePutObjectEx(parent, name, child);
    }
    // A comment or stray text after the last end tag must not take the place of HTML.
    if (node_type(parent) == NodeType::Document && node_type(child) == NodeType::Element) {
        sePutObjectEx(parent, Name::documentElement, child);
    }
}

// The type is checked before the text is read, so a number is reported and then given as absent.
// With IsAbsent, an empty string counts as missing too.
std::optional<std::string> seGetStringDOM(const Object& object, Key key, EmptyText empty) {
    if (const auto number = seGetNumberEx(object, key)) std::printf("~1o1~ js/parser, 354: %d\n", *number);
    if (seGetType(object, key) != ValueType::String) return std::nullopt;
    auto text = seGetStringEx(object, key);
    return empty == EmptyText::IsAbsent && text == "" ? std::nullopt : text;
}

// The code is looked up by the upper-case name, while the node keeps the spelling it was given:
// `div` gets the code of `DIV` and stays `div`. The setup leaves nodeType at 0, so it is set here.
Object make_element(ScriptContext& context, std::string_view name, const Object& document) {
    const Object element = DOM_Create_Object(context, DOMCORE_SetupElementObject);
    set_node_type(element, NodeType::Element);
    sePutStringEx(element, Name::nodeName, name);
    sePutStringEx(element, Name::tagName, name);
    give_lists(context, element);
    set_code(element, tag2num(upper_case(name)).tag);
    return owned_by(document, element);
}

Object make_attribute(ScriptContext& context, std::string_view name, const Object& document) {
    const Object attribute = make_node(context, NodeType::Attribute);
    sePutStringEx(attribute, Name::name, name);
    set_code(attribute, attr2num(strlwr(name)));
    return owned_by(document, attribute);
}

Object make_text(ScriptContext& context, std::string_view text, const Object& document) {
    return owned_by(document, make_character_data(context, NodeType::Text, text));
}

Object make_comment(ScriptContext& context, std::string_view text, const Object& document) {
    return owned_by(document, make_character_data(context, NodeType::Comment, text));
}

// No blank is kept for this kind, so its setup runs each time, and `data` and `length` are written
// together to agree.
Object make_cdata_section(ScriptContext& context, std::string_view text, const Object& document) {
    const Object section = DOM_Create_Object(context, DOMCORE_SetupCDATASectionObject);
    sePutStringEx(section, Name::data, text);
    sePutNumberEx(section, Name::length, static_cast<int32_t>(text.size()));
    return owned_by(document, section);
}

Object make_fragment(ScriptContext& context, const Object& document) {
    const Object fragment = DOM_Create_Object(context, DOMCORE_SetupDocumentFragmentObject);
    set_node_type(fragment, NodeType::Fragment);
    return owned_by(document, fragment);
}

}  // namespace vexa
