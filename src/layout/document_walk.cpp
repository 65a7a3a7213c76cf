/*
 * Steps through a document's nodes and records the tag, the attributes and the links to parent and
 * previous sibling of each one it visits. After start(), to_first_child() makes path_ one level
 * deeper and to_next_sibling() replaces its last place. The records lie in memory_ and not in
 * path_, so the links between them hold when path_ changes. Texts and attributes are charged to
 * one reading budget, and once it is spent no further node is entered.
 */
#include "layout/document_walk.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "layout/values.h"
#include "page/node.h"
#include "script/lists.h"

namespace vexa {

const Attribute* WalkedNode::attribute(Attr code) const {
    const auto found = std::ranges::find(attributes, code, &Attribute::code);
    return found != attributes.end() ? &*found : nullptr;
}

std::optional<std::string_view> WalkedNode::value(Attr code) const {
    const Attribute* found = attribute(code);
    return found ? found->value : std::nullopt;
}

int WalkedNode::number(Attr code) const {
    return atooi(value(code).value_or(""));
}

template <typename T>
std::span<const T> DocumentWalk::keep(std::span<const T> items) {
    if (items.empty()) return {};
    T* copy = std::pmr::polymorphic_allocator<T>(&memory_).allocate(items.size());
    std::uninitialized_copy(items.begin(), items.end(), copy);
    return {copy, items.size()};
}

void DocumentWalk::start(const Object& document) {
    static uint32_t walks = 0;
    // A new number for each walk puts the marks of earlier walks out of date without clearing
    // them. The document is marked too, so a link back to it is not followed.
    document.slots().last_walk = number_ = ++walks;
    path_.push_back(visit(document, nullptr, nullptr));
}

bool DocumentWalk::to_first_child() {
    Object child = seGetObjectEx(object(), Name::firstChild);
    if (!is_new(child)) return false;
    path_.push_back(visit(std::move(child), &node(), nullptr));
    return true;
}

bool DocumentWalk::to_next_sibling() {
    Object sibling = seGetObjectEx(object(), Name::nextSibling);
    if (!is_new(sibling)) return false;
    // visit() runs before the assignment, so node() is still the sibling being left.
    path_.back() = visit(std::move(sibling), node().parent, &node());
    return true;
}

std::optional<std::string_view> DocumentWalk::text(Name member) {
    return read_text(object(), member);
}

bool DocumentWalk::is_new(const Object& object) {
    // Marks and tests in one step: a node met a second time already bears this number, so a loop
    // in the links is not followed.
    return object && !reading_.exhausted() && std::exchange(object.slots().last_walk, number_) != number_;
}

DocumentWalk::Place DocumentWalk::visit(Object object, const WalkedNode* parent, const WalkedNode* previous) {
    WalkedNode found{.tag = tag_of(object), .parent = parent, .previous = previous};
    if (found.tag != Tag::Unknown && found.tag != Tag::Text) found.attributes = read_attributes(object);
    return {std::move(object), keep<WalkedNode>({&found, 1}).data()};
}

std::span<const Attribute> DocumentWalk::read_attributes(const Object& element) {
    const Object list = attributes_of(element);
    const int length = stated_length(list);

    attributes_.clear();
    for (int index = 0; index < length && reading_.spend(sizeof(Attribute)); ++index) {
        const Object item = seGetObjectEx(list, index);
        if (!item) break;
        if (attribute_of(item) == Attr::Unknown) continue;

        Attribute& attribute =
            attributes_.emplace_back(Attribute{.code = attribute_of(item), .index = index});
        // Copied because the text may lie in converted_, which the next reading uses again. An
        // attribute without a text keeps no value, while an empty text gives an empty one.
        if (const auto value = read_text(item, Name::nodeValue)) {
            const std::span<const char> copy = keep<char>(*value);
            attribute.value.emplace(copy.begin(), copy.end());
        }
    }
    // Where a code occurs twice, attribute() now finds the one that came later in the list.
    std::ranges::reverse(attributes_);
    return keep<Attribute>(attributes_);
}

std::optional<std::string_view> DocumentWalk::read_text(const Object& object, Name member) {
    std::optional<std::string_view> found = sePeekString(object, member, converted_);
    if (found) {
        // Charged in full before the cut: five bytes with a zero in third place cost 5 and yield
        // two.
        reading_.spend(static_cast<long long>(found->size()));
        // A zero ends a text for everything that it is later handed to.
        found = found->substr(0, found->find('\0'));
    }
    return found;
}

}  // namespace vexa
