/*
 * Edits one line held as bytes, with one offset for the cursor and another for the first character
 * in view. Typing, erasing and the cursor keys set the cursor through move_to(), which also shifts
 * the view so that the cursor stays in it. The encoding decides how many bytes a step takes, the
 * font how much text fits.
 */
#include "widgets/text_entry.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"

namespace vexa {

TextEntry::TextEntry(TextField field, Encoding encoding, int capacity, const FontInfo& font, int width)
    : field_(std::move(field)), encoding_(encoding), capacity_(capacity), font_(font), width_(width) {}

std::string_view TextEntry::visible() const {
    const std::string_view rest = from(field_.first_shown);
    return rest.substr(0, text_charmax(font_, rest, width_));
}

int TextEntry::cursor_offset() const {
    return text_width_ex(font_, from(field_.first_shown).substr(0, field_.cursor - field_.first_shown));
}

void TextEntry::type(char character, KeyTimer& timer) {
    // A replacement skips the capacity check, as one byte takes the place of at least one.
    if (timer.phase == KeyTimer::kReplace && !cursor_at_start()) {
        const int start = before(field_.cursor);
        field_.text.replace(start, field_.cursor - start, 1, character);
        move_to(start + 1);
    } else if (length() < capacity_) {
        field_.text.insert(field_.cursor, 1, character);
        move_to(field_.cursor + 1);
    } else {
        return;
    }
    timer.wait_for_next_tap();
}

void TextEntry::erase() {
    // At the start of the text the cursor does not move, so the length to erase is 0.
    const int end = field_.cursor;
    move_left();
    field_.text.erase(field_.cursor, end - field_.cursor);

    // Earlier text slides in to use the room that has come free.
    int& first = field_.first_shown;
    while (first > 0 && text_width_ex(font_, from(before(first))) <= width_) first = before(first);
}

int TextEntry::before(int position) const {
    return position + shift_byte(position, field_.text, Step::Back, encoding_);
}

int TextEntry::after(int position) const {
    return position + shift_byte(position, field_.text, Step::Forward, encoding_);
}

void TextEntry::move_to(int cursor) {
    field_.cursor = cursor;
    int& first = field_.first_shown;
    // The view starts no later than the cursor; if the cursor lies past its end, the loop below
    // drops characters from the front.
    first = std::min(first, cursor);
    while (first + static_cast<int>(visible().size()) < cursor) first = std::min(after(first), cursor);
}

}  // namespace vexa
