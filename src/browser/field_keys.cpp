// The keys of the controls with one line of text: text and password fields, and the URL entry.

#include <utility>

#include "browser/editors.h"
#include "browser/links.h"
#include "widgets/text_entry.h"

namespace vexa {
namespace {

// Added once to the height that choose_older asks for, on top of the rows.
constexpr int kHistoryListBorder = 8;

// Takes the field by value, so the entry works on a copy and the control changes only when a
// caller stores the result back.
TextEntry entry_for(const Editing& editing, TextField field) {
    const Encoding encoding = editing.page.encoding;
    const FontInfo font = text_font(kControlFontSize, kTeletype, encoding);
    return {std::move(field), encoding, editing.control.max_length, font,
            editing.control.columns * kControlCharacterWidth};
}

// False for a key that is not for the text. From its ends the arrows move the focus on.
bool edit(const Editing& editing, TextEntry& entry, RemoteKey key) {
    const bool backwards = key == RemoteKey::Left || key == RemoteKey::Up;
    const bool forwards = key == RemoteKey::Right || key == RemoteKey::Down;
    // The first press only accepts a character that multi-tap was still offering.
    if (key == RemoteKey::Right && editing.key_timer().phase == KeyTimer::kCutShort) return true;
    // Tested before the switch, so an arrow at its end changes nothing. In an empty field the
    // cursor is at both ends, and all four arrows leave at once.
    if ((backwards && entry.cursor_at_start()) || (forwards && entry.cursor_at_end())) return false;

    switch (key) {
        case RemoteKey::Left: entry.move_left(); break;
        case RemoteKey::Right: entry.move_right(); break;
        case RemoteKey::Up: entry.move_to_start(); break;
        case RemoteKey::Down: entry.move_to_end(); break;
        case RemoteKey::Clear:
            // In a read-only field Clear still counts as used, whereas a printable key is refused
            // below.
            if (!editing.control.read_only) entry.erase();
            break;
        default:
            if (!is_printable(key) || editing.control.read_only) return false;
            entry.type(character_of(key), editing.key_timer());
    }
    return true;
}

// The edited copy replaces the field only if the key was used; on nullopt the field is untouched.
// The lock is declared first, so it outlives the entry and its font.
std::optional<KeyResult> edit_field(const Editing& editing, TextField& field, RemoteKey key) {
    const FontLock lock;
    TextEntry entry = entry_for(editing, field);
    if (!edit(editing, entry, key)) return std::nullopt;
    field = entry.field();
    return editing.repaint();
}

// Signed, because choose_older and url_entry_key do index arithmetic with it.
int history_size(const UrlEntry& entry) {
    return static_cast<int>(entry.history.size());
}

// The list shows the newest first, below the field.
KeyResult choose_older(const Editing& editing, UrlEntry& entry) {
    if (!editing.control.open) {
        editing.open_list(editing.atom.height + history_size(entry) * kUrlHistoryRowHeight +
                          kHistoryListBorder);
    }
    // New addresses are appended, so the newest has the highest index. With three entries and
    // nothing chosen, the first press gives 3 - 1 = 2, the next 1. The caller makes sure that the
    // result is not below 0.
    entry.chosen = entry.chosen.value_or(history_size(entry)) - 1;
    return editing.repaint();
}

// Needs a choice. One step past the newest, the choice is dropped and the keys go to the text
// again, while the list stays open.
KeyResult choose_newer(const Editing& editing, UrlEntry& entry) {
    if (++*entry.chosen == history_size(entry)) entry.chosen.reset();
    return editing.repaint();
}

void close_history(const Editing& editing, UrlEntry& entry) {
    entry.chosen.reset();
    if (editing.control.open) editing.close_list(editing.atom.height);
}

KeyResult take_chosen(const Editing& editing, UrlEntry& entry) {
    const FontLock lock;
    // The history entry is copied, so editing the field later leaves the history as it was. The
    // index is read before close_history resets it.
    TextEntry chosen = entry_for(editing, {.text = entry.history[*entry.chosen]});
    chosen.move_to_end();
    entry.field = chosen.field();
    close_history(editing, entry);
    return KeyResult::Show;
}

KeyResult go_to_typed(const Editing& editing, const UrlEntry& entry) {
    // click runs even when the field is empty; only the sending depends on the text.
    if (click(editing.page, editing.atom) && !entry.field.text.empty()) {
        sendlink(editing.browser, editing.page, editing.atom);
    }
    return KeyResult::Show;
}

}  // namespace

std::optional<KeyResult> text_field_key(const Editing& editing, TextField& field, RemoteKey key) {
    return key == RemoteKey::Enter ? editing.move_on() : edit_field(editing, field, key);
}

// Without a choice the text gets the key first, so Down reaches the list only once the cursor is
// at the end. With one, the text gets nothing: Down on the oldest, index 0, or a key not handled
// here closes the list and returns nullopt.
std::optional<KeyResult> url_entry_key(const Editing& editing, UrlEntry& entry, RemoteKey key) {
    if (entry.chosen) {
        if (key == RemoteKey::Up) return choose_newer(editing, entry);
        if (key == RemoteKey::Enter) return take_chosen(editing, entry);
    } else if (const auto result = edit_field(editing, entry.field, key)) {
        return result;
    }
    if (key == RemoteKey::Down && entry.chosen.value_or(history_size(entry)) > 0) {
        return choose_older(editing, entry);
    }

    close_history(editing, entry);
    return key == RemoteKey::Enter ? std::optional(go_to_typed(editing, entry)) : std::nullopt;
}

// Empties the field but keeps the history. Only a repeat of the newest address is left out; an
// older one is added again.
std::string take_typed_url(UrlEntry& entry) {
    std::string typed = std::exchange(entry.field, {}).text;
    if (!typed.empty() && (entry.history.empty() || entry.history.back() != typed)) {
        entry.history.push_back(typed);
    }
    // One erase is enough, since a call adds at most one address. It shifts every index down, so a
    // choice must not be kept across it.
    if (history_size(entry) > kUrlHistoryLimit) entry.history.erase(entry.history.begin());
    return typed;
}

}  // namespace vexa
