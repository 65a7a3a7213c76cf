// The elements that the parser is inside, from the document down to the current node.
//
// The parser keeps this list for itself and never follows `parentNode`, which a script may have pointed
// anywhere. Each tag's places are listed too, so that no search depends on how deep the nesting is.
#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"
#include "page/vocabulary.h"

namespace vexa {

class OpenElements {
public:
    // The document's depth, and the answer for a tag that is not open.
    static constexpr size_t kOutside = 0;

    explicit OpenElements(Object document);

    const Object& current() const { return elements_.back().node; }
    void push(Object element, Tag tag);

    size_t innermost(Tag tag) const;
    size_t outermost(Tag tag) const;

    // Makes the element at `depth` the current node.
    void pop_to(size_t depth);

    // Goes up to the innermost `target` or `stop`, whichever comes first, and failing both to the document.
    // True if it came to `target`. THEAD and TFOOT do for a TBODY.
    bool pop_to_tag(Tag stop, Tag target);

    // Makes the parent of the innermost `tag` the current node, unless a `boundary` lies on the way.
    bool close(Tag tag, Tag boundary = Tag::Document);

private:
    struct Element {
        Object node;
        Tag tag;
    };

    std::vector<Element> elements_;
    std::array<std::vector<size_t>, kTagCount> depths_;  // by tag, outermost first
};

}  // namespace vexa
