// What a fresh object of each DOM interface looks like. A setup gives an object the members of one interface,
// and DOM_Create_Object makes an object with one. The setups of the HTML elements are in vexa/dom.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/engine.h"

namespace vexa {

// The initial values that some setups take.
struct dom_t {
    int32_t length = 0;  // of a collection or a list of style sheets
    Object forms;        // of a document

    // Of a style sheet.
    std::string_view type;
    bool disabled = false;
    Object owner_node;
    Object parent_style_sheet;
    std::string_view href;
    std::string_view title;
    Object media;
};

using Setup = void(const Object& object, const dom_t& values);

// Empty if the context is out of memory.
Object DOM_Create_Object(ScriptContext& context, Setup& setup, const dom_t& values = {});
Object DOMCORE_CreateDOMImplementationObject(ScriptContext& context, const dom_t& values = {});

// ---- Setups with members of their own ----

Setup DOMCORE_SetupNodeObject, DOMCORE_SetupNodeListObject, DOMCORE_SetupElementObject,
    DOMCORE_SetupAttrObject, DOMCORE_SetupNamedNodeMapObject, DOMCORE_SetupCharacterDataObject,
    DOMHTML_SetupHTMLCollectionObject, DOMHTML_SetupHTMLDocumentObject, DOMHTML_SetupHTMLElementObject,
    DOMSTYLE_SetupStyleSheetObject;

// ---- Setups that add nothing ----

// clang-format off
#define VEXA_EMPTY_SETUPS(X)                                                                                \
    X(DOMCORE, DOMException) X(DOMCORE, DOMImplementation) X(DOMHTML, HTMLOptionsCollection)                \
    X(DOMSTYLE, MediaList) X(DOMSTYLE, LinkStyle) X(DOMSTYLE, DocumentStyle) X(DOMSTYLE, CSSRuleList)       \
    X(DOMSTYLE, CSSRule) X(DOMSTYLE, CSSStyleDeclaration) X(DOMSTYLE, CSSValue) X(DOMSTYLE, RGBColor)       \
    X(DOMSTYLE, Rect) X(DOMSTYLE, Counter) X(DOMSTYLE, ViewCSS) X(DOMSTYLE, ElementCSSInlineStyle)          \
    X(DOMSTYLE, CSS2Properties)

// Each does just what the second does.
#define VEXA_ALIKE_SETUPS(X)                                       \
    X(DOMCORE, Document, DOMCORE, Node)                            \
    X(DOMCORE, Text, DOMCORE, CharacterData)                       \
    X(DOMCORE, Comment, DOMCORE, CharacterData)                    \
    X(DOMSTYLE, StyleSheetList, DOMHTML, HTMLCollection)

// Each does what the second does and then cuts the prototype link, so its objects reach no method at all.
#define VEXA_DERIVED_SETUPS(X)                                     \
    X(DOMCORE, DocumentFragment, DOMCORE, Node)                    \
    X(DOMCORE, CDATASection, DOMCORE, Text)                        \
    X(DOMCORE, DocumentType, DOMCORE, Node)                        \
    X(DOMCORE, Notation, DOMCORE, Node)                            \
    X(DOMCORE, Entity, DOMCORE, Node)                              \
    X(DOMCORE, EntityReference, DOMCORE, Node)                     \
    X(DOMCORE, ProcessingInstruction, DOMCORE, Node)               \
    X(DOMHTML, HTMLDOMImplementation, DOMCORE, DOMImplementation)  \
    X(DOMSTYLE, CSSStyleSheet, DOMSTYLE, StyleSheet)               \
    X(DOMSTYLE, CSSStyleRule, DOMSTYLE, CSSRule)                   \
    X(DOMSTYLE, CSSMediaRule, DOMSTYLE, CSSRule)                   \
    X(DOMSTYLE, CSSFontFaceRule, DOMSTYLE, CSSRule)                \
    X(DOMSTYLE, CSSPageRule, DOMSTYLE, CSSRule)                    \
    X(DOMSTYLE, CSSImportRule, DOMSTYLE, CSSRule)                  \
    X(DOMSTYLE, CSSCharsetRule, DOMSTYLE, CSSRule)                 \
    X(DOMSTYLE, CSSUnknownRule, DOMSTYLE, CSSRule)                 \
    X(DOMSTYLE, CSSPrimitiveValue, DOMSTYLE, CSSValue)             \
    X(DOMSTYLE, CSSValueList, DOMSTYLE, CSSValue)                  \
    X(DOMSTYLE, DocumentCSS, DOMSTYLE, DocumentStyle)              \
    X(DOMSTYLE, DOMImplementationCSS, DOMCORE, DOMImplementation)
// clang-format on

// As in DOMSTYLE_SetupCSSStyleSheetObject.
#define VEXA_DECLARE_SETUP(library, interface, ...) Setup library##_Setup##interface##Object;
VEXA_EMPTY_SETUPS(VEXA_DECLARE_SETUP)
VEXA_ALIKE_SETUPS(VEXA_DECLARE_SETUP)
VEXA_DERIVED_SETUPS(VEXA_DECLARE_SETUP)
#undef VEXA_DECLARE_SETUP

}  // namespace vexa
