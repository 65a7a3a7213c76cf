#include "widgets/text_entry.h"

#include <algorithm>

#include "base/utf8.h"

namespace vexa {

TextEntry::TextEntry(std::string_view text, const FontInfo& font, int width)
    : text_(whole_characters(text, kCapacity)), font_(font), width_(width) {}

std::string_view TextEntry::visible() const {
    const std::string_view rest = std::string_view(text_).substr(first_visible_);
    return rest.substr(0, text_charmax(font_, rest, width_));
}

int TextEntry::cursor_offset() const {
    return text_width_ex(font_, std::string_view(text_).substr(first_visible_, cursor_ - first_visible_));
}

void TextEntry::move_left() {
    cursor_ = before(cursor_);
    bring_cursor_into_view();
}

void TextEntry::move_right() {
    cursor_ = after(cursor_);
    bring_cursor_into_view();
}

void TextEntry::move_to_start() {
    cursor_ = 0;
    bring_cursor_into_view();
}

void TextEntry::move_to_end() {
    cursor_ = text_.size();
    bring_cursor_into_view();
}

bool TextEntry::insert(char character) {
    if (text_.size() >= kCapacity) return false;
    text_.insert(cursor_++, 1, character);
    bring_cursor_into_view();
    return true;
}

bool TextEntry::replace(char character) {
    erase();
    return insert(character);
}

void TextEntry::erase() {
    const size_t end = cursor_;
    move_left();
    text_.erase(cursor_, end - cursor_);

    // Earlier text slides in to use the room that has come free.
    while (first_visible_ > 0 &&
           text_width_ex(font_, std::string_view(text_).substr(before(first_visible_))) <= width_)
        first_visible_ = before(first_visible_);
}

size_t TextEntry::before(size_t position) const {
    return position + shift_byte(static_cast<int>(position), text_, Step::Back);
}

size_t TextEntry::after(size_t position) const {
    return position + shift_byte(static_cast<int>(position), text_, Step::Forward);
}

void TextEntry::bring_cursor_into_view() {
    first_visible_ = std::min(first_visible_, cursor_);
    while (first_visible_ + visible().size() < cursor_)
        first_visible_ = std::min(after(first_visible_), cursor_);
}

}  // namespace vexa
