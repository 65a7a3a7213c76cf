/*
 * Edits the text of a node in bytes and keeps `data`, `nodeValue` and `length` in step. The edits
 * read `data`, build the new text and hand it to set_data, which writes all three. Inserting and
 * deleting are replacements with a count of zero or with no text. An edit whose range is refused
 * leaves the node as it was.
 */
#include "script/character_data.h"

#include <climits>

#include "script/lists.h"
#include "script/nodes.h"
#include "script/tree.h"

namespace vexa {
namespace {

// Works as a count because std::string cuts a count that is too long at the end of the text.
constexpr int kToTheEnd = INT_MAX;

std::string data_of(const Object& node) {
    return seGetStringEx(node, Name::data).value_or("");
}

// An offset equal to the size is allowed: in "abc", 3 means the end, where text can be inserted.
// Beyond that, std::string would throw.
bool is_range_of(const std::string& data, int offset, int count) {
    return offset >= 0 && static_cast<size_t>(offset) <= data.size() && count >= 0;
}

}  // namespace

void set_data(const Object& node, std::string_view text) {
    sePutStringEx(node, Name::nodeValue, text);
    seMustAssign(node, Name::data, node, Name::nodeValue);
    sePutNumberEx(node, Name::length, static_cast<int32_t>(text.size()));
}

void keep_text_alike(const Object& node, Name assigned) {
    const NodeType type = node_type(node);
    if (type != NodeType::Text && type != NodeType::Comment) return;
    const std::optional<std::string> text = seGetStringEx(node, assigned);
    // Also what stops the writes below from coming back here.
    if (!text || (seGetStringEx(node, Name::data) == text && seGetStringEx(node, Name::nodeValue) == text &&
                  seGetNumberEx(node, Name::length) == static_cast<int32_t>(text->size()))) {
        return;
    }
    set_data(node, *text);
}

std::optional<std::string> substring_data(const Object& node, int offset, int count) {
    const std::string data = data_of(node);
    if (!is_range_of(data, offset, count)) return std::nullopt;
    return data.substr(offset, count);
}

void append_data(const Object& node, std::string_view text) {
    set_data(node, data_of(node).append(text));
}

void insert_data(const Object& node, int offset, std::string_view text) {
    replace_data(node, offset, 0, text);
}

void delete_data(const Object& node, int offset, int count) {
    replace_data(node, offset, count, "");
}

void replace_data(const Object& node, int offset, int count, std::string_view text) {
    std::string data = data_of(node);
    if (is_range_of(data, offset, count)) set_data(node, data.replace(offset, count, text));
}

Object split_text(const Object& node, int offset) {
    const auto tail = substring_data(node, offset, kToTheEnd);
    if (!node || !tail) return {};
    Object rest = make_text(*node.context(), *tail, seGetObjectEx(node, Name::ownerDocument));
    // The new node is made before the old one is cut, so a failure here loses no text. Splitting
    // "hello" at 2 leaves "he" and returns "llo".
    if (!rest) return {};
    delete_data(node, offset, kToTheEnd);

    const Object parent = seGetObjectEx(node, Name::parentNode);
    const Object siblings = children_of(parent);
    // A node that is in no parent's list is split all the same, and the new node is returned
    // without a place in the tree.
    if (const auto index = index_of(siblings, node)) {
        insert_before(parent, rest, item_at(siblings, *index + 1));
    }
    return rest;
}

}  // namespace vexa
