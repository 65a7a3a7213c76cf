/*
 * Keeps a stack of elements and, for each tag, the depths at which it is open. Push and pop_to
 * change both together, and the other moves go through pop_to. The document at depth 0 is never
 * popped, so there is always a current node.
 */
#include "parser/open_elements.h"

#include <algorithm>
#include <utility>

namespace vexa {

OpenElements::OpenElements(Object document) {
    push(std::move(document), Tag::Document);
}

void OpenElements::push(Object element, Tag tag) {
    depths_[static_cast<size_t>(tag)].push_back(elements_.size());
    elements_.push_back({std::move(element), tag});
}

size_t OpenElements::innermost(Tag tag) const {
    const std::vector<size_t>& depths = depths_[static_cast<size_t>(tag)];
    return depths.empty() ? kOutside : depths.back();
}

size_t OpenElements::outermost(Tag tag) const {
    const std::vector<size_t>& depths = depths_[static_cast<size_t>(tag)];
    return depths.empty() ? kOutside : depths.front();
}

void OpenElements::pop_to(size_t depth) {
    while (elements_.size() > depth + 1) {
        // A tag's depths are in rising order, so the last one is that of the element being
        // removed.
        depths_[static_cast<size_t>(elements_.back().tag)].pop_back();
        elements_.pop_back();
    }
}

bool OpenElements::pop_to_tag(Tag stop, Tag target) {
    size_t depth = innermost(target);
    if (target == Tag::TBody) depth = std::max({depth, innermost(Tag::THead), innermost(Tag::TFoot)});
    const size_t limit = innermost(stop);
    pop_to(std::max(depth, limit));
    return depth > limit;
}

bool OpenElements::close(Tag tag, Tag boundary) {
    const size_t depth = innermost(tag);
    // A depth that passes is at least 1, so `depth - 1` cannot wrap.
    if (depth <= innermost(boundary)) return false;
    pop_to(depth - 1);
    return true;
}

}  // namespace vexa
