// A document tree as one line, for comparing: TAG[name=value flag](children), 'text' and <!--comment-->.
#pragma once

#include <initializer_list>
#include <string>

#include "page/node.h"
#include "support/browser_fixture.h"

namespace vexa {

struct TreeCase {
    std::string html;
    std::string tree;
};

class TreeTest : public BrowserTest {
protected:
    static std::string tree() { return children_of(page().document); }

    // Every case parses a page of its own, and a failure prints the markup that caused it.
    static void expect_trees(std::initializer_list<TreeCase> cases) {
        for (const auto& [html, expected] : cases) {
            parse(html);
            EXPECT_EQ(tree(), expected) << html;
        }
    }

private:
    static std::string attributes_of(const Object& element) {
        const Object attributes = seGetObjectEx(element, Name::attributes);
        std::string text;
        for (int index = 0; index < item_count(attributes); ++index) {
            const Object attribute = seGetObjectEx(attributes, index);
            // The opening bracket comes with the first attribute, so an element without attributes
            // gets no brackets at all. An attribute with an empty value is printed as its name
            // alone.
            text += (index == 0 ? "[" : " ") + seGetStringEx(attribute, Name::nodeName).value_or("");
            const std::string value = seGetStringEx(attribute, Name::nodeValue).value_or("");
            if (!value.empty()) text += "=" + value;
        }
        return text.empty() ? text : text + "]";
    }

    static std::string text_of(const Object& node) {
        const std::string name = seGetStringEx(node, Name::nodeName).value_or("");
        const std::string data = seGetStringEx(node, Name::nodeValue).value_or("");
        // Text is told by its tag code and a comment by its node name; whatever is left is printed
        // as an element. For example, <b id=x>a</b> gives B[id=x]('a').
        if (tag_of(node) == Tag::Text) return "'" + data + "'";
        if (name == "#comment") return "<!--" + data + "-->";
        const std::string children = children_of(node);
        return name + attributes_of(node) + (children.empty() ? "" : "(" + children + ")");
    }

    // Follows firstChild and then the nextSibling links, and calls text_of for each node, which
    // calls back here for its children. A loop in those links would never end.
    static std::string children_of(const Object& parent) {
        std::string text;
        for (Object child = seGetObjectEx(parent, Name::firstChild); child;
             child = seGetObjectEx(child, Name::nextSibling)) {
            text += (text.empty() ? "" : " ") + text_of(child);
        }
        return text;
    }
};

}  // namespace vexa
