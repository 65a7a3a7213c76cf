// The C face of the document model.
#include <cstdlib>

#include "script/script_fixture.h"
#include "vexa/dom.h"

namespace vexa {
namespace {

// Calls the C functions directly on objects from a parsed page and looks at the outcome through
// scripts. Objects go in by pointer, held by an Object in the test, and a returned object comes
// with a hold that the test must give back, which take does once a script can reach the object as
// got.
class Exports : public ScriptTest {
protected:
    static ScriptContext* script() { return page().script.get(); }

    // Makes the result the variable `got`, and gives its hold back.
    static void take(ScriptObject* result) {
        // Stored before the hold is given back, or the object could go before a script sees it.
        sePutObjectEx(global(), "got", {script(), result});
        seFreeObject(script(), result);
    }
};

TEST_F(Exports, ListPrimitivesLeaveTheLinksToTheCaller) {
    prepare("<p id=p><b id=a></b><b id=b></b></p><b id=c></b>");
    // The children go from a, b to c, a, b and then to c, b. Index 3 is past the end for an
    // insertion and index 2 for a removal, so both change nothing, while setAt with -4 puts c in
    // front.
    const Object p = object("p");
    const Object c = object("c");
    EXPECT_EQ(Wrap_NodeList_indexOf(script(), p.get(), c.get()), -1);
    EXPECT_EQ(Wrap_NodeList_insertAt(script(), p.get(), c.get(), 3), nullptr);
    EXPECT_EQ(Wrap_NodeList_removeAt(script(), p.get(), 2), nullptr);
    EXPECT_EQ(Wrap_NodeList_setAt(script(), p.get(), c.get(), -4), nullptr);
    EXPECT_EQ(Wrap_NodeList_indexOf(script(), p.get(), c.get()), 0);
    take(Wrap_NodeList_removeAt(script(), p.get(), 1));
    // Until this call the nodes still have the neighbours of the old list. The 2 is the length
    // that the list has now.
    Wrap_DOM_UpdateSiblings(script(), object("p.childNodes").get(), 2);
    EXPECT_EQ(run("[got.id, c.previousSibling, c.nextSibling.id, b.previousSibling.id]"), "a,,b,c");
    take(Wrap_NodeList_clone(script(), p.get()));
    EXPECT_EQ(run("[got.length, got[1].id, got[1] === b]"), "2,b,false");
}

TEST_F(Exports, TextsCrossAsCStrings) {
    prepare("<p id=p>abcde");
    EXPECT_STREQ(Wrap_Element_getAttribute(script(), object("p").get(), "id"), "p");
    EXPECT_EQ(Wrap_Element_getAttribute(script(), object("p").get(), nullptr), nullptr);
    char* piece = Wrap_CharacterData_substringData(script(), object("p.firstChild").get(), 1, 2);
    EXPECT_STREQ(piece, "bc");
    // The piece is a copy that the caller must free, unlike the attribute's text above.
    std::free(piece);
}

TEST_F(Exports, SetupsAndTypedMembers) {
    prepare("<p id=p>");
    const Object body = object("this.body = {}");
    DOMHTML_SetupHTMLBodyElementObject(script(), body.get(), nullptr);
    const int seven = 7;
    ScriptObject* const none = nullptr;
    // Numbers and objects are passed by address, a text as itself. The last argument says whether
    // scripts may write the member: fixed stays 7 after body.fixed = 1, free becomes xy. Neither
    // can be deleted.
    dom_setobj_attr(script(), body.get(), "fixed", &seven, DOM_VALUE_NUMBER, 0);
    dom_setobj_attr(script(), body.get(), "free", "x", DOM_VALUE_TEXT, 1);
    dom_setobj_attr(script(), body.get(), "other", &none, DOM_VALUE_OBJECT, 1);
    EXPECT_EQ(run("body.fixed = 1; body.free += 'y'; delete body.free;"
                  "[body.nodeType, typeof body.appendChild, body.fixed, body.free, body.other === null]"),
              "0,undefined,7,xy,true");

    take(built_text_node(script()));
    EXPECT_EQ(run("[got === Text, got.prototype === Text.prototype]"), "false,true");
    // Needs a global object called node to work on, so it fails until the script makes one. That
    // same object, with its mark, then becomes the first attribute of p.
    EXPECT_EQ(built_attribute_node(script(), 1, object("p").get(), 0), nullptr);
    run("this.node = {mark: 3}");
    take(built_attribute_node(script(), 1, object("p").get(), 0));
    EXPECT_EQ(run("[got === p.attributes[0], got.mark, got.specified, got.ownerElement.id]"),
              "true,3,true,p");
}

}  // namespace
}  // namespace vexa
