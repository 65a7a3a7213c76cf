// Scripts run on a parsed page of the whole browser.
#pragma once

#include "script/page_script.h"
#include "support/browser_fixture.h"

namespace vexa {

struct PageCase {
    const char* source;
    std::string_view expected;
};

class ScriptTest : public BrowserTest {
protected:
    static Object global() { return seGlobalObject(*page().script); }

    // The value of the source's last statement as text, or the name of the error that it throws.
    static std::string run(std::string_view source) {
        sePutStringEx(global(), "source", source);
        javascript_run(
            page(),
            "var result = 'ended'; try { result = String(eval(source)) } catch (e) { result = e.name }");
        return seGetStringEx(global(), "result").value_or("");
    }

    static Object object(std::string_view expression) {
        javascript_run(page(), "var made = null; made = " + std::string(expression));
        return seGetObjectEx(global(), "made");
    }

    // Each case gets the page anew, with a variable for every id and with these functions.
    static void expect_on(std::string_view html, std::initializer_list<PageCase> cases) {
        for (const PageCase& one : cases) {
            prepare(html);
            EXPECT_EQ(run(one.source), one.expected) << one.source;
        }
    }

    // `shape` spells out a subtree, and puts a '!' wherever a link disagrees with the child list.
    static void prepare(std::string_view html) {
        parse(html);
        javascript_run(page(), R"(
            for (var key in idpool) this[key] = idpool[key];
            function shape(node) {
                if (node.nodeType != 1) return "'" + node.data + "'";
                var list = node.childNodes, parts = [], previous = null;
                for (var n = 0; n < list.length; previous = list[n++]) {
                    var linked = list[n].parentNode === node && list[n].previousSibling === previous &&
                                 list[n].nextSibling === (list[n + 1] || null);
                    parts.push(shape(list[n]) + (linked ? '' : '!'));
                }
                var ends = node.firstChild === (list[0] || null) && node.lastChild === previous && !list[n];
                return (node.id || node.nodeName) + (n ? '(' + parts.join(' ') + ')' : '') + (ends ? '' : '!');
            }
            function linked(node, to) { node._prototype = to.prototype; return node; }
        )");
    }
};

}  // namespace vexa
