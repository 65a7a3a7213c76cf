// The modal dialog. It runs its own event loop on the browser thread, in which timers go on firing, and puts
// the page and its focus back when it closes. All its texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "page/browser_context.h"

namespace vexa {

enum class DialogKind : uint8_t {
    Error,
    Information,  // the INFO key closes it
    List,         // buttons one below the other, then Cancel; no message
};

struct DialogButton {
    std::string caption;
    std::function<void()> action;  // if any, it runs before the dialog closes
};

// With the caption in the language of the user interface.
DialogButton ok_button(const BrowserContext& context);
DialogButton no_button(const BrowserContext& context);

constexpr int kDialogButtonCount = 4;

enum class DialogChoice : uint8_t { None, First, Second, Third, Fourth, Cancel };

// Between the choices First to Fourth and the places in Dialog::buttons.
constexpr DialogChoice choice_of_button(int index) {
    return static_cast<DialogChoice>(index + 1);
}
constexpr int button_index(DialogChoice choice) {
    return static_cast<int>(choice) - 1;
}

struct Dialog {
    std::optional<std::string> title;  // none: the standard one
    std::string text;                  // the message, or what the entry starts with
    DialogKind kind = DialogKind::Error;
    std::string icon;         // a picture file in place of the kind's own
    int timeout_s = 0;        // 0: never
    bool text_entry = false;  // in place of the first button; ENTER in it presses the second
    // If any, HOME and BACK close the dialog and call it with the key before it closes: the viewer wants to
    // leave the page that asked.
    std::function<void(RemoteKey)> on_leave;
    // A row has places for three. The last one present starts with the focus.
    std::array<std::optional<DialogButton>, kDialogButtonCount> buttons;

    std::optional<DialogButton>& button(DialogChoice choice) { return buttons[button_index(choice)]; }
};

struct DialogAnswer {
    DialogChoice choice = DialogChoice::None;  // none after a time-out, a closing key or a request to stop
    std::string text;                          // of the entry
};

DialogAnswer popup_general(BrowserRecord& browser, const Dialog& dialog);

// ---- The recurring shapes; they add the buttons to `dialog` ----

void popup_alert(BrowserRecord& browser, Dialog dialog);                         // OK, as the third
bool popup_confirm(BrowserRecord& browser, Dialog dialog);                       // OK and No; true for OK
std::optional<std::string> popup_prompt(BrowserRecord& browser, Dialog dialog);  // an entry, OK and No

}  // namespace vexa
