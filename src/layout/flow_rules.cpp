// The rules of phrases, fonts, headings, paragraphs, line breaks, horizontal rules and lists.
#include "base/text.h"
#include "layout/element_rules.h"

namespace vexa {
namespace {

constexpr int kHeadingFontSizes[] = {30, 24, 20, 16, 14, 12};
constexpr int kFontSizeStep = 2;

// What the sizes of FONT add to the base size.
constexpr int font_size2px[] = {-4, -4, -2, 0, 2, 5, 10, 22};
// The smallest and largest bound the index into font_size2px; the normal one is what signed sizes
// count from.
constexpr int kSmallestFontNumber = 1;
constexpr int kNormalFontNumber = 3;
constexpr int kLargestFontNumber = 7;

constexpr Length kRuleWidth = {Length::Unit::Percent, 90};
constexpr int kRuleThickness = 2;

constexpr int kListIndent = 24;
constexpr int kLoneItemIndent = 16;
constexpr int kMarkerHeight = 26;

// The newline ends the line of what came before. The kind makes close_element end the line again
// after the content.
void start_block(RenderState& pass) {
    render_newline(pass);
    pass.entry().kind = ElementKind::Block;
}

// The height comes from the font in use, so an empty line is as high as a line of text in that
// font.
void size_line_break(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    entry.kind = ElementKind::Block;
    entry.width = {};
    entry.height = pass.font.line_height;
    entry.flags.ends_line = true;
}

// Appends at once, from within a `start` function, so the element's style sheets and attributes
// come too late to change this line. A BR instead waits for finish_line_break.
void append_empty_line(RenderState& pass) {
    size_line_break(pass);
    append_atom(pass, AtomKind::LineBreak);
}

// A sign counts from the normal size, 3: "+2" gives 5, "-1" gives 2, while "4" is 4. Empty text,
// or text that begins with anything else, gives none and leaves the font size alone. The result
// may be out of range; font_attribute clamps it.
std::optional<int> font_number(std::string_view text) {
    if (consume(text, "+")) return kNormalFontNumber + atooi(text);
    if (consume(text, "-")) return kNormalFontNumber - atooi(text);
    if (!text.empty() && is_digit(text.front())) return atooi(text);
    return std::nullopt;
}

// Goes round Disc, Circle, Square and back to Disc. A bulleted list inside a numbered one, or
// inside none, begins with Disc.
ListStyle next_bullet(ListStyle outer) {
    if (outer == ListStyle::Disc) return ListStyle::Circle;
    return outer == ListStyle::Circle ? ListStyle::Square : ListStyle::Disc;
}

}  // namespace

void start_phrase(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    switch (pass.node().tag) {
        case Tag::B: entry.font_style.bold = true; break;
        case Tag::I: entry.font_style.italic = true; break;
        case Tag::Tt: entry.font_style.teletype = true; break;
        case Tag::U: entry.font_style.underline = true; break;
        case Tag::Strike: entry.font_style.strike = true; break;
        // Steps from the size already in the entry, unlike FONT, which counts from kBaseFontSize.
        // A size of 16 becomes 18 here and 14 for SMALL.
        case Tag::Big: entry.font_size = std::min(entry.font_size + kFontSizeStep, kMaxFontSize); break;
        case Tag::Small: entry.font_size = std::max(entry.font_size - kFontSizeStep, 0); break;
        case Tag::NoBr: entry.flags.no_wrap = true; break;
        default: break;
    }
}

void start_script_text(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    // Must be read before use_entry_font changes the line height. With a height of 20 outside and
    // 12 for the smaller font, SUP adds 20 - 6 = 14 to `top`, and SUB adds -6.
    const int rise = pass.node().tag == Tag::Sup ? pass.font.line_height : 0;
    // 16 becomes 9. A size of 0 is kept, where the formula would make it 1.
    if (entry.font_size != 0) entry.font_size = entry.font_size / 2 + 1;
    use_entry_font(pass);
    entry.top = bounded(entry.top + rise - pass.font.line_height / 2);
}

void font_attribute(RenderState& pass, const Attribute& attribute) {
    if (attribute.code == Attr::Color) read_colour(attribute, pass.entry().colour);
    if (attribute.code != Attr::Size) return;
    if (const auto asked = font_number(attribute.value.value_or(""))) {
        // The clamp keeps the index inside the table: "+9" asks for 12, gets 7 and so adds 22.
        // Counting from the base size means that nested FONTs do not add up.
        pass.entry().font_size =
            kBaseFontSize + font_size2px[std::clamp(*asked, kSmallestFontNumber, kLargestFontNumber)];
    }
}

void start_heading(RenderState& pass) {
    start_block(pass);
    // The tags H1 to H6 must stay consecutive and in this order, as their distance from H1 is the
    // index: H3 gives 2, so 20.
    pass.entry().font_size = kHeadingFontSizes[static_cast<int>(pass.node().tag) - static_cast<int>(Tag::H1)];
    // Replaces the whole style, so an italic or underline from around the heading is dropped.
    pass.entry().font_style = {.bold = true};
}

void start_centre(RenderState& pass) {
    start_block(pass);
    pass.entry().align.centre = true;
}

void start_paragraph(RenderState& pass) {
    start_block(pass);
    const Atom* last = pass.last_atom();
    // Without an atom before it, or after one of another kind, such as a line break or a rule, the
    // paragraph gets no empty line.
    if (last && (last->kind == AtomKind::Text || last->kind == AtomKind::Block)) append_empty_line(pass);
}

void start_line_break(RenderState& pass) {
    // Has to come first: size_line_break sets ends_line, which this would clear.
    pass.entry().flags = {};
    size_line_break(pass);
}

void finish_line_break(RenderState& pass) {
    append_atom(pass, AtomKind::LineBreak);
}

void start_rule(RenderState& pass) {
    start_block(pass);
    StyleEntry& entry = pass.entry();
    entry.align = {.centre = true, .vertical = entry.align.vertical};
    // The background is the colour of the rule itself, so one left from around it must not show.
    // COLOR writes to the same field.
    entry.background = kNoColour;
    entry.width = kRuleWidth;
    entry.height = kRuleThickness + 2 * kRuleMargin;
}

void rule_attribute(RenderState& pass, const Attribute& attribute) {
    StyleEntry& entry = pass.entry();
    if (attribute.code == Attr::Color) read_colour(attribute, entry.background);
    if (attribute.code == Attr::Width) read_box_width(attribute, entry.width);
    if (attribute.code == Attr::Size && attribute.value) {
        // The margins are added again because this replaces the whole height: a size of 5 gives 5
        // + 2 * kRuleMargin.
        entry.height = atooi(*attribute.value) + 2 * kRuleMargin;
    }
}

void finish_rule(RenderState& pass) {
    append_atom(pass, AtomKind::Rule).data = Panel{.background = pass.entry().background};
}

void start_list(RenderState& pass) {
    render_newline(pass);
    StyleEntry& entry = pass.entry();
    // Saved before the entry's own style is overwritten; the next bullet and the test for an
    // outermost list both need it.
    const ListStyle outer = entry.list;
    entry.left = bounded(entry.left + kListIndent);
    entry.item_counter = 0;
    entry.list = pass.node().tag == Tag::Ol ? ListStyle::Numbered : next_bullet(outer);
    // Only an outermost list is set off by an empty line; a nested one just starts on a new line.
    if (outer == ListStyle::None) append_empty_line(pass);
}

void start_list_item(RenderState& pass) {
    start_block(pass);
    StyleEntry& entry = pass.entry();
    entry.width = {};
    entry.height = kMarkerHeight;
    if (entry.list == ListStyle::None) {
        entry.left = bounded(entry.left + kLoneItemIndent);
    } else {
        // The count lives in the list's entry, since the item's own is popped before the next item
        // starts.
        ++pass.parent_entry().item_counter;
    }
}

// Runs between the increment in start_list_item and the read in finish_list_item, so the value
// replaces this item's number and the next goes on from it: after 5 comes 6. Zero, negative or
// missing values leave the count alone.
void list_item_attribute(RenderState& pass, const Attribute& attribute) {
    if (attribute.code != Attr::Value || pass.entry().list != ListStyle::Numbered) return;
    if (const int asked = atooi(attribute.value.value_or("")); asked > 0) {
        pass.parent_entry().item_counter = asked;
    }
}

void finish_list_item(RenderState& pass) {
    const StyleEntry& list = pass.parent_entry();
    append_atom(pass, AtomKind::ListMarker).data =
        ListMarker{list.list, list.item_counter, pass.entry().colour};
}

}  // namespace vexa
