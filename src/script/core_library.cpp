// The interfaces of DOM Core.
#include "script/attributes.h"
#include "script/binding.h"
#include "script/character_data.h"
#include "script/clone.h"
#include "script/document.h"
#include "script/dom_libraries.h"
#include "script/interfaces.h"
#include "script/lists.h"
#include "script/nodes.h"
#include "script/pools.h"
#include "script/tree.h"

namespace vexa {
namespace {

// Unlike the operation it answers with the child even if that was not inserted, unless it never could be.
void insert_child(Call& call) {
    // The arguments are a child and a reference, and the method itself returns void: a script gets
    // its answer only through the return_ calls on `call`.
    const Object parent = call.self();
    const Object child = call.object(0);
    // A child that this parent cannot adopt ends the call with null before insert_before is tried.
    if (!can_adopt(parent, child)) {
        call.return_null();
        return;
    }
    // Only an object, null or undefined counts as a reference. With a number or a text, as in
    // insertBefore(child, 3), the insertion is skipped, yet the child is still returned below.
    const ValueType reference = call.type(1);
    if (reference == ValueType::Object || reference == ValueType::Null || reference == ValueType::Undefined) {
        // The result of insert_before is dropped, so a script that has to know whether the child
        // went in must look at the tree.
        insert_before(parent, child, call.object(1));
    }
    call.return_object(child);
}

// The box that Wrap_Node_focus returns is dropped and no result is set on the call, so a script is
// not told whether the focus moved.
void focus_node(Call& call) {
    Wrap_Node_focus(call.self());
}

// The maker is a template argument, so that each one gets a handler of its own with the plain
// signature that the method rows need. The receiver goes along as the last argument:
// document.createElement("P") becomes make_element(context, "P", document). A new maker fits only
// if it has exactly this signature.
template <Object (*kMake)(ScriptContext&, std::string_view, const Object&)>
void create(Call& call) {
    call.return_object(kMake(call.context(), call.text(0), call.self()));
}

// This one stands apart from create because make_fragment takes no text, just the context and the
// receiver.
void create_fragment(Call& call) {
    call.return_object(make_fragment(call.context(), call.self()));
}

// Unlike create, this does not pass the receiver on. Wrap_Document_getElementsByTagName, for one,
// starts from the document of the window, whichever document object the script used for the call.
// The answer is the single object that kFind gives.
template <Object (*kFind)(ScriptContext&, std::string_view)>
void look_up(Call& call) {
    call.return_object(kFind(call.context(), call.text(0)));
}

// A missing attribute reads as an empty text here, so a script cannot tell it from one whose value
// is empty; hasAttributes or getAttributeNode serve for that. C callers of
// Wrap_Element_getAttribute do see the difference, as they get null.
void attribute_or_empty(Call& call) {
    call.return_text(get_attribute(call.self(), call.text(0)).value_or(""));
}

// The position of a name gives its value, counted from the 1 that stands beside the table in
// kInterfaces: INDEX_SIZE_ERR is 1, NOT_FOUND_ERR is 8 and INVALID_ACCESS_ERR is 15, as in DOM
// Core. A name put in or taken out in the middle would shift all the later ones.
constexpr const char* kExceptionCodes[] = {
    "INDEX_SIZE_ERR",           "DOMSTRING_SIZE_ERR",  "HIERARCHY_REQUEST_ERR",       "WRONG_DOCUMENT_ERR",
    "INVALID_CHARACTER_ERR",    "NO_DATA_ALLOWED_ERR", "NO_MODIFICATION_ALLOWED_ERR", "NOT_FOUND_ERR",
    "NOT_SUPPORTED_ERR",        "INUSE_ATTRIBUTE_ERR", "INVALID_STATE_ERR",           "SYNTAX_ERR",
    "INVALID_MODIFICATION_ERR", "NAMESPACE_ERR",       "INVALID_ACCESS_ERR"};

// Numbered from 1 by position like the exception codes: ELEMENT_NODE is 1, TEXT_NODE 3,
// DOCUMENT_NODE 9 and NOTATION_NODE 12. Scripts compare these with a node's type, so the order has
// to stay that of DOM Core.
constexpr const char* kNodeTypes[] = {"ELEMENT_NODE",
                                      "ATTRIBUTE_NODE",
                                      "TEXT_NODE",
                                      "CDATA_SECTION_NODE",
                                      "ENTITY_REFERENCE_NODE",
                                      "ENTITY_NODE",
                                      "PROCESSING_INSTRUCTION_NODE",
                                      "COMMENT_NODE",
                                      "DOCUMENT_NODE",
                                      "DOCUMENT_TYPE_NODE",
                                      "DOCUMENT_FRAGMENT_NODE",
                                      "NOTATION_NODE"};

// Each base stands above the interfaces that inherit from it: Node comes before CharacterData,
// that before Text, and Text before CDATASection. The constants belong to DOMException and Node
// alone; the 1 is the value of the first name in the list.
constexpr Interface kInterfaces[] = {
    {.name = "DOMException", .constants = {1, kExceptionCodes}},
    {"DOMImplementation"},
    {.name = "Node", .constants = {1, kNodeTypes}},
    VEXA_INHERITS(DocumentFragment, Node),
    VEXA_INHERITS(Document, Node),
    {"NodeList"},
    {"NamedNodeMap"},
    VEXA_INHERITS(CharacterData, Node),
    VEXA_INHERITS(Attr, Node),
    VEXA_INHERITS(Element, Node),
    VEXA_INHERITS(Text, CharacterData),
    VEXA_INHERITS(Comment, CharacterData),
    VEXA_INHERITS(CDATASection, Text),
    VEXA_INHERITS(DocumentType, Node),
    VEXA_INHERITS(Notation, Node),
    VEXA_INHERITS(Entity, Node),
    VEXA_INHERITS(EntityReference, Node),
    VEXA_INHERITS(ProcessingInstruction, Node),
};

// clang-format off
#define VEXA_METHODS(X)                                                                        \
    X(DOMCORE, DOMImplementation, hasFeature, nothing, 2)                                      \
    X(DOMCORE, DOMImplementation, createDocumentType, nothing, 3)                              \
    X(DOMCORE, DOMImplementation, createDocument, nothing, 2)                                  \
    X(DOMCORE, Node, insertBefore, insert_child, 2)                                            \
    X(DOMCORE, Node, replaceChild, on_self<replace_child>, 2)                                  \
    X(DOMCORE, Node, removeChild, on_self<remove_child>, 1)                                    \
    X(DOMCORE, Node, appendChild, on_self<append_child>, 1)                                    \
    X(DOMCORE, Node, hasChildNodes, on_self<has_child_nodes>, 0)                               \
    X(DOMCORE, Node, cloneNode, on_self<clone_node>, 1)                                        \
    X(DOMCORE, Node, normalize, nothing, 0)                                                    \
    X(DOMCORE, Node, isSupported, nothing, 2)                                                  \
    X(DOMCORE, Node, hasAttributes, on_self<has_attributes>, 0)                                \
    X(DOMCORE, Node, focus, focus_node, 0)                                                     \
    X(DOMCORE, Document, createElement, create<make_element>, 1)                               \
    X(DOMCORE, Document, createDocumentFragment, create_fragment, 0)                           \
    X(DOMCORE, Document, createTextNode, create<make_text>, 1)                                 \
    X(DOMCORE, Document, createComment, create<make_comment>, 1)                               \
    X(DOMCORE, Document, createCDATASection, create<make_cdata_section>, 1)                    \
    X(DOMCORE, Document, createProcessingInstruction, nothing, 2)                              \
    X(DOMCORE, Document, createAttribute, create<make_attribute>, 1)                           \
    X(DOMCORE, Document, createEntityReference, nothing, 1)                                    \
    X(DOMCORE, Document, getElementsByTagName, look_up<Wrap_Document_getElementsByTagName>, 1) \
    X(DOMCORE, Document, importNode, nothing, 2)                                               \
    X(DOMCORE, Document, getElementById, look_up<Wrap_Document_getElementById>, 1)             \
    X(DOMCORE, NodeList, item, on_self<item_at>, 1)                                            \
    X(DOMCORE, NamedNodeMap, getNamedItem, on_self<get_named_item>, 1)                         \
    X(DOMCORE, NamedNodeMap, setNamedItem, on_self<set_named_item>, 1)                         \
    X(DOMCORE, NamedNodeMap, removeNamedItem, on_self<remove_named_item>, 1)                   \
    X(DOMCORE, NamedNodeMap, item, on_self<item_at>, 1)                                        \
    X(DOMCORE, CharacterData, substringData, on_self<substring_data>, 2)                       \
    X(DOMCORE, CharacterData, appendData, on_self<append_data>, 1)                             \
    X(DOMCORE, CharacterData, insertData, on_self<insert_data>, 2)                             \
    X(DOMCORE, CharacterData, deleteData, on_self<delete_data>, 2)                             \
    X(DOMCORE, CharacterData, replaceData, on_self<replace_data>, 3)                           \
    X(DOMCORE, Element, getAttribute, attribute_or_empty, 1)                                   \
    X(DOMCORE, Element, setAttribute, on_self<set_attribute>, 2)                               \
    X(DOMCORE, Element, removeAttribute, on_self<remove_attribute>, 1)                         \
    X(DOMCORE, Element, getAttributeNode, on_self<get_attribute_node>, 1)                      \
    X(DOMCORE, Element, setAttributeNode, on_self<set_attribute_node>, 1)                      \
    X(DOMCORE, Element, removeAttributeNode, on_self<remove_attribute_node>, 1)                \
    X(DOMCORE, Text, splitText, on_self<split_text>, 1)
// clang-format on

VEXA_METHODS(VEXA_NAME_METHOD)
constexpr Method kMethods[] = {VEXA_METHODS(VEXA_LIST_METHOD)};

// VEXA_METHODS is expanded twice above, once to name the methods and once to fill kMethods, so a
// new method needs a single new row. The library is a template argument below, which is why it and
// both arrays must be constants at namespace scope.
constexpr Library kLibrary = {kInterfaces, kMethods};
// The table is worked out at compile time and lives as long as the program, so the same one can
// serve each context.
constexpr auto DOMCoreLibrary = table_of<kLibrary>();

}  // namespace

// Has to succeed before the HTML library is added, whose interfaces name DOMImplementation,
// Document and Element as their bases. On false, InitializeLib_DOM stops and makes no document.
bool Initialize_DOMCoreLib(ScriptContext& context) {
    return seAddLibTable(context, DOMCoreLibrary);
}

}  // namespace vexa
