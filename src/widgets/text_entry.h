// The dialog's line of editable UTF-8 text: its cursor, and the part of it that is in view.
#pragma once

#include <string>
#include <string_view>

#include "graphics/text.h"

namespace vexa {

class TextEntry {
public:
    static constexpr size_t kCapacity = 250;  // in bytes

    // The cursor begins at the start. `width` pixels of the text are in view.
    TextEntry(std::string_view text, const FontInfo& font, int width);

    const std::string& text() const { return text_; }
    std::string_view visible() const;
    int cursor_offset() const;  // in pixels from the start of what is visible
    bool cursor_at_end() const { return cursor_ == text_.size(); }

    void move_left();
    void move_right();
    void move_to_start();
    void move_to_end();

    // Both are false if there is no room. `replace` and `erase` act on the character before the cursor.
    bool insert(char character);
    bool replace(char character);
    void erase();

private:
    size_t before(size_t position) const;
    size_t after(size_t position) const;
    void bring_cursor_into_view();

    std::string text_;
    FontInfo font_;
    int width_;
    size_t first_visible_ = 0;
    size_t cursor_ = 0;
};

}  // namespace vexa
