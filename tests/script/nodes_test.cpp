// The members of nodes, whether parsed or made by scripts.
#include "page/node.h"
#include "script/script_fixture.h"

namespace vexa {
namespace {

using Nodes = ScriptTest;

// Each case is a script and the text of its result, run on freshly parsed markup, so that no case
// sees what another changed. Undefined and null leave an empty place when an array is joined,
// which is how an absent member shows. The helpers shape, object and linked give the tree below a
// node as text, an object for C++ to inspect, and a node with the methods of its interface. The
// codes in tag_of and attribute_of are read from the C++ side, as scripts don't see them.
TEST_F(Nodes, ParsedNodesHaveTheirMembers) {
    expect_on(
        "<html><body><p id=p align=left nowrap onclick='f()' "
        "onselect='g()'>abc<b>1</b><b>2</b></p></html><!--x-->",
        {
            {"[document.nodeName, document.nodeType, document.ownerDocument === window.document]",
             "#document,9,true"},
            {"[document.documentElement.nodeName, document.lastChild.data, document.body === p.parentNode]",
             "HTML,x,true"},
            {"[p.nodeName, p.tagName, p.nodeType, p.ownerDocument === document, shape(p.B)]",
             "P,,1,true,B('2')"},
            {"var t = p.firstChild; [t.nodeName, t.nodeType, t.nodeValue, t.data, t.length]",
             "#text,3,abc,abc,3"},
            {"var a = p.attributes.item(1); [a.nodeName, a.name, a.nodeType, a.nodeValue, a.value]",
             "align,,2,left,left"},
            {"[p.align, typeof p.nowrap, typeof p.onclick, typeof p.nclick, p.onselect]",
             "left,undefined,undefined,function,g()"},
            {"document.forms.length = 5; delete document.forms; [document.forms.length, document.all.length]",
             "0,0"},
        });
}

TEST_F(Nodes, OnlyElementsMapsAndTheDocumentReachMethods) {
    // Constants come down the same chain as methods, hence p.TEXT_NODE. A text node, a list of
    // children and an element that is not in the page yet have no methods of their own. Setting
    // _prototype to null does not cut p off from its chain, so a member added to
    // HTMLElement.prototype still shows.
    expect_on(
        "<p id=p>x",
        {
            {"[typeof p.getAttribute, p.TEXT_NODE, typeof document.appendChild]", "function,3,function"},
            {"[p.firstChild.splitText, p.childNodes.item, document.createElement('p').appendChild]", ",,"},
            {"HTMLElement.prototype.extra = 5; p._prototype = null; p.extra", "5"},
            {"[DOMException.prototype.INVALID_ACCESS_ERR, CSSPageRule.prototype.PAGE_RULE,"
             " CSSPrimitiveValue.prototype.CSS_RGBCOLOR, CSSPrimitiveValue.prototype.CSS_CUSTOM]",
             "15,6,25,3"},
            {"[typeof HTMLOptGroupElement, HTMLIFrameElement.prototype.ELEMENT_NODE]", "undefined,1"},
            {"HTMLTableElement.prototype.insertRow(0)", "undefined"},
            {"HTMLTableElement.prototype.insertRow()", "TypeError"},
        });
}

TEST_F(Nodes, NodesThatScriptsMakeHaveTheCodesThatLayoutGoesBy) {
    prepare("<p id=p>x");
    // The code is found from the name when the node is made. A copy must carry the codes too, also
    // for its children and attributes.
    EXPECT_EQ(tag_of(object("document.createElement('div')")), Tag::Div);
    // The object from the call above is in the variable made. Its name stays as the script wrote
    // it, unlike the P of a parsed element.
    EXPECT_EQ(run("[made.nodeName, made.tagName, made.ownerDocument === document]"), "div,div,true");
    EXPECT_EQ(tag_of(object("document.createTextNode('x')")), Tag::Text);
    EXPECT_EQ(tag_of(object("document.createComment('x')")), Tag::Comment);
    EXPECT_EQ(tag_of(object("document.createCDATASection('x')")), Tag::Unknown);
    EXPECT_EQ(tag_of(object("p.cloneNode(true)")), Tag::P);
    EXPECT_EQ(tag_of(object("p.cloneNode(true).firstChild")), Tag::Text);
    EXPECT_EQ(attribute_of(object("p.cloneNode(false).attributes[0]")), Attr::Id);
    EXPECT_EQ(attribute_of(object("document.createAttribute('WIDTH')")), Attr::Width);
    // The code does not depend on the case of the name, but the list does: ID is added as a second
    // attribute beside the parsed id.
    EXPECT_EQ(attribute_of(object("(p.setAttribute('ID', 'x'), p.attributes[1])")), Attr::Id);
}

// An attribute lives in the list and is mirrored as a member of its element, and the ways to
// change it differ in what they keep in step. Setting 'align' to 7 changes both, and
// removeAttribute takes both away, while removeAttributeNode shortens the list from 5 to 4 and
// leaves p.align as it was. A new name enters namepool, but a new id does not enter idpool.
TEST_F(Nodes, AttributesAndTheirMirrors) {
    // Attributes named like members, here attributes and _prototype, count among the five but must
    // not replace the members themselves. In the other direction, getAttribute('nodeName') finds
    // the member.
    expect_on(
        "<p id=p align=left nowrap attributes=x _prototype=y><b id=b>",
        {
            {"[p.getAttribute('align'), p.getAttribute('none'), p.getAttribute('nodeName'), "
             "p.attributes.length]",
             "left,,P,5"},
            {"p.setAttribute('align', 7); [p.align, p.attributes[1].nodeValue, p.attributes.length]",
             "7,7,5"},
            {"p.setAttribute('nowrap', 'y'); [p.attributes[2].value, p.attributes.length]", "y,5"},
            {"b.setAttribute('name', 'n'); var a = b.attributes[1];"
             "[a.name, a.specified, a.ownerElement === b, namepool.n === b]",
             "name,true,true,true"},
            {"b.setAttribute('ID', 'x'); b.setAttribute('id', 'y'); [idpool.x, idpool.y]", ","},
            {"p.removeAttribute('align'); [p.align, p.attributes[1].nodeName, p.attributes.item(4)]",
             ",nowrap,"},
            {"[p.removeAttributeNode(p.getAttributeNode('align')).value, p.align, p.attributes.length]",
             "left,left,4"},
            {"b.setAttributeNode(document.createAttribute('x')); "
             "b.setAttributeNode(document.createAttribute('y'));"
             "b.attributes.length",
             "3"},
            {"[b.attributes.setNamedItem(p.attributes[0]).value, b.attributes.getNamedItem('id').value]",
             "b,p"},
            {"b.attributes.removeNamedItem('id'); [b.hasAttributes(), b.attributes.removeNamedItem('id')]",
             "false,"},
        });
}

TEST_F(Nodes, CharacterDataCountsBytes) {
    // An offset may equal the length but not pass it: on the five bytes of abcde, 5 gives an empty
    // text and 6 gives null. A count that is too large is cut at the end, even 2147483647, where
    // offset plus count would overflow. A negative offset or count changes nothing. The two bytes
    // of an accented letter and one stray byte make the length 8. Writing data or nodeValue
    // updates the other and the length, for anything whose nodeType is that of a character node.
    const PageCase cases[] = {
        {"t.substringData(2, 100)", "cde"},
        {"t.substringData(5, 1)", ""},
        {"t.substringData(6, 1)", "null"},
        {"t.substringData(0, -1)", "null"},
        {"t.appendData('\xc3\xa9\xff'); [t.nodeValue, t.length]", "abcde\xc3\xa9\xff,8"},
        {"t.insertData(1, '-'); t.insertData(7, '+'); t.data", "a-bcde"},
        {"t.deleteData(1, 2147483647); t.deleteData(-1, 1); [t.data, t.length]", "a,1"},
        {"t.replaceData(1, 3, '-'); t.data", "a-e"},
        {"[t.splitText(2).length, shape(p)]", "3,p('ab' 'cde' B)"},
        {"p.removeChild(p.B); t.splitText(5); shape(p)", "p('abcde' '')"},
        {"t.splitText(6)", "null"},
        {"t.data = 'xy'; [t.nodeValue, t.length]", "xy,2"},
        {"t.nodeValue = 7; [t.data, t.length, typeof t.data]", "7,1,string"},
        {"var c = document.createComment('a'); c.data = 'bc'; [c.nodeValue, c.length]", "bc,2"},
        {"var o = {nodeType: 3}; o.data = 'a'; [o.nodeValue, o.length]", "a,1"},
        {"p.nodeValue = 'x'; [p.data, p.length]", ","},
    };
    for (const PageCase& one : cases) {
        prepare("<p id=p>abcde<b></b>");
        // A parsed text node does not reach the methods of Text by itself, so it is linked to them
        // first. As a global, t is there for the case's own run.
        run("this.t = linked(p.firstChild, Text)");
        EXPECT_EQ(run(one.source), one.expected) << one.source;
    }
}

}  // namespace
}  // namespace vexa
