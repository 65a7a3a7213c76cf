// bk_phone: letters from the digit keys, as on a telephone.

#include <string_view>

#include "layout/painter.h"
#include "page/upcalls.h"

namespace vexa {
namespace {

constexpr int kDigitKeys = 10;

// By digit: small letters, then capitals.
constexpr std::string_view keymap[2 * kDigitKeys] = {
    "0 ", "1./,:-_?!'@;()[]$=%#", "abc2", "def3", "ghi4", "jkl5", "mno6", "pqrs7", "tuv8", "wxyz9",
    "0 ", "1./,:-_?!'@;()[]$=%#", "ABC2", "DEF3", "GHI4", "JKL5", "MNO6", "PQRS7", "TUV8", "WXYZ9",
};

RemoteKey tapped_character(const BrowserContext& context) {
    const int digit = character_of(context.multi_tap.key) - '0';
    const std::string_view row = keymap[digit + (context.input_mode == InputMode::Capitals ? kDigitKeys : 0)];
    return key_for(row[context.multi_tap.index % row.size()]);
}

}  // namespace

RemoteKey bk_phone(BrowserContext& context, PageRecord* page, RemoteKey key) {
    KeyTimer& timer = context.key_timer;
    // A press that came after the wait had run out, before a tick has told, comes after no wait at all.
    if (timer.has_run_out()) timer.phase = KeyTimer::kIdle;
    const bool waiting = timer.waiting();
    const bool typing_number = page && page->layout.tvids.typed;
    if (waiting && !typing_number && is_digit(key) && key == context.multi_tap.key) {
        ++context.multi_tap.index;
        timer.phase = KeyTimer::kReplace;
        return tapped_character(context);
    }

    context.multi_tap = {};
    const Control* control = page ? page->focused_control() : nullptr;
    if (waiting) {
        timer.phase = KeyTimer::kCutShort;
        if (control && control->takes_text()) data2screen(*page->focused, *page, context);
    }
    if (!is_digit(key)) return key;

    if (context.input_mode == InputMode::Digits) {
        // The wait is what lets a password field show the digit for a moment.
        if (control && control->type == ControlType::Password) timer.phase = KeyTimer::kInsert;
        return key;
    }
    context.multi_tap.key = key;
    timer.phase = KeyTimer::kInsert;
    return tapped_character(context);
}

}  // namespace vexa
