/* The document model, for C callers on the browser thread. Every object returned comes with a hold, which the
 * caller gives back with seFreeObject before the context ends. NULL stands for no object and for a refusal.
 */
#ifndef VEXA_DOM_H
#define VEXA_DOM_H

#include "vexa/records.h"

VEXA_OPAQUE(ScriptContext);
VEXA_OPAQUE(ScriptObject);
VEXA_OPAQUE(dom_t);

VEXA_BEGIN_C

VEXA_API void seFreeObject(ScriptContext* context, ScriptObject* object);

/* ---- Setting objects up ---- */

/* clang-format off */
#define VEXA_HTML_ELEMENTS(X)                                                                               \
    X(HTMLHtmlElement) X(HTMLHeadElement) X(HTMLLinkElement) X(HTMLTitleElement) X(HTMLMetaElement)         \
    X(HTMLBaseElement) X(HTMLIsIndexElement) X(HTMLStyleElement) X(HTMLBodyElement) X(HTMLFormElement)      \
    X(HTMLSelectElement) X(HTMLOptGroupElement) X(HTMLOptionElement) X(HTMLInputElement)                    \
    X(HTMLTextAreaElement) X(HTMLButtonElement) X(HTMLLabelElement) X(HTMLFieldSetElement)                  \
    X(HTMLLegendElement) X(HTMLUListElement) X(HTMLOListElement) X(HTMLDListElement)                        \
    X(HTMLDirectoryElement) X(HTMLMenuElement) X(HTMLLIElement) X(HTMLDivElement) X(HTMLParagraphElement)   \
    X(HTMLHeadingElement) X(HTMLQuoteElement) X(HTMLPreElement) X(HTMLBRElement) X(HTMLBaseFontElement)     \
    X(HTMLFontElement) X(HTMLHRElement) X(HTMLModElement) X(HTMLAnchorElement) X(HTMLImageElement)          \
    X(HTMLObjectElement) X(HTMLParamElement) X(HTMLAppletElement) X(HTMLMapElement) X(HTMLAreaElement)      \
    X(HTMLScriptElement) X(HTMLTableElement) X(HTMLTableCaptionElement) X(HTMLTableColElement)              \
    X(HTMLTableSectionElement) X(HTMLTableRowElement) X(HTMLTableCellElement) X(HTMLFrameSetElement)        \
    X(HTMLFrameElement) X(HTMLIFrameElement)
/* clang-format on */

/* As in DOMHTML_SetupHTMLBodyElementObject. Each gives the object the members of an element and no prototype
 * link; none reads `values`. */
#define VEXA_DECLARE_ELEMENT_SETUP(interface)                                                    \
    VEXA_API void DOMHTML_Setup##interface##Object(ScriptContext* context, ScriptObject* object, \
                                                   const dom_t* values);
VEXA_HTML_ELEMENTS(VEXA_DECLARE_ELEMENT_SETUP)
#undef VEXA_DECLARE_ELEMENT_SETUP

/* What the `value` of dom_setobj_attr points to. */
enum {
    DOM_VALUE_NUMBER = 1,  /* an int */
    DOM_VALUE_BOOLEAN = 2, /* an int */
    DOM_VALUE_TEXT = 3,    /* the first character */
    DOM_VALUE_OBJECT = 4   /* a ScriptObject*, which may be NULL */
};

/* Writes a member that scripts cannot delete, nor change unless it is `writable`. */
VEXA_API void dom_setobj_attr(ScriptContext* context, ScriptObject* object, const char* name,
                              const void* value, int kind, int writable);

/* ---- Child lists. `owner` is the node whose `childNodes` is meant. ---- */

VEXA_API void Wrap_DOM_UpdateSiblings(ScriptContext* context, ScriptObject* list, int count);
/* -1 if it is not there. */
VEXA_API int Wrap_NodeList_indexOf(ScriptContext* context, ScriptObject* owner, ScriptObject* node);
VEXA_API void Wrap_NodeList_append(ScriptContext* context, ScriptObject* owner, ScriptObject* node);
VEXA_API ScriptObject* Wrap_NodeList_removeAt(ScriptContext* context, ScriptObject* owner, int index);
VEXA_API ScriptObject* Wrap_NodeList_insertAt(ScriptContext* context, ScriptObject* owner, ScriptObject* node,
                                              int index);
/* The item replaced. With an index outside the list the node is added at the nearer end. */
VEXA_API ScriptObject* Wrap_NodeList_setAt(ScriptContext* context, ScriptObject* owner, ScriptObject* node,
                                           int index);
VEXA_API ScriptObject* Wrap_NodeList_clone(ScriptContext* context, ScriptObject* owner);

/* ---- Nodes. One that gets a new parent leaves its old one; none can become its own ancestor. ---- */

VEXA_API int Wrap_Node_hasChildNodes(ScriptContext* context, ScriptObject* node);
VEXA_API int Wrap_Node_hasAttributes(ScriptContext* context, ScriptObject* node);
VEXA_API ScriptObject* Wrap_Node_removeChild(ScriptContext* context, ScriptObject* parent,
                                             ScriptObject* child);
VEXA_API ScriptObject* Wrap_Node_appendChild(ScriptContext* context, ScriptObject* parent,
                                             ScriptObject* child);
VEXA_API ScriptObject* Wrap_Node_insertBefore(ScriptContext* context, ScriptObject* parent,
                                              ScriptObject* child, ScriptObject* reference);
VEXA_API ScriptObject* Wrap_Node_replaceChild(ScriptContext* context, ScriptObject* parent,
                                              ScriptObject* child, ScriptObject* old_child);
VEXA_API ScriptObject* Wrap_Node_cloneNode(ScriptContext* context, ScriptObject* node, int deep);

/* ---- Attributes. Those that set one return the one it replaced. ---- */

VEXA_API ScriptObject* Wrap_NamedNodeMap_clone(ScriptContext* context, ScriptObject* element);
VEXA_API ScriptObject* Wrap_NamedNodeMap_getNamedItem(ScriptContext* context, ScriptObject* map,
                                                      const char* name);
VEXA_API ScriptObject* Wrap_NamedNodeMap_setNamedItem(ScriptContext* context, ScriptObject* map,
                                                      ScriptObject* attribute);
VEXA_API ScriptObject* Wrap_NamedNodeMap_removeNamedItem(ScriptContext* context, ScriptObject* map,
                                                         const char* name);
/* The text lasts until the next call. */
VEXA_API const char* Wrap_Element_getAttribute(ScriptContext* context, ScriptObject* element,
                                               const char* name);
VEXA_API void Wrap_Element_setAttribute(ScriptContext* context, ScriptObject* element, const char* name,
                                        const char* value);
VEXA_API void Wrap_Element_removeAttribute(ScriptContext* context, ScriptObject* element, const char* name);
VEXA_API ScriptObject* Wrap_Element_getAttributeNode(ScriptContext* context, ScriptObject* element,
                                                     const char* name);
VEXA_API ScriptObject* Wrap_Element_setAttributeNode(ScriptContext* context, ScriptObject* element,
                                                     ScriptObject* attribute);
VEXA_API ScriptObject* Wrap_Element_removeAttributeNode(ScriptContext* context, ScriptObject* element,
                                                        ScriptObject* attribute);

/* ---- Texts and comments. Offsets and counts are in bytes. ---- */

/* The caller frees the text. */
VEXA_API char* Wrap_CharacterData_substringData(ScriptContext* context, ScriptObject* node, int offset,
                                                int count);
VEXA_API void Wrap_CharacterData_appendData(ScriptContext* context, ScriptObject* node, const char* text);
VEXA_API void Wrap_CharacterData_insertData(ScriptContext* context, ScriptObject* node, int offset,
                                            const char* text);
VEXA_API void Wrap_CharacterData_deleteData(ScriptContext* context, ScriptObject* node, int offset,
                                            int count);
VEXA_API void Wrap_CharacterData_replaceData(ScriptContext* context, ScriptObject* node, int offset,
                                             int count, const char* text);
VEXA_API ScriptObject* Wrap_Text_splitText(ScriptContext* context, ScriptObject* node, int offset);

/* ---- Copies of the global objects Element, Text, CharacterData and node ---- */

VEXA_API ScriptObject* built_element_node(ScriptContext* context);
VEXA_API ScriptObject* built_text_node(ScriptContext* context);
VEXA_API ScriptObject* built_comment_node(ScriptContext* context);
/* Puts the copy at `index` of the element's attributes. Only a page's script can have made `node`. */
VEXA_API ScriptObject* built_attribute_node(ScriptContext* context, int specified, ScriptObject* element,
                                            int index);

VEXA_END_C

#endif
