// The C face of the document model: raw objects and C texts in, held objects out.
#include <cstring>

#include "script/attributes.h"
#include "script/character_data.h"
#include "script/clone.h"
#include "script/lists.h"
#include "script/tree.h"
#include "vexa/dom.h"

namespace vexa {
namespace {

// A std::string_view must not be built from a null pointer, so a null C text is turned into an
// empty one. For the functions below this means that a null name or value acts like "".
std::string_view text_of(const char* text) {
    return text ? text : "";
}

// The caller gets an object of its own, so members it sets on the copy do not end up on the global
// one, which serves as the pattern for later copies.
Object copy_of_global(ScriptContext& context, Key name) {
    return replica_node_object(seGetObjectEx(seGlobalObject(context), name));
}

}  // namespace
}  // namespace vexa

using namespace vexa;

// What `value` points to depends on `kind`: an int for a number or a boolean, the characters
// themselves for a text, and a variable holding a ScriptObject pointer for an object. The two must
// match, since the casts below cannot check it. A null `value` leaves the object as it is.
void dom_setobj_attr(ScriptContext* context, ScriptObject* object, const char* name, const void* value,
                     int kind, int writable) {
    if (!value) return;
    const Object target(context, object);
    const Key key = text_of(name);
    switch (kind) {
        case DOM_VALUE_NUMBER: sePutNumberEx(target, key, *static_cast<const int*>(value)); break;
        // Any int other than 0 counts as true, so 2 and -1 do as well as 1.
        case DOM_VALUE_BOOLEAN: sePutBoolEx(target, key, *static_cast<const int*>(value) != 0); break;
        case DOM_VALUE_TEXT: sePutStringEx(target, key, static_cast<const char*>(value)); break;
        case DOM_VALUE_OBJECT:
            sePutObjectEx(target, key, {context, *static_cast<ScriptObject* const*>(value)});
            break;
        // An unknown kind has stored nothing, so it leaves before the attributes of the member are
        // touched.
        default: return;
    }
    // Applies to the member just stored: writable or not, a script cannot delete it, and with
    // `writable` 0 it cannot change it either.
    seSetAttribs(target, key, writable ? Attribs::DontDelete : Attribs::Constant);
}

// Takes the list itself, whereas the NodeList functions below take the node that owns the list and
// look it up with children_of.
void Wrap_DOM_UpdateSiblings(ScriptContext* context, ScriptObject* list, int count) {
    link_siblings({context, list}, count);
}

// C has no optional, so -1 stands for a node that is not among the owner's children.
int Wrap_NodeList_indexOf(ScriptContext* context, ScriptObject* owner, ScriptObject* node) {
    return index_of(children_of({context, owner}), {context, node}).value_or(-1);
}

// A null node is ignored here, before the list is even looked up.
void Wrap_NodeList_append(ScriptContext* context, ScriptObject* owner, ScriptObject* node) {
    if (node) append_item(children_of({context, owner}), {context, node});
}

// release() gives up the hold of the temporary Object without dropping it, so the hold passes to
// the caller, who has to let go of the object in the end. The same goes for the other functions
// here that return a ScriptObject pointer.
ScriptObject* Wrap_NodeList_removeAt(ScriptContext* context, ScriptObject* owner, int index) {
    return remove_item(children_of({context, owner}), index).release();
}

ScriptObject* Wrap_NodeList_insertAt(ScriptContext* context, ScriptObject* owner, ScriptObject* node,
                                     int index) {
    return insert_item(children_of({context, owner}), {context, node}, index).release();
}

ScriptObject* Wrap_NodeList_setAt(ScriptContext* context, ScriptObject* owner, ScriptObject* node,
                                  int index) {
    return set_item(children_of({context, owner}), {context, node}, index).release();
}

// The copies come in a new list, so changing that list does not change the children of `owner`.
ScriptObject* Wrap_NodeList_clone(ScriptContext* context, ScriptObject* owner) {
    return clone_children({context, owner}).release();
}

int Wrap_Node_hasChildNodes(ScriptContext* context, ScriptObject* node) {
    return has_child_nodes({context, node});
}

int Wrap_Node_hasAttributes(ScriptContext* context, ScriptObject* node) {
    return has_attributes({context, node});
}

ScriptObject* Wrap_Node_removeChild(ScriptContext* context, ScriptObject* parent, ScriptObject* child) {
    return remove_child({context, parent}, {context, child}).release();
}

ScriptObject* Wrap_Node_appendChild(ScriptContext* context, ScriptObject* parent, ScriptObject* child) {
    return append_child({context, parent}, {context, child}).release();
}

ScriptObject* Wrap_Node_insertBefore(ScriptContext* context, ScriptObject* parent, ScriptObject* child,
                                     ScriptObject* reference) {
    return insert_before({context, parent}, {context, child}, {context, reference}).release();
}

ScriptObject* Wrap_Node_replaceChild(ScriptContext* context, ScriptObject* parent, ScriptObject* child,
                                     ScriptObject* old_child) {
    return replace_child({context, parent}, {context, child}, {context, old_child}).release();
}

ScriptObject* Wrap_Node_cloneNode(ScriptContext* context, ScriptObject* node, int deep) {
    return clone_node({context, node}, deep != 0).release();
}

// Takes the element, not its map, unlike the three NamedNodeMap functions that follow.
ScriptObject* Wrap_NamedNodeMap_clone(ScriptContext* context, ScriptObject* element) {
    return clone_attributes({context, element}).release();
}

ScriptObject* Wrap_NamedNodeMap_getNamedItem(ScriptContext* context, ScriptObject* map, const char* name) {
    return get_named_item({context, map}, text_of(name)).release();
}

ScriptObject* Wrap_NamedNodeMap_setNamedItem(ScriptContext* context, ScriptObject* map,
                                             ScriptObject* attribute) {
    return set_named_item({context, map}, {context, attribute}).release();
}

ScriptObject* Wrap_NamedNodeMap_removeNamedItem(ScriptContext* context, ScriptObject* map, const char* name) {
    return remove_named_item({context, map}, text_of(name)).release();
}

// Null means that the element has no such attribute, while an attribute with an empty value gives
// "".
const char* Wrap_Element_getAttribute(ScriptContext* context, ScriptObject* element, const char* name) {
    // Keeps the text alive after the return. There is one such variable for all elements and
    // contexts, so the next call replaces it: a caller that wants to compare two attributes must
    // copy the first before asking for the second. The caller must not free the result.
    static std::optional<std::string> value;
    value = get_attribute({context, element}, text_of(name));
    return value ? value->c_str() : nullptr;
}

// A null value sets an empty one; it does not remove the attribute.
void Wrap_Element_setAttribute(ScriptContext* context, ScriptObject* element, const char* name,
                               const char* value) {
    set_attribute({context, element}, text_of(name), text_of(value));
}

void Wrap_Element_removeAttribute(ScriptContext* context, ScriptObject* element, const char* name) {
    remove_attribute({context, element}, text_of(name));
}

ScriptObject* Wrap_Element_getAttributeNode(ScriptContext* context, ScriptObject* element, const char* name) {
    return get_attribute_node({context, element}, text_of(name)).release();
}

ScriptObject* Wrap_Element_setAttributeNode(ScriptContext* context, ScriptObject* element,
                                            ScriptObject* attribute) {
    return set_attribute_node({context, element}, {context, attribute}).release();
}

ScriptObject* Wrap_Element_removeAttributeNode(ScriptContext* context, ScriptObject* element,
                                               ScriptObject* attribute) {
    return remove_attribute_node({context, element}, {context, attribute}).release();
}

// Unlike the result of Wrap_Element_getAttribute, this one is a copy made by strdup, which the
// caller must free. Null means that there was no such piece, or no memory for the copy. As a C
// text it ends at the first zero character.
char* Wrap_CharacterData_substringData(ScriptContext* context, ScriptObject* node, int offset, int count) {
    const auto piece = substring_data({context, node}, offset, count);
    return piece ? strdup(piece->c_str()) : nullptr;
}

void Wrap_CharacterData_appendData(ScriptContext* context, ScriptObject* node, const char* text) {
    append_data({context, node}, text_of(text));
}

void Wrap_CharacterData_insertData(ScriptContext* context, ScriptObject* node, int offset, const char* text) {
    insert_data({context, node}, offset, text_of(text));
}

void Wrap_CharacterData_deleteData(ScriptContext* context, ScriptObject* node, int offset, int count) {
    delete_data({context, node}, offset, count);
}

// With a null text the range is replaced by nothing.
void Wrap_CharacterData_replaceData(ScriptContext* context, ScriptObject* node, int offset, int count,
                                    const char* text) {
    replace_data({context, node}, offset, count, text_of(text));
}

ScriptObject* Wrap_Text_splitText(ScriptContext* context, ScriptObject* node, int offset) {
    return split_text({context, node}, offset).release();
}

// The copy is made from the global object `Element` and not by make_element, so no name, owner or
// parent is set here; that is left to the caller.
ScriptObject* built_element_node(ScriptContext* context) {
    return copy_of_global(*context, "Element").release();
}

ScriptObject* built_text_node(ScriptContext* context) {
    return copy_of_global(*context, "Text").release();
}

ScriptObject* built_comment_node(ScriptContext* context) {
    return copy_of_global(*context, "CharacterData").release();
}

// Links a new attribute node into the element's list at the given position. Its name and value are
// not set here.
ScriptObject* built_attribute_node(ScriptContext* context, int specified, ScriptObject* element, int index) {
    const Object owner(context, element);
    Object attribute = copy_of_global(*context, "node");
    // Checked before the list is touched, so a failed copy leaves the element unchanged.
    if (!attribute) return nullptr;
    // Stores straight under the index, in place of whatever was there, without a search for an
    // attribute of the same name.
    sePutObjectEx(attributes_of(owner), index, attribute);
    // The back link closes a circle: the element leads to its list, that to the attribute, and
    // this to the element again.
    sePutObjectEx(attribute, Name::ownerElement, owner);
    sePutBoolEx(attribute, Name::specified, specified != 0);
    return attribute.release();
}
