// What each element does to the layout. The rules work on the pass's current node and its style entry.
//
// An element has up to four: `start` before the style sheets are applied, `attribute` for each of its
// attributes from the last to the first, `finish` after them, which is where its atom is made, and `close`
// after its content. element_rules.cpp says which belong to which element.
#pragma once

#include <optional>
#include <string_view>

#include "layout/render_state.h"

namespace vexa {

// ---- element_rules.cpp ----

// False if the node's content is to be left out.
bool render_element(RenderState& pass);
void close_element(RenderState& pass);

// ---- attributes.cpp ----

// Those that mean the same on every element that takes them.
void general_attribute(RenderState& pass, const Attribute& attribute);

// These leave the field alone if the attribute has no such value.
void read_number(const Attribute& attribute, int& number);
void read_colour(const Attribute& attribute, Colour& colour);
void read_length(const Attribute& attribute, Length& length);
void read_box_width(const Attribute& attribute, Length& width);  // pixels, or at most 100 percent
void read_text(const Attribute& attribute, std::optional<std::string>& text);

bool has_value(const Attribute& attribute, std::string_view keyword);

// ---- text_rules.cpp ----

void render_text(RenderState& pass);
void use_entry_font(RenderState& pass);

// ---- flow_rules.cpp ----

void start_phrase(RenderState& pass);
void start_script_text(RenderState& pass);
void font_attribute(RenderState& pass, const Attribute& attribute);
void start_heading(RenderState& pass);
void start_centre(RenderState& pass);
void start_paragraph(RenderState& pass);
void start_line_break(RenderState& pass);
void finish_line_break(RenderState& pass);
void start_rule(RenderState& pass);
void rule_attribute(RenderState& pass, const Attribute& attribute);
void finish_rule(RenderState& pass);
void start_list(RenderState& pass);
void start_list_item(RenderState& pass);
void list_item_attribute(RenderState& pass, const Attribute& attribute);
void finish_list_item(RenderState& pass);

// ---- link_rules.cpp ----

void start_anchor(RenderState& pass);
void open_link(RenderState& pass);  // of an element with an href
void link_attribute(RenderState& pass, const Attribute& attribute);
void close_link(RenderState& pass);
void read_focus_hint(RenderState& pass, const Attribute& attribute, FocusHints& hints);

// ---- page_rules.cpp ----

void base_attribute(RenderState& pass, const Attribute& attribute);
void body_attribute(RenderState& pass, const Attribute& attribute);
void start_frameset(RenderState& pass);
void start_script(RenderState& pass);

// ---- control_rules.cpp ----

constexpr int kControlDrop = 2;   // how far a control hangs below the foot of its line
constexpr int kListPadding = 40;  // beside the text of a select or text area, with its scroll bar

void start_form(RenderState& pass);
void form_attribute(RenderState& pass, const Attribute& attribute);
void start_control(RenderState& pass);
void finish_input(RenderState& pass);
void finish_textarea(RenderState& pass);

// With what the attributes of every kind of control say.
Control& new_control(RenderState& pass, ControlType type);
void append_control(RenderState& pass, Control& control, Size size);
int control_text_width(RenderState& pass, std::string_view text);  // leaves the control font in use

// ---- select_rules.cpp ----

bool has_room_for_option(const RenderState& pass);
void start_select(RenderState& pass);
void start_option_group(RenderState& pass);
void start_option(RenderState& pass);
void option_attribute(RenderState& pass, const Attribute& attribute);
void take_option_text(RenderState& pass);
void close_option(RenderState& pass);
void close_select(RenderState& pass);

// ---- image_rules.cpp ----

// The picture of `holder`, an element with that tag or an attribute of one, made or changed to show `url`.
ImageRecord* request_image(RenderState& pass, const Object& holder, std::optional<std::string_view> url,
                           Tag tag);

void start_image(RenderState& pass);
void image_attribute(RenderState& pass, const Attribute& attribute);
void finish_image(RenderState& pass);
void start_map(RenderState& pass);
void finish_area(RenderState& pass);

// ---- box_rules.cpp ----

void start_marquee(RenderState& pass);
void marquee_attribute(RenderState& pass, const Attribute& attribute);
void finish_marquee(RenderState& pass);
void close_marquee(RenderState& pass);
void start_div(RenderState& pass);
void finish_div(RenderState& pass);
void close_div(RenderState& pass);

// ---- table_rules.cpp ----

bool has_room_for_row(const RenderState& pass);
bool has_room_for_cell(const RenderState& pass);
void start_table(RenderState& pass);
void table_attribute(RenderState& pass, const Attribute& attribute);
void finish_table(RenderState& pass);
void close_table(RenderState& pass);
void start_row_group(RenderState& pass);
void close_row_group(RenderState& pass);
void start_row(RenderState& pass);
void row_attribute(RenderState& pass, const Attribute& attribute);
void start_cell(RenderState& pass);
void cell_attribute(RenderState& pass, const Attribute& attribute);
void finish_cell(RenderState& pass);
void close_cell(RenderState& pass);
void start_columns(RenderState& pass);
void columns_attribute(RenderState& pass, const Attribute& attribute);
void close_columns(RenderState& pass);

// ---- table_measures.cpp ----

// Settles the widths of the innermost table, and tells the page or the cell around it what it needs.
void measure_table(RenderState& pass);

}  // namespace vexa
