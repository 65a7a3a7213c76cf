// Editing one line of text, in a dialog or a form: its cursor, and the part of it that is in view. The keys
// move by whole characters of the text's encoding.
#pragma once

#include <string>
#include <string_view>

#include "graphics/text.h"
#include "page/browser_context.h"
#include "page/control.h"

namespace vexa {

class TextEntry {
public:
    // `width` pixels of the text are in view, and typing stops at `capacity` bytes.
    TextEntry(TextField field, Encoding encoding, int capacity, const FontInfo& font, int width);

    const TextField& field() const { return field_; }
    const std::string& text() const { return field_.text; }
    std::string_view visible() const;
    int cursor_offset() const;  // in pixels from the start of what is visible
    bool cursor_at_start() const { return field_.cursor == 0; }
    bool cursor_at_end() const { return field_.cursor == length(); }

    void move_left() { move_to(before(field_.cursor)); }
    void move_right() { move_to(after(field_.cursor)); }
    void move_to_start() { move_to(0); }
    void move_to_end() { move_to(length()); }

    // Inserts the character, or puts it in place of the one before the cursor if the timer says that its key
    // came again.
    void type(char character, KeyTimer& timer);

    // The character before the cursor.
    void erase();

private:
    int length() const { return static_cast<int>(field_.text.size()); }
    int before(int position) const;
    int after(int position) const;
    std::string_view from(int position) const { return std::string_view(field_.text).substr(position); }
    void move_to(int cursor);

    TextField field_;
    Encoding encoding_;
    int capacity_;
    FontInfo font_;
    int width_;
};

}  // namespace vexa
