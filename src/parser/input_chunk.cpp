#include "parser/input_chunk.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

#include "base/heap.h"
#include "base/limits.h"
#include "base/text.h"

namespace vexa {
namespace {

// Less, and the pages would go back one or two at a time.
constexpr size_t kGiveBackStep = 256 * kKibibyte;

// From the text's start to where its first whole page begins.
size_t first_page_offset(const std::string& text) {
    const auto start = reinterpret_cast<uintptr_t>(text.data());
    return (memory_page() - start % memory_page()) % memory_page();
}

size_t page_start_before(const std::string& text, size_t offset) {
    const auto place = reinterpret_cast<uintptr_t>(text.data()) + offset;
    return offset - place % memory_page();
}

}  // namespace

// A written text is still being read at its very end, so that a script which ends it and writes again
// is one level deeper; otherwise such a script would write for ever.
bool InputChunk::may_take(std::string_view written) {
    const size_t left = rest().size();
    while (!written_ends_left_.empty() && left < written_ends_left_.back()) written_ends_left_.pop_back();
    if (written_ends_left_.empty()) {
        nested_writes_ = 0;
    } else if (++nested_writes_ > kNestedWritesOfAScript) {
        return false;
    }
    if (std::ssize(written_ends_left_) >= kWriteDepth) return false;
    if (written.size() > kLongestWrittenText - bytes_written_) return false;
    bytes_written_ += written.size();
    written_ends_left_.push_back(left);
    return true;
}

void InputChunk::insert_written(std::string_view written) {
    if (!may_take(written)) return;
    const size_t left = rest().size();
    tail_without_comment_end_ = std::min(tail_without_comment_end_, left);
    tag_end_.reset();

    if (position_ < written.size()) {
        // With room to spare, so that many small writes do not each move the whole page.
        const size_t room = written.size() + left / 2;
        text_.insert(0, room, ' ');
        position_ += room;
        given_back_to_ = 0;
    }
    position_ -= written.size();
    // Writing takes pages that were given back again.
    if (position_ < given_back_to_) given_back_to_ = page_start_before(text_, position_);
    written.copy(&text_[position_], written.size());
}

void InputChunk::give_back_read() {
    if (position_ < given_back_to_ + kGiveBackStep) return;
    const size_t from = std::max(given_back_to_, first_page_offset(text_));
    const size_t to = page_start_before(text_, position_);
    if (to <= from) return;
    // What lies before the position is only room, which may read as zeros from now on.
    if (madvise(&text_[from], to - from, MADV_DONTNEED) == 0) given_back_to_ = to;
}

size_t InputChunk::held() const {
    const size_t first = first_page_offset(text_);
    return text_.size() - (given_back_to_ > first ? given_back_to_ - first : 0);
}

std::string_view InputChunk::collapse_next(size_t length) {
    tail_without_comment_end_ = std::min(tail_without_comment_end_, rest().size() - length);
    tag_end_.reset();

    // From the back, so that the shorter text ends where the longer one did and what follows stays put.
    char* const start = &text_[position_];
    char* const end = start + length;
    char* kept = end;
    bool blank_follows = false;
    for (const char* read = end; read != start;) {
        const char c = *--read;
        const bool blank = is_blank(c);
        if (!blank || !blank_follows) *--kept = blank ? ' ' : c;
        blank_follows = blank;
    }
    position_ += static_cast<size_t>(kept - start);
    return {kept, static_cast<size_t>(end - kept)};
}

size_t InputChunk::find_tag_end() {
    const std::string_view text = rest();
    if (!tag_end_ || *tag_end_ > text.size()) tag_end_ = text.size() - std::min(text.find('>'), text.size());
    return *tag_end_ == 0 ? kNotFound : text.size() - *tag_end_;
}

size_t InputChunk::find_comment_end(size_t from) {
    const std::string_view text = rest();
    const size_t unsearched = text.size() - std::min(tail_without_comment_end_, text.size());
    const size_t end = text.substr(0, unsearched + kCommentEnd.size()).find(kCommentEnd, from);
    if (end == kNotFound) tail_without_comment_end_ = text.size() - std::min(from, unsearched);
    return end;
}

}  // namespace vexa
