#include "widgets/dialog.h"

#include <algorithm>

#include "base/clock.h"
#include "messages/catalogue.h"
#include "page/upcalls.h"
#include "runtime/events.h"
#include "widgets/dialog_box.h"
#include "widgets/osd.h"
#include "widgets/presentation.h"

namespace vexa {
namespace {

// The keys that do in a dialog what they do on a page.
struct PageKey {
    RemoteKey key;
    KeyResult (*handler)(BrowserRecord&);
};

constexpr PageKey kPageKeys[] = {
    {RemoteKey::Eject, bk_eject},
    {RemoteKey::InputMode, bk_caplock},
    {RemoteKey::Zoom, bk_zoom},
    {RemoteKey::Time, bk_time},
};

// A timer may open a dialog over another. When it closes it paints the page over both.
unsigned dialogs_closed = 0;

DialogBox make_box(const BrowserRecord& browser, const Dialog& dialog) {
    const FontLock lock;
    return {dialog, browser.context->language, screen_size(browser)};
}

bool is_enter(RemoteKey key) {
    return key == RemoteKey::Enter || key == RemoteKey::Ok;
}

class OpenDialog {
public:
    OpenDialog(BrowserRecord& browser, const Dialog& dialog)
        : browser_(browser), context_(*browser.context), dialog_(dialog), box_(make_box(browser, dialog)) {
        if (dialog.timeout_s > 0) deadline_ = int64_t{vexa_jiffies()} + dialog.timeout_s;
        if (dialog.text_entry) {
            entry_ = box_.make_entry();
        } else if (!box_.buttons().empty()) {
            focus_ = last_button();
            if (focused_choice() == DialogChoice::Cancel) move_focus(-1);
        }
    }

    DialogAnswer run() {
        show();
        while (!choice_ && !must_close()) step();
        return {choice_.value_or(DialogChoice::None), entry_ ? entry_->text() : std::string()};
    }

private:
    int last_button() const { return static_cast<int>(box_.buttons().size()) - 1; }
    DialogChoice focused_choice() const {
        return focus_ ? box_.buttons()[*focus_].choice : DialogChoice::None;
    }
    bool in_entry() const { return entry_ && !focus_; }

    bool must_close() const { return is_stopping(browser_) || (deadline_ && vexa_jiffies() > *deadline_); }

    Caret caret() const {
        if (!in_entry()) return Caret::None;
        return context_.key_timer.waiting() ? Caret::Underline : Caret::Bar;
    }

    void show() const {
        const FontLock lock;
        const TargetGuard onto(box_.target());
        box_.draw_background();
        for (const PlacedButton& button : box_.buttons()) {
            box_.popup_draw_button(button, button.choice == focused_choice());
        }
        if (entry_) box_.draw_entry(*entry_, caret());
        ShowPage(browser_);
    }

    void step() {
        const unsigned closed_before = dialogs_closed;
        const Caret caret_before = caret();
        const GrEvent event = await_key(browser_, kTickTimeout);
        const bool ticked = event.type == GR_EVENT_TIMEOUT;
        if (ticked) {
            handle_event(*vexa_app, browser_, event);
        } else if (browser_.state != BROWSER_STOP) {
            press(interpret(key_of(event)));
            context_.key_timer.settle();
        }
        if (choice_) return;
        if (!ticked || caret() != caret_before || dialogs_closed != closed_before) show();
        osd_scheduler(*vexa_osd);
    }

    RemoteKey interpret(RemoteKey key) {
        if (key != RemoteKey::None) key = key_customise(context_, *context_.current_page, key);
        if (key != RemoteKey::None) key = bk_phone(context_, nullptr, key);
        return as_typed(key);
    }

    void press(RemoteKey key) {
        const PageKey* page_key = std::ranges::find(kPageKeys, key, &PageKey::key);
        if (page_key != std::end(kPageKeys)) {
            page_key->handler(browser_);
        } else if (key == RemoteKey::Quit ||
                   (key == RemoteKey::Info && dialog_.kind == DialogKind::Information)) {
            choice_ = DialogChoice::None;
        } else if (dialog_.on_leave && (key == RemoteKey::Home || key == RemoteKey::Back)) {
            dialog_.on_leave(key);
            choice_ = DialogChoice::None;
        } else if (is_enter(key)) {
            choice_ = in_entry() ? DialogChoice::Second : focused_choice();
        } else if (in_entry()) {
            edit(key);
        } else {
            navigate(key);
        }
    }

    void navigate(RemoteKey key) {
        const bool list = dialog_.kind == DialogKind::List;
        if (entry_ && key == RemoteKey::Up) {
            focus_.reset();
        } else if (key == (list ? RemoteKey::Up : RemoteKey::Left)) {
            move_focus(-1);
        } else if (key == (list ? RemoteKey::Down : RemoteKey::Right)) {
            move_focus(1);
        }
    }

    void move_focus(int by) {
        if (focus_) focus_ = std::clamp(*focus_ + by, 0, last_button());
    }

    void edit(RemoteKey key) {
        const FontLock lock;
        switch (key) {
            case RemoteKey::Left: entry_->move_left(); break;
            case RemoteKey::Up: entry_->move_to_start(); break;
            case RemoteKey::Clear: entry_->erase(); break;
            case RemoteKey::Right:
                // The first press only accepts a character that multi-tap was still offering.
                if (context_.key_timer.phase != KeyTimer::kCutShort) entry_->move_right();
                break;
            case RemoteKey::Down:
                if (entry_->cursor_at_end() && !box_.buttons().empty()) focus_ = 0;
                entry_->move_to_end();
                break;
            default:
                if (is_printable(key)) entry_->type(character_of(key), context_.key_timer);
        }
    }

    BrowserRecord& browser_;
    BrowserContext& context_;
    const Dialog& dialog_;
    const DialogBox box_;
    const ScreenLayer layer_{box_.layer(), box_.place()};
    std::optional<TextEntry> entry_;
    std::optional<int> focus_;  // among the box's buttons; none while it is in the entry
    std::optional<int64_t> deadline_;
    std::optional<DialogChoice> choice_;  // ends the loop
};

void run_action(const Dialog& dialog, DialogChoice choice) {
    if (choice == DialogChoice::None || choice == DialogChoice::Cancel) return;
    const std::optional<DialogButton>& button = dialog.buttons[button_index(choice)];
    if (button && button->action) button->action();
}

void restore_page(BrowserRecord& browser) {
    ++dialogs_closed;
    PageRecord& page = *browser.context->current_page;
    // The URL entry and the menu cover only a part of the screen, and the dialog lay over the rest.
    if (page.internal && page.parent) draw_frame(browser, *page.parent);
    draw_frame(browser, page);
    gotonextlink(browser, page, FocusMove::Stay);
    // After a dialog that a timer or a FIFO command opened, nobody else would show the page.
    osd_request_repaint(*vexa_osd);
}

DialogAnswer ask_ok_or_no(BrowserRecord& browser, Dialog dialog) {
    dialog.buttons = {std::nullopt, ok_button(*browser.context), no_button(*browser.context)};
    return popup_general(browser, dialog);
}

}  // namespace

DialogButton ok_button(const BrowserContext& context) {
    return {translate(popup_button_ok, context.language)};
}

DialogButton no_button(const BrowserContext& context) {
    return {translate(popup_button_no, context.language)};
}

DialogAnswer popup_general(BrowserRecord& browser, const Dialog& dialog) {
    DialogAnswer answer = OpenDialog(browser, dialog).run();
    run_action(dialog, answer.choice);
    restore_page(browser);
    return answer;
}

void popup_alert(BrowserRecord& browser, Dialog dialog) {
    dialog.buttons = {std::nullopt, std::nullopt, ok_button(*browser.context)};
    popup_general(browser, dialog);
}

bool popup_confirm(BrowserRecord& browser, Dialog dialog) {
    return ask_ok_or_no(browser, std::move(dialog)).choice == DialogChoice::Second;
}

std::optional<std::string> popup_prompt(BrowserRecord& browser, Dialog dialog) {
    dialog.text_entry = true;
    DialogAnswer answer = ask_ok_or_no(browser, std::move(dialog));
    if (answer.choice != DialogChoice::Second) return std::nullopt;
    return std::move(answer.text);
}

}  // namespace vexa
