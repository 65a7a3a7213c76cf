// The interfaces of DOM HTML.
#include "script/document.h"
#include "script/dom_libraries.h"
#include "script/interfaces.h"
#include "script/lists.h"
#include "script/pools.h"
#include "vexa/dom.h"

namespace vexa {
namespace {

// Without an argument nothing is written. Otherwise the first argument is added to the text that
// the parser of the current page reads next.
void write_text(Call& call) {
    if (call.count() > 0) write_markup(call.text(0));
}

// In markup a line break is as good as a space.
void write_line(Call& call) {
    // Text and space go over as one piece, so that write_markup takes both or, when the limit
    // would be passed, neither: writeln("<p>") adds four characters or none.
    if (call.count() > 0) write_markup(call.text(0) + ' ');
}

// The pool knows only the first element of a name.
void elements_by_name(Call& call) {
    const Object element = element_by_name(call.context(), call.text(0));
    // An unknown name gives null rather than an empty list, so a script has to test the result
    // before it reads an item or a length.
    if (!element) {
        call.return_null();
        return;
    }
    // The list starts as a plain object and gets its entry from append_item. It is made anew for
    // each call and holds exactly one element, so it does not follow later changes to the page.
    const Object list = seMakeObject(call.context());
    append_item(list, element);
    call.return_object(list);
}

// OPTGROUP alone has a setup but no interface object.
#define VEXA_ELEMENT(name) \
    std::string_view(#name) == "HTMLOptGroupElement" ? Interface{} : VEXA_INHERITS(name, HTMLElement),

// DOMImplementation, Document and Element are bases from the core library, which therefore has to
// be in the context before this one. HTMLElement stands ahead of the elements built on it. The
// names from VEXA_HTML_ELEMENTS each become one entry, where the one without an interface object
// is an empty Interface, as a macro expanded for every name cannot leave an entry out by comparing
// texts.
constexpr Interface kInterfaces[] = {VEXA_INHERITS(HTMLDOMImplementation, DOMImplementation),
                                     {"HTMLCollection"},
                                     {"HTMLOptionsCollection"},
                                     VEXA_INHERITS(HTMLDocument, Document),
                                     VEXA_INHERITS(HTMLElement, Element),
                                     VEXA_HTML_ELEMENTS(VEXA_ELEMENT)};

// clang-format off
#define VEXA_METHODS(X)                                                 \
    X(DOMHTML, HTMLDOMImplementation, createHTMLDocument, nothing, 1)   \
    X(DOMHTML, HTMLCollection, item, nothing, 1)                        \
    X(DOMHTML, HTMLCollection, namedItem, nothing, 1)                   \
    X(DOMHTML, HTMLOptionsCollection, item, nothing, 1)                 \
    X(DOMHTML, HTMLOptionsCollection, namedItem, nothing, 1)            \
    X(DOMHTML, HTMLDocument, write, write_text, 0, kAnyArgumentCount)   \
    X(DOMHTML, HTMLDocument, writeln, write_line, 0, kAnyArgumentCount) \
    X(DOMHTML, HTMLDocument, getElementsByName, elements_by_name, 1)    \
    X(DOMHTML, HTMLFormElement, submit, nothing, 0)                     \
    X(DOMHTML, HTMLFormElement, reset, nothing, 0)                      \
    X(DOMHTML, HTMLSelectElement, add, nothing, 2)                      \
    X(DOMHTML, HTMLSelectElement, remove, nothing, 1)                   \
    X(DOMHTML, HTMLSelectElement, blur, nothing, 0)                     \
    X(DOMHTML, HTMLSelectElement, focus, nothing, 0)                    \
    X(DOMHTML, HTMLInputElement, blur, nothing, 0)                      \
    X(DOMHTML, HTMLInputElement, focus, nothing, 0)                     \
    X(DOMHTML, HTMLInputElement, select, nothing, 0)                    \
    X(DOMHTML, HTMLInputElement, click, nothing, 0)                     \
    X(DOMHTML, HTMLTextAreaElement, blur, nothing, 0)                   \
    X(DOMHTML, HTMLTextAreaElement, focus, nothing, 0)                  \
    X(DOMHTML, HTMLTextAreaElement, select, nothing, 0)                 \
    X(DOMHTML, HTMLTableElement, createTHead, nothing, 0)               \
    X(DOMHTML, HTMLTableElement, deleteTHead, nothing, 0)               \
    X(DOMHTML, HTMLTableElement, createTFoot, nothing, 0)               \
    X(DOMHTML, HTMLTableElement, deleteTFoot, nothing, 0)               \
    X(DOMHTML, HTMLTableElement, createCaption, nothing, 0)             \
    X(DOMHTML, HTMLTableElement, deleteCaption, nothing, 0)             \
    X(DOMHTML, HTMLTableElement, insertRow, nothing, 1)                 \
    X(DOMHTML, HTMLTableElement, deleteRow, nothing, 1)                 \
    X(DOMHTML, HTMLTableSectionElement, insertRow, nothing, 1)          \
    X(DOMHTML, HTMLTableSectionElement, deleteRow, nothing, 1)          \
    X(DOMHTML, HTMLTableRowElement, insertCell, nothing, 1)             \
    X(DOMHTML, HTMLTableRowElement, deleteCell, nothing, 1)
// clang-format on

VEXA_METHODS(VEXA_NAME_METHOD)
constexpr Method kMethods[] = {VEXA_METHODS(VEXA_LIST_METHOD)};

// Method rows and interfaces meet here. Both must be compile-time constants, because table_of
// takes the library as a template argument; a handler or a name known only at run time cannot go
// into these lists.
constexpr Library kLibrary = {kInterfaces, kMethods};
constexpr auto DOMHTMLLibrary = table_of<kLibrary>();

}  // namespace

// Runs between the core and the style library. On false, InitializeLib_DOM returns an empty object
// and does not go on to the style library.
bool Initialize_DOMHTMLLib(ScriptContext& context) {
    return seAddLibTable(context, DOMHTMLLibrary);
}

}  // namespace vexa
