// A depth-first walk over a document's nodes. Scripts can tie the tree into loops and share nodes or texts
// between many places, so the walk marks where it has been, meets every node once, and ends when it has read
// more than any real page holds.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/budget.h"
#include "base/limits.h"
#include "engine/engine.h"
#include "page/page_pool.h"
#include "page/vocabulary.h"

namespace vexa {

struct Attribute {
    Attr code = Attr::Unknown;
    int index = 0;  // among its element's attributes
    std::optional<std::string_view> value;
};

// What the walk found at a node. It lasts as long as the walk.
struct WalkedNode {
    Tag tag = Tag::Unknown;
    const WalkedNode* parent = nullptr;
    const WalkedNode* previous = nullptr;
    std::span<const Attribute> attributes;  // the known ones, last first

    // Of the last attribute with that code.
    const Attribute* attribute(Attr code) const;
    std::optional<std::string_view> value(Attr code) const;
    int number(Attr code) const;  // 0 if there is none
};

class DocumentWalk {
public:
    explicit DocumentWalk(std::pmr::memory_resource* memory) : memory_(memory), path_(memory) {}

    void start(const Object& document);

    // The first two stay where they are, and return false, if there is no such node.
    bool to_first_child();
    bool to_next_sibling();
    void to_parent() { path_.pop_back(); }

    bool at_document() const { return path_.size() <= 1; }
    const Object& object() const { return path_.back().object; }
    const WalkedNode& node() const { return *path_.back().node; }

    // A member of the current node, good until the walk or the document is next used.
    std::optional<std::string_view> text(Name member);

private:
    struct Place {
        Object object;
        const WalkedNode* node;
    };

    bool is_new(const Object& object);
    Place visit(Object object, const WalkedNode* parent, const WalkedNode* previous);
    std::span<const Attribute> read_attributes(const Object& element);
    std::optional<std::string_view> read_text(const Object& object, Name member);

    template <typename T>
    std::span<const T> keep(std::span<const T> items);

    ChunkedMemory memory_;
    uint32_t number_ = 0;
    std::pmr::vector<Place> path_;
    std::vector<Attribute> attributes_;  // of the element being read
    std::string converted_;
    Budget reading_{kTreeBytesPerWalk};
};

}  // namespace vexa
