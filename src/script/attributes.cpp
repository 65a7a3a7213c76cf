/*
 * Keeps each attribute in two places: as a node in the element's list, and as a plain member of
 * the element under the attribute's own name. Setting by name changes the node that is there, or
 * else makes one and passes it to set_attribute_node, which lists, mirrors and registers it. A
 * value is read from the member alone, while looking up a node needs both the member and the list
 * entry. The two reserved names get no mirror.
 */
#include "script/attributes.h"

#include "page/atom.h"
#include "page/node.h"
#include "script/lists.h"
#include "script/nodes.h"
#include "script/pools.h"

namespace vexa {
namespace {

// The walk ends at the first index that has no item, and the first match wins.
std::optional<int> index_of_name(const Object& map, std::string_view name) {
    for (int index = 0; const Object item = item_at(map, index); ++index) {
        if (attribute_name(item) == name) return index;
    }
    return std::nullopt;
}

// Markup can spell these two, and their mirrors would cost the element its other attributes or its methods.
bool is_reserved(std::string_view name) {
    return name == "attributes" || name == "_prototype";
}

// False for a reserved name even if the list has such a node. set_attribute then makes a fresh
// node, which set_named_item puts in the place of the old one.
bool has_mirror(const Object& element, std::string_view name) {
    return has_attributes(element) && !is_reserved(name) && seIsPresent(element, name);
}

void set_value(const Object& attribute, std::string_view value) {
    sePutStringEx(attribute, Name::nodeValue, value);
    sePutStringEx(attribute, Name::value, value);
}

// The layout cannot tell by itself when a script empties a field that the page gave as empty.
void overrule_viewer(const Object& element, std::string_view attribute) {
    const Atom* box = box_of(element);
    if (!box || !box->is_control() || box->node != element) return;
    Control& control = box->control();
    // What counts is "checked" for a tickable control and "value" for the others, so setting
    // "value" on a tickable one does not mark it.
    if (attribute == (control.is_tickable() ? "checked" : "value")) control.set_by_script = true;
}

}  // namespace

std::string attribute_name(const Object& attribute) {
    std::string name = seGetStringEx(attribute, Name::nodeName).value_or("");
    return name.empty() ? seGetStringEx(attribute, Name::name).value_or("") : name;
}

void mirror_attribute(const Object& element, std::string_view name, const Object& attribute, Name value) {
    if (!is_reserved(name)) seMustAssign(element, name, attribute, value);
}

Object get_named_item(const Object& map, std::string_view name) {
    const auto index = index_of_name(map, name);
    return index ? item_at(map, *index) : Object();
}

Object set_named_item(const Object& map, const Object& attribute) {
    // An item of the same name gives up its place to the new one, so the order stays and no name
    // is added twice. A new name goes to the end.
    return set_item(map, attribute, index_of_name(map, attribute_name(attribute)).value_or(list_end(map)));
}

Object remove_named_item(const Object& map, std::string_view name) {
    const auto index = index_of_name(map, name);
    return index ? remove_item(map, *index) : Object();
}

bool has_attributes(const Object& element) {
    return list_end(attributes_of(element)) > 0;
}

std::optional<std::string> get_attribute(const Object& element, std::string_view name) {
    return seGetStringEx(element, name);
}

void set_attribute(const Object& element, std::string_view name, std::string_view value) {
    if (!element) return;
    overrule_viewer(element, name);
    // The node is changed in place, so a script that holds it sees the new value.
    if (const Object present = get_attribute_node(element, name)) {
        set_value(present, value);
        mirror_attribute(element, name, present, Name::value);
        return;
    }
    const Object attribute =
        make_attribute(*element.context(), name, seGetObjectEx(element, Name::ownerDocument));
    sePutStringEx(attribute, Name::nodeName, name);
    // The value must be there before the node is attached, because set_attribute_node mirrors and
    // registers only what it finds in `value`.
    set_value(attribute, value);
    sePutBoolEx(attribute, Name::specified, true);
    set_attribute_node(element, attribute);
}

void remove_attribute(const Object& element, std::string_view name) {
    // This also keeps seDelete away from the reserved names, where it would take the element's
    // whole list or its prototype link.
    if (!has_mirror(element, name)) return;
    remove_named_item(attributes_of(element), name);
    seDelete(element, name);
}

Object get_attribute_node(const Object& element, std::string_view name) {
    return has_mirror(element, name) ? get_named_item(attributes_of(element), name) : Object();
}

Object set_attribute_node(const Object& element, const Object& attribute) {
    sePutObjectEx(attribute, Name::ownerElement, element);
    Object replaced = set_named_item(attributes_of(element), attribute);
    // A node without a `value` is listed, but neither mirrored nor registered.
    if (const auto value = seGetStringEx(attribute, Name::value)) {
        const std::string name = attribute_name(attribute);
        mirror_attribute(element, name, attribute, Name::value);
        register_by_attribute(element, name, *value);
    }
    return replaced;
}

Object remove_attribute_node(const Object& element, const Object& attribute) {
    return attribute ? remove_named_item(attributes_of(element), attribute_name(attribute)) : Object();
}

}  // namespace vexa
