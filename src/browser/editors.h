// The keys of the controls that have a state of their own, and what those have in common.
#pragma once

#include <optional>
#include <string>

#include "page/upcalls.h"

namespace vexa {

// The control that a key is for. A handler may move the page's focus away from it in the middle of the key.
struct Editing {
    BrowserRecord& browser;
    PageRecord& page;
    Atom& atom;
    Control& control;

    KeyTimer& key_timer() const { return browser.context->key_timer; }

    KeyResult repaint() const;

    // After ENTER: on to the next control of the form or, from its last, submits it.
    KeyResult move_on() const;

    // Moves the control up as far as a list of that height needs to stay in view, and keeps the screen below.
    void open_list(int height) const;
    void close_list(int closed_height) const;
};

// Each gives nothing for a key that it leaves to others.
std::optional<KeyResult> text_field_key(const Editing& editing, TextField& field, RemoteKey key);
std::optional<KeyResult> url_entry_key(const Editing& editing, UrlEntry& entry, RemoteKey key);
std::optional<KeyResult> text_area_key(const Editing& editing, TextArea& area, RemoteKey key);
std::optional<KeyResult> select_key(const Editing& editing, SelectList& list, RemoteKey key);

// Empties the field into the entry's history, and returns what it held.
std::string take_typed_url(UrlEntry& entry);

// A layout closes every list. These put back the one that the viewer was choosing from, by its element.
Object open_drop_down(const PageRecord& page);
void reopen_drop_down(BrowserRecord& browser, PageRecord& page, const Object& select);

void reset_text_area(Atom& atom, Encoding encoding);
void reset_select(Atom& atom);

}  // namespace vexa
