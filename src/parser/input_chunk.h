// The text that the tokenizer has yet to read: the rest of the page, behind whatever its scripts have
// written. It is always one run of bytes, so a tag may begin in written text and end in the page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

constexpr std::string_view kCommentStart = "<!--";
constexpr std::string_view kCommentEnd = "-->";

class InputChunk {
public:
    explicit InputChunk(std::string page_text) : text_(std::move(page_text)) {}

    // Valid until the next insert_written.
    std::string_view rest() const { return std::string_view(text_).substr(position_); }
    void skip(size_t count) { position_ += count; }

    // Turns each run of white space among the next `length` bytes into one space, in place, and returns what
    // they have become, with which rest() now begins. Valid until the next insert_written.
    std::string_view collapse_next(size_t length);

    // Makes `written` the next thing to be read. What written scripts write is dropped when it would nest
    // deeper than kWriteDepth, or when they have written kNestedWritesOfAScript times since a script of
    // the page itself; so is what a page writes beyond kMaxWrittenBytes.
    void insert_written(std::string_view written);

    // Where the next '>' and the next "-->" are in rest(), or kNotFound. A page may ask in vain at every one
    // of its bytes, so both remember what they have searched.
    size_t find_tag_end();
    size_t find_comment_end(size_t from);

    // Gives the memory of what has been read back to the system, whole pages of it once there are enough, so
    // that a long document and the tree made of it are not both held whole at once.
    void give_back_read();
    size_t held() const;  // bytes, of all that has not been given back

private:
    bool may_take(std::string_view written);

    std::string text_;  // what lies before the position is room for written text
    size_t position_ = 0;
    size_t given_back_to_ = 0;  // the pages of the text from its first whole one up to this place

    // Places are counted from the end, where an insertion does not move them.
    std::optional<size_t> tag_end_;  // 0: there is none
    size_t tail_without_comment_end_ = 0;

    size_t bytes_written_ = 0;
    // Where each written text that is being read ends, the innermost last.
    std::vector<size_t> written_ends_left_;
    int nested_writes_ = 0;  // since the page's own text was last read
};

}  // namespace vexa
