// The keys of a text area. ENTER begins the editing and ESC ends it; outside it the arrows move the focus.

#include <algorithm>

#include "base/utf8.h"
#include "browser/editors.h"
#include "browser/links.h"
#include "layout/values.h"

namespace vexa {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

class AreaEditor {
public:
    AreaEditor(const Editing& editing, TextArea& area) : editing_(editing), area_(area) {}

    void left() {
        if (area_.cursor_column > 0) {
            area_.cursor_column += character_step(Step::Back);
        } else if (area_.cursor_line > 0) {
            go_to(area_.cursor_line - 1, kTextAreaLimit);
        }
    }

    void right() {
        if (area_.cursor_column < line().length) {
            go_to(area_.cursor_line, area_.cursor_column + character_step(Step::Forward));
        } else if (area_.cursor_line < last_line()) {
            go_to(area_.cursor_line + 1, 0);
        }
    }

    void up() {
        const bool at_top = area_.cursor_line == 0;
        go_to(at_top ? 0 : area_.cursor_line - 1, at_top ? 0 : area_.cursor_column);
    }

    void down() {
        const bool at_bottom = area_.cursor_line == last_line();
        go_to(at_bottom ? last_line() : area_.cursor_line + 1,
              at_bottom ? kTextAreaLimit : area_.cursor_column);
    }

    // A page keeps one line of the last in view.
    void page_down() {
        const int last_page = last_line() + 1 - rows();
        if (area_.first_shown >= last_page) return;
        area_.first_shown = std::min(area_.first_shown + rows() - 1, last_page);
        go_to(std::max(area_.cursor_line, area_.first_shown), area_.cursor_column);
    }

    void page_up() {
        if (area_.first_shown == 0) {
            go_to(0, area_.cursor_line == 0 ? 0 : area_.cursor_column);
            return;
        }
        area_.first_shown = std::max(area_.first_shown + 1 - rows(), 0);
        go_to(std::min(area_.cursor_line, area_.first_shown + rows() - 1), area_.cursor_column);
    }

    void erase() {
        const bool after_break = std::string_view(area_.text).substr(0, offset()).ends_with(kLineBreak);
        replace_before_cursor(after_break ? static_cast<int>(kLineBreak.size()) : -character_step(Step::Back),
                              "");
    }

    void break_line() { replace_before_cursor(0, kLineBreak); }

    void type(char character) {
        KeyTimer& timer = editing_.key_timer();
        const bool replaces = timer.phase == KeyTimer::kReplace && offset() > 0;
        if (replace_before_cursor(replaces ? -character_step(Step::Back) : 0, {&character, 1})) {
            timer.wait_for_next_tap();
        }
    }

private:
    const TextArea::Line& line() const { return area_.lines[area_.cursor_line]; }
    int last_line() const { return static_cast<int>(area_.lines.size()) - 1; }
    int rows() const { return editing_.control.rows; }
    int offset() const { return line().start + area_.cursor_column; }
    int character_step(Step step) const {
        return shift_byte(offset(), area_.text, step, editing_.page.encoding);
    }

    // The column is cut to the line, and the line is scrolled into view.
    void go_to(int line_number, int column) {
        area_.cursor_line = line_number;
        const std::string_view text = std::string_view(area_.text).substr(line().start, line().length);
        area_.cursor_column = static_cast<int>(whole_characters(text, column, editing_.page.encoding).size());
        area_.first_shown = std::clamp(area_.first_shown, line_number - rows() + 1, line_number);
    }

    bool replace_before_cursor(int bytes, std::string_view text) {
        const int start = offset() - bytes;
        const size_t new_size = area_.text.size() - bytes + text.size();
        if (editing_.control.read_only || new_size > std::max<size_t>(area_.text.size(), kTextAreaLimit)) {
            return false;
        }
        area_.text.replace(start, bytes, text);
        sePutStringEx(editing_.atom.node, Name::value, area_.text);

        // A shorter word may now fit on the line above.
        int line_number = std::max(area_.cursor_line - 1, 0);
        parse_textarea(area_, line_number, editing_.control.columns, editing_.page.encoding);
        const int cursor = start + static_cast<int>(text.size());
        line_number = 0;
        while (line_number < last_line() && area_.lines[line_number + 1].start <= cursor) ++line_number;
        go_to(line_number, cursor - area_.lines[line_number].start);
        return true;
    }

    const Editing& editing_;
    TextArea& area_;
};

}  // namespace

std::optional<KeyResult> text_area_key(const Editing& editing, TextArea& area, RemoteKey key) {
    if (!editing.control.open) {
        if (key != RemoteKey::Enter) return std::nullopt;
        click(editing.page, editing.atom);
        editing.control.open = true;
        return editing.repaint();
    }

    AreaEditor editor(editing, area);
    switch (key) {
        case RemoteKey::Left: editor.left(); break;
        case RemoteKey::Right: editor.right(); break;
        case RemoteKey::Up: editor.up(); break;
        case RemoteKey::Down: editor.down(); break;
        case RemoteKey::PageUp: editor.page_up(); break;
        case RemoteKey::PageDown: editor.page_down(); break;
        case RemoteKey::Clear: editor.erase(); break;
        case RemoteKey::Enter: editor.break_line(); break;
        case RemoteKey::Escape: editing.control.open = false; break;
        case RemoteKey::Tab:
            editing.control.open = false;
            editing.repaint();
            return std::nullopt;
        default:
            if (!is_printable(key)) return std::nullopt;
            editor.type(character_of(key));
    }
    return editing.repaint();
}

void reset_text_area(Atom& atom, Encoding encoding) {
    Control& control = atom.control();
    TextArea& area = control.state.emplace<TextArea>(TextArea{.text = control.value.value_or("")});
    parse_textarea(area, 0, control.columns, encoding);
    sePutStringEx(atom.node, Name::value, area.text);
}

}  // namespace vexa
