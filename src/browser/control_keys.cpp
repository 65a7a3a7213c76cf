#include "browser/control_keys.h"

#include "base/text.h"
#include "browser/editors.h"
#include "browser/forms.h"
#include "browser/links.h"
#include "layout/painter.h"

namespace vexa {
namespace {

void choose_radio_button(const Editing& editing) {
    Control& chosen = editing.control;
    if (chosen.checked || !chosen.name) return;
    if (chosen.form) {
        for (Atom* atom : chosen.form->controls) {
            Control& other = atom->control();
            if (other.type != ControlType::Radio || !other.checked) continue;
            if (!other.name || !equals_ignoring_case(*other.name, *chosen.name)) continue;
            other.checked = false;
            data2screen(*atom, editing.page, *editing.browser.context);
        }
    }
    chosen.checked = true;
    editing.repaint();
}

void tick_checkbox(const Editing& editing) {
    editing.control.checked = !editing.control.checked;
    editing.repaint();
}

void submit(const Editing& editing) {
    submit_form(editing.browser, editing.page, editing.control);
}

void reset(const Editing& editing) {
    if (editing.control.form) reset_form(*editing.browser.context, editing.page, *editing.control.form);
}

struct Button {
    ControlType type;
    void (*press)(const Editing& editing);
};

constexpr Button kButtons[] = {
    {ControlType::Radio, choose_radio_button},
    {ControlType::Checkbox, tick_checkbox},
    {ControlType::Submit, submit},
    {ControlType::Image, submit},
    {ControlType::Reset, reset},
};

}  // namespace

std::optional<KeyResult> activeatomtick(BrowserRecord& browser, PageRecord& page, RemoteKey key) {
    if (!page.focused_control()) return std::nullopt;
    Control& control = page.focused->control();
    const Editing editing{browser, page, *page.focused, control};

    if (auto* field = std::get_if<TextField>(&control.state)) return text_field_key(editing, *field, key);
    if (auto* entry = std::get_if<UrlEntry>(&control.state)) return url_entry_key(editing, *entry, key);
    if (auto* area = std::get_if<TextArea>(&control.state)) return text_area_key(editing, *area, key);
    if (auto* list = std::get_if<SelectList>(&control.state)) return select_key(editing, *list, key);

    for (const Button& button : kButtons) {
        if (key != RemoteKey::Enter || button.type != control.type) continue;
        if (click(page, editing.atom)) button.press(editing);
        return KeyResult::Show;
    }
    return std::nullopt;
}

}  // namespace vexa
