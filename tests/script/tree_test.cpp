// Changing and cloning the document tree.
#include "script/script_fixture.h"

namespace vexa {
namespace {

using TreeChanges = ScriptTest;

// No blanks stand between the tags, so the child lists hold elements alone, and shape(r) spells
// the untouched page as r(p(a b c) q(d)). Since expect_on parses the page again for each case, no
// case sees the changes of another.
constexpr char kPage[] =
    "<div id=r><div id=p><b id=a></b><b id=b></b><b id=c></b></div><div id=q><b id=d></b></div></div>";

// An expected text without '!' checks the parent, sibling and end links as well as the order.
// Arrays come out joined by commas, with nothing in the place of null: in b,p(a c),,c stand the
// removed node's id, its old parent's shape, a null parentNode, and the id of the nextSibling that
// b still has after its removal.
TEST_F(TreeChanges, ChangesKeepEveryLinkInStep) {
    // A node that is already in the list moves instead of appearing twice, a null reference means
    // the end, and a node inserted before itself or replaced by itself keeps its place.
    expect_on(kPage,
              {
                  {"shape(r)", "r(p(a b c) q(d))"},
                  {"p.removeChild(a); shape(p)", "p(b c)"},
                  {"[p.removeChild(b).id, shape(p), b.parentNode, b.nextSibling.id]", "b,p(a c),,c"},
                  {"q.removeChild(d); [shape(q), q.hasChildNodes(), p.hasChildNodes()]", "q,false,true"},
                  {"[p.appendChild(a).id, shape(p)]", "a,p(b c a)"},
                  {"p.insertBefore(a, null); shape(p)", "p(b c a)"},
                  {"p.insertBefore(a, c); shape(p)", "p(b a c)"},
                  {"p.insertBefore(c, a); shape(p)", "p(c a b)"},
                  {"p.insertBefore(b, b); shape(p)", "p(a b c)"},
                  {"[p.replaceChild(a, c).id, shape(p), c.parentNode]", "c,p(b a),"},
                  {"p.replaceChild(b, b); shape(p)", "p(a b c)"},
                  {"a.appendChild(document.createTextNode('x')); shape(a)", "a('x')"},
              });
}

// The shape of r shows the old and the new parent at once. In the last case the new child a sits
// inside p, the very node that it replaces: r ends with a and q, while the detached p keeps b and
// c.
TEST_F(TreeChanges, ANodeLeavesItsOldParent) {
    expect_on(kPage, {
                         {"q.appendChild(b); shape(r)", "r(p(a c) q(d b))"},
                         {"p.insertBefore(d, b); shape(r)", "r(p(a d b c) q)"},
                         {"q.replaceChild(a, d); shape(r)", "r(p(b c) q(a))"},
                         {"r.replaceChild(a, p); shape(r) + shape(p)", "r(a q(d))p(b c)"},
                     });
}

// A refusal gives null, and just the call without an argument throws. The result alone does not
// tell whether the tree changed: insertBefore returns the given node even when the reference is no
// child of q, and an empty fragment comes back as itself. Hence the tree is compared too.
TEST_F(TreeChanges, RefusedChangesChangeNothing) {
    const PageCase cases[] = {
        {"a.appendChild(r)", "null"},
        {"a.appendChild(a)", "null"},
        {"p.insertBefore(r, a)", "null"},
        {"p.replaceChild(p, a)", "null"},
        {"p.appendChild(7)", "null"},
        {"p.removeChild(d)", "null"},
        {"q.replaceChild(a, b)", "null"},
        {"q.insertBefore(a, b).id", "a"},
        {"q.insertBefore(a, 7).id", "a"},
        {"p.insertBefore(document.createDocumentFragment(), a).nodeType", "11"},
        {"p.appendChild.call(document.createTextNode(''), a)", "null"},
        {"p.appendChild()", "TypeError"},
    };
    for (const PageCase& one : cases) {
        // The cases go in one at a time because expect_on parses the page before a case and leaves
        // it alone afterwards. The next run therefore still sees the page that this case has
        // worked on.
        expect_on(kPage, {one});
        EXPECT_EQ(run("shape(r)"), "r(p(a b c) q(d))") << one.source;
    }
}

TEST_F(TreeChanges, LongListsChangeAtEitherEndAndInTheMiddle) {
    // Inserting 0 to 299 at the front puts 299 first, and 100 removals leave 199 down to 0. Item
    // 150 is then 49. Text 300 goes in before it, and removing item 20, which is 179, moves the
    // later ones down: list[20] is 178, list[149] is 300 and list[150] is 49.
    expect_on(kPage,
              {
                  {"var made = 0; function text() { return document.createTextNode(String(made++)) }"
                   "for (var n = 0; n < 300; n++) a.insertBefore(text(), a.firstChild);"
                   "for (n = 0; n < 100; n++) a.removeChild(a.firstChild);"
                   "var list = a.childNodes; a.insertBefore(text(), list[150]); a.removeChild(list[20]);"
                   "[list.length, a.firstChild.data, list[20].data, list[149].data, list[150].data, "
                   "a.lastChild.data, shape(a).indexOf('!')]",
                   "200,199,178,300,49,0,-1"},
                  // An item far beyond the others makes the list a plain object, which changes as well.
                  {"p.childNodes[100000] = q; p.insertBefore(d, a); p.removeChild(b); shape(p)", "p(d a c)"},
              });
}

// Script objects inherit valueOf and constructor, so a lookup by id must tell elements from
// inherited members: one id exists here, the other must give null. A search by tag name gives a
// single node, whose parentNode is read directly, and finds it by the upper-case name; 'tt' gives
// null, the empty end of "s,".
TEST_F(TreeChanges, IdsAndNamesLeadToTheFirstElement) {
    expect_on(
        "<p id=r><b id=x name=n></b><i id=x name=n></i><u id=valueOf></u></p><p id=s>t<tt></tt></p><!-- end "
        "-->",
        {
            {"document.getElementById('x').nodeName", "B"},
            {"r.removeChild(r.childNodes[1]); document.getElementById('x')", "null"},
            {"r.appendChild(x); document.getElementById('x')", "null"},
            {"s.appendChild(x); document.getElementById('x').nodeName", "B"},
            {"document.getElementById('valueOf').nodeName", "U"},
            {"document.getElementById('constructor')", "null"},
            {"var l = document.getElementsByName('n'); [l.length, l[0].nodeName]", "1,B"},
            {"document.getElementsByName('x')", "null"},
            {"[document.getElementsByTagName('TT').parentNode.id, document.getElementsByTagName('tt')]",
             "s,"},
        });
}

// If clone and source shared an attribute node, p.attributes[0].value would read k after the
// change to the clone, and a shared child list would cost p its first child.
TEST_F(TreeChanges, ClonesShareNothingWithTheirSource) {
    expect_on(kPage, {
                         {"shape(r.cloneNode(true))", "r(p(a b c) q(d))"},
                         {"var k = p.cloneNode(false); [shape(k), k.parentNode, shape(p)]", "p,,p(a b c)"},
                         {"var k = linked(p.cloneNode(true), Element); k.setAttribute('id', 'k'); "
                          "k.removeChild(k.firstChild);"
                          "[shape(k), shape(p), p.attributes[0].value, k.attributes[0].ownerElement === k]",
                          "k(b c),p(a b c),p,true"},
                     });
}

// Scripts can overwrite length, childNodes and the parent and sibling links, so no walk may rely
// on them to end. With b and c as each other's parent, a climb from a would go round for ever.
// After the append at length 2147483647, the largest signed 32-bit number, the length is 4 again:
// a, b, c and q.
TEST_F(TreeChanges, WalksEndWhateverScriptsHaveAssigned) {
    // In the last case appendChild returns the new child, so the loop nests 4000 elements below a,
    // and the clone is 4001 levels deep with a itself.
    expect_on(
        kPage,
        {
            {"p.childNodes.length = 2000000000; p.appendChild(d); shape(p)", "p(a b c d)"},
            {"p.childNodes.length = 2000000000; p.childNodes[1999999999] = d;"
             "p.removeChild(q); p.insertBefore(q, b); shape(p)",
             "p(a q(d) b c)"},
            {"p.childNodes.length = 2147483647; p.childNodes[2147483646] = d; p.appendChild(q); "
             "p.childNodes.length",
             "4"},
            {"p.childNodes.length = -5; p.removeChild(a)", "null"},
            {"a.attributes.length = 2000000000; a.setAttribute('x', 1); a.cloneNode(true).attributes.length",
             "2"},
            {"a.parentNode = b; b.parentNode = c; c.parentNode = b; a.appendChild(q).id", "q"},
            {"c.nextSibling = a; b.firstChild = r; document.getElementsByTagName('none')", "null"},
            {"a.childNodes = b.childNodes = r.childNodes; shape(r.cloneNode(true))", "r(p(a b c) q(d))"},
            {"p.appendChild(a.attributes[0]); p.cloneNode(true).lastChild.nodeType", "2"},
            {"var top = a; for (var n = 0; n < 4000; n++) top = r.appendChild.call(top, "
             "document.createElement('B'));"
             "for (n = 0, top = a.cloneNode(true); top; top = top.firstChild) n++;"
             "[n, document.getElementsByTagName('none')]",
             "4001,"},
        });
}

TEST_F(TreeChanges, EveryMethodBearsAnyThisAndAnyArguments) {
    // The counter rises after apply returns, so it leaves out calls that throw. Nine values as
    // this and nine as argument make 81 calls for an accepted argument count, and 37 such rounds
    // are 2997. A total above 3000 shows that the methods really ran with these values.
    expect_on(kPage, {{R"(
        var calls = 0, attribute = a.attributes[0], text = document.createTextNode('x');
        function tryAll(method, count) {
            var values = [undefined, -1, 'id', {}, [a, b], attribute, text, p, document];
            values.forEach(function(self) {
                values.forEach(function(x) { method.apply(self, [x, self, x].slice(0, count)); calls++ })
            })
        }
        [Node, Document, NodeList, NamedNodeMap, CharacterData, Element, Text, HTMLDocument].forEach(function(i) {
            Object.getOwnPropertyNames(i.prototype).forEach(function(name) {
                // The first call with a wrong number of arguments throws.
                for (var count = 0; count <= 3; count++) try { tryAll(i.prototype[name], count) } catch (e) {}
            })
        });
        calls > 3000)",
                       "true"}});
}

}  // namespace
}  // namespace vexa
