/*
 * Gives new objects their starting members. DOM_Create_Object makes an object and hands it to one
 * setup, which runs its base first, if it has one, and then adds to the result. Some setups also
 * link the object to the prototype of an interface, looked up by name in the global object. Setups
 * that differ only in their names are spelled out by macros from lists.
 */
#include "script/setups.h"

#include "vexa/dom.h"

namespace vexa {
namespace {

// Fills the object's `_prototype` from the `prototype` of the global constructor, and marks the
// member Builtin only once it is filled.
void link_to_interface(const Object& object, Key interface) {
    if (!object) return;
    const Object constructor = seGetObjectEx(seGlobalObject(*object.context()), interface);
    seMustAssign(object, Name::_prototype, constructor, Name::prototype);
    seSetAttribs(object, Name::_prototype, Attribs::Builtin);
}

// Runs the base for its members, then drops the link that the base may have made. A setup with an
// interface of its own must link after this call, as DOMHTML_SetupHTMLElementObject does; a link
// made earlier would be deleted here.
void derive(Setup& base, const Object& object, const dom_t& values) {
    base(object, values);
    seDelete(object, Name::_prototype);
}

}  // namespace

Object DOM_Create_Object(ScriptContext& context, Setup& setup, const dom_t& values) {
    Object object = seMakeObject(context);
    setup(object, values);
    return object;
}

Object DOMCORE_CreateDOMImplementationObject(ScriptContext& context, const dom_t& values) {
    return DOM_Create_Object(context, DOMCORE_SetupDOMImplementationObject, values);
}

// nodeType stays 0 until the maker of the node calls set_node_type. The links are put as null
// rather than left out, so a node has these members from the start.
void DOMCORE_SetupNodeObject(const Object& object, const dom_t& /*values*/) {
    sePutStringEx(object, Name::nodeName, "");
    sePutStringEx(object, Name::nodeValue, "");
    sePutNumberEx(object, Name::nodeType, 0);
    for (const Name link : {Name::parentNode, Name::childNodes, Name::firstChild, Name::lastChild,
                            Name::previousSibling, Name::nextSibling, Name::ownerDocument}) {
        sePutNullEx(object, link);
    }
}

void DOMCORE_SetupNodeListObject(const Object& object, const dom_t& /*values*/) {
    sePutNumberEx(object, Name::length, 0);
}

void DOMCORE_SetupElementObject(const Object& object, const dom_t& values) {
    DOMCORE_SetupNodeObject(object, values);
    sePutStringEx(object, Name::tagName, "");
}

void DOMCORE_SetupAttrObject(const Object& object, const dom_t& values) {
    DOMCORE_SetupNodeObject(object, values);
    sePutStringEx(object, Name::name, "");
    sePutStringEx(object, Name::value, "");
    sePutNullEx(object, Name::ownerElement);
}

// The map is linked here because make_attribute_map only copies the blank map and runs no setup
// afterwards.
void DOMCORE_SetupNamedNodeMapObject(const Object& object, const dom_t& /*values*/) {
    sePutNumberEx(object, Name::length, 0);
    link_to_interface(object, "NamedNodeMap");
}

void DOMCORE_SetupCharacterDataObject(const Object& object, const dom_t& values) {
    DOMCORE_SetupNodeObject(object, values);
    sePutStringEx(object, Name::data, "");
    sePutNumberEx(object, Name::length, 0);
}

void DOMHTML_SetupHTMLCollectionObject(const Object& object, const dom_t& values) {
    // The value goes in before the member is made Constant, as it is not meant to be written after
    // that.
    sePutNumberEx(object, Name::length, values.length);
    seSetAttribs(object, Name::length, Attribs::Constant);
}

void DOMHTML_SetupHTMLDocumentObject(const Object& object, const dom_t& values) {
    derive(DOMCORE_SetupDocumentObject, object, values);
    sePutObjectEx(object, Name::forms, values.forms);
    seSetAttribs(object, Name::forms, Attribs::Constant);
    link_to_interface(object, "HTMLDocument");
}

void DOMHTML_SetupHTMLElementObject(const Object& object, const dom_t& values) {
    derive(DOMCORE_SetupElementObject, object, values);
    link_to_interface(object, "HTMLElement");
}

void DOMSTYLE_SetupStyleSheetObject(const Object& object, const dom_t& values) {
    sePutStringEx(object, Name::type, values.type);
    sePutBoolEx(object, Name::disabled, values.disabled);
    sePutObjectEx(object, Name::ownerNode, values.owner_node);
    sePutObjectEx(object, Name::parentStyleSheet, values.parent_style_sheet);
    sePutStringEx(object, Name::href, values.href);
    sePutStringEx(object, Name::title, values.title);
    sePutObjectEx(object, Name::media, values.media);

    // `disabled` is only kept from being deleted, so it can still be switched; the other members
    // are fixed once filled.
    seSetAttribs(object, Name::disabled, Attribs::DontDelete);
    for (const Name fixed :
         {Name::type, Name::ownerNode, Name::parentStyleSheet, Name::href, Name::title, Name::media}) {
        seSetAttribs(object, fixed, Attribs::Constant);
    }
}

// The lists give three kinds of setup. These add no members, the alike ones keep everything that
// their base did, including a link, and the derived ones lose that link through derive.
#define VEXA_EMPTY_SETUP(library, interface) \
    void library##_Setup##interface##Object(const Object&, const dom_t&) {}
VEXA_EMPTY_SETUPS(VEXA_EMPTY_SETUP)

#define VEXA_ALIKE_SETUP(library, interface, base_library, base)                         \
    void library##_Setup##interface##Object(const Object& object, const dom_t& values) { \
        base_library##_Setup##base##Object(object, values);                              \
    }
VEXA_ALIKE_SETUPS(VEXA_ALIKE_SETUP)

#define VEXA_DERIVED_SETUP(library, interface, base_library, base)                       \
    void library##_Setup##interface##Object(const Object& object, const dom_t& values) { \
        derive(base_library##_Setup##base##Object, object, values);                      \
    }
VEXA_DERIVED_SETUPS(VEXA_DERIVED_SETUP)

}  // namespace vexa

using namespace vexa;

// These take raw pointers and are defined outside the namespace. The two pointers are joined into
// an Object for derive, and the values passed in are ignored in favour of empty ones. The object
// ends up with the members of an HTML element but without the link to HTMLElement.
#define VEXA_ELEMENT_SETUP(interface)                                                                   \
    void DOMHTML_Setup##interface##Object(ScriptContext* context, ScriptObject* object, const dom_t*) { \
        derive(DOMHTML_SetupHTMLElementObject, {context, object}, {});                                  \
    }
VEXA_HTML_ELEMENTS(VEXA_ELEMENT_SETUP)
