/*
 * Sets up the `document` of a script context, finds nodes by name, moves the focus and collects
 * the text that scripts write. InitializeLib_DOM has to come first: it adds the libraries, makes
 * the blank nodes and then stores the new document on both the window and the global object.
 * Searches of the whole document start from the window's link. Focus and written text belong to
 * the current page instead, where layout and parser pick them up.
 */
#include "script/document.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "base/limits.h"
#include "page/browser_context.h"
#include "page/node.h"
#include "script/dom_libraries.h"
#include "script/nodes.h"
#include "script/setups.h"

namespace vexa {
namespace {

Object make_document(ScriptContext& context) {
    Object document =
        DOM_Create_Object(context, DOMHTML_SetupHTMLDocumentObject,
                          {.forms = DOM_Create_Object(context, DOMHTML_SetupHTMLCollectionObject)});
    set_code(document, Tag::Document);
    set_node_type(document, NodeType::Document);
    sePutStringEx(document, Name::nodeName, "#document");
    sePutObjectEx(document, Name::childNodes, make_node_list(context));
    // DOM Core has null here, but this document names itself, so a walk along ownerDocument does
    // not end on its own.
    sePutObjectEx(document, Name::ownerDocument, document);
    sePutObjectEx(document, Name::styleSheets,
                  DOM_Create_Object(context, DOMSTYLE_SetupStyleSheetListObject));
    sePutObjectEx(document, Name::all, seMakeArray(context));
    return document;
}

}  // namespace

Object window_of(ScriptContext& context) {
    return seGetObjectEx(seGlobalObject(context), Name::window);
}

Object InitializeLib_DOM(ScriptContext& context) {
    // The first failure skips the libraries after it, and nothing here takes back those already
    // added.
    if (!Initialize_DOMCoreLib(context) || !Initialize_DOMHTMLLib(context) ||
        !Initialize_DOMStyleLib(context)) {
        return {};
    }
    make_blank_nodes(context);

    Object document = make_document(context);
    const Object window = window_of(context);
    sePutObjectEx(window, Name::document, document);
    // Keeps a script's `delete` from removing the link that window_of callers read the document
    // through.
    seSetAttribs(window, Name::document, Attribs::DontDelete);
    sePutObjectEx(seGlobalObject(context), Name::document, document);
    return document;
}

Object Wrap_Document_findElementsTagName(const Object& start, std::string_view name) {
    std::vector<Object> waiting{start};
    std::unordered_set<ScriptObject*> met;  // a script can bend the links into circles
    while (!waiting.empty()) {
        Object node = std::move(waiting.back());
        waiting.pop_back();
        // Links are pushed without a check, so the empty ones are dropped here, as is a node met
        // before.
        if (!node || !met.insert(node.get()).second) continue;
        if (seGetStringEx(node, Name::nodeName) == name) return node;
        // The sibling goes in first so that the child comes out first: a node's whole subtree is
        // searched before its next sibling, which gives document order.
        waiting.push_back(seGetObjectEx(node, Name::nextSibling));
        waiting.push_back(seGetObjectEx(node, Name::firstChild));
    }
    return {};
}

Object Wrap_Document_getElementsByTagName(ScriptContext& context, std::string_view name) {
    const Object document = seGetObjectEx(window_of(context), Name::document);
    return Wrap_Document_findElementsTagName(seGetObjectEx(document, Name::documentElement), name);
}

Atom* Wrap_Node_focus(const Object& node) {
    PageRecord& page = *vexa_page->current_page;
    // Another page would still point to the box when its own page has freed it.
    if (node.context() != page.script.get()) return nullptr;
    Atom* box = box_of(node);
    // A SplitText box is passed over for the one after it, which may be null.
    if (box && box->kind == AtomKind::SplitText) box = box->next;
    if (!box || !box->can_take_focus()) return nullptr;
    // The focus is drawn by a layout, which shows the view from where it now is.
    if (std::exchange(page.focused, box) != box) page.request(PageState::Relayout);
    return box;
}

// Nothing takes the text away while a script goes on writing, nor once the parse is over.
void write_markup(std::string_view text) {
    std::string& written = vexa_page->current_page->written;
    // A text that would pass the limit is dropped whole rather than cut; one that just reaches it
    // still goes in.
    if (written.size() + text.size() <= kLongestWrittenText) written += text;
}

}  // namespace vexa
