// What a dialog looks like: where its parts lie, and drawing them on the current target. The caller holds the
// font lock.
#pragma once

#include <string_view>
#include <vector>

#include "graphics/surface.h"
#include "graphics/target.h"
#include "graphics/text.h"
#include "widgets/dialog.h"
#include "widgets/text_entry.h"

namespace vexa {

struct PlacedButton {
    DialogChoice choice;
    std::string_view caption;
    Point top_left;
};

enum class Caret : uint8_t {
    None,       // the entry does not have the focus
    Bar,        // between two characters
    Underline,  // below a character that another press of the key would replace
};

// The lines in which a dialog shows its message: at most four, and views of the text.
std::vector<std::string_view> message_lines(std::string_view text);

// It points into the dialog's texts, which must outlive it.
class DialogBox {
public:
    DialogBox(const Dialog& dialog, Language language, Size screen);

    // In the order in which the focus passes through them.
    const std::vector<PlacedButton>& buttons() const { return buttons_; }

    TextEntry make_entry() const;

    // What it is drawn on, and where that lies on the screen. Without memory for a picture of its own, it is
    // drawn on the page.
    Target target() const { return layer_ ? Target(layer_) : current_target(); }
    const Pixmap& layer() const { return layer_; }
    Point place() const { return place_; }

    void draw_background() const;  // all but the buttons and the entry
    void popup_draw_button(const PlacedButton& button, bool focused) const;
    void draw_entry(const TextEntry& entry, Caret caret) const;

private:
    bool is_list() const { return dialog_.kind == DialogKind::List; }
    void choose_buttons(Language language);
    int measure_height() const;
    void place_buttons();

    const Dialog& dialog_;
    FontInfo font_;
    Pixmap icon_;
    Pixmap layer_;
    Point place_;
    std::vector<std::string_view> lines_;
    std::vector<PlacedButton> buttons_;
    Rect box_;
};

}  // namespace vexa
