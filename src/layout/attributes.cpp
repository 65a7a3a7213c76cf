// The attributes that many elements share, and reading the values of any.
#include "base/text.h"
#include "layout/element_rules.h"

namespace vexa {
namespace {

void read_align(const Attribute& attribute, Alignment& align) {
    // The whole record is replaced below, so the vertical part, which read_valign sets, has to be
    // carried over.
    const Alignment asked{.centre = has_value(attribute, "CENTER"),
                          .left = has_value(attribute, "LEFT"),
                          .right = has_value(attribute, "RIGHT"),
                          .vertical = align.vertical};
    // An unknown keyword or a missing value leaves the alignment as it was.
    if (asked.centre || asked.left || asked.right) align = asked;
}

void read_valign(const Attribute& attribute, Alignment& align) {
    // Without a value the attribute takes back the vertical alignment; an unknown keyword changes
    // nothing.
    if (!attribute.value) align.vertical = Alignment::Vertical::Unset;
    if (has_value(attribute, "MIDDLE")) align.vertical = Alignment::Vertical::Middle;
    if (has_value(attribute, "TOP")) align.vertical = Alignment::Vertical::Top;
    if (has_value(attribute, "BOTTOM")) align.vertical = Alignment::Vertical::Bottom;
}

void read_border(const Attribute& attribute, int& border) {
    if (!attribute.value) return;
    // "3" gives 3. A value without a positive number gives 1, unless it starts with 0, which
    // leaves the border as it was.
    if (const int width = atooi(*attribute.value); width > 0) {
        border = width;
    } else if (!attribute.value->starts_with('0')) {
        border = 1;
    }
}

// The handlers go to the next atom. The outermost element keeps it, unless a link or control has its own.
void note_handler(RenderState& pass) {
    const Tag tag = pass.node().tag;
    const bool takes_focus =
        tag == Tag::A || tag == Tag::Area || tag == Tag::Input || tag == Tag::Select || tag == Tag::TextArea;
    // With handlers on a DIV, then on a SPAN and an A inside it, all before the next atom, the DIV
    // is noted first, the SPAN changes nothing and the A takes its place.
    if (takes_focus || !pass.open_atom->element) pass.open_atom->element = pass.walk.object();
}

}  // namespace

void general_attribute(RenderState& pass, const Attribute& attribute) {
    StyleEntry& entry = pass.entry();
    switch (attribute.code) {
        case Attr::Id:
            if (attribute.value) pass.open_atom->id = pass.pool().keep(*attribute.value);
            break;
        case Attr::Align: read_align(attribute, entry.align); break;
        case Attr::VAlign: read_valign(attribute, entry.align); break;
        case Attr::Border: read_border(attribute, entry.border); break;
        case Attr::BgColor:
            // The body's background belongs to the whole page, that of any other element to its
            // own style entry. The conditional yields a reference, so read_colour writes straight
            // into the one chosen.
            read_colour(attribute,
                        pass.node().tag == Tag::Body ? pass.page.colours.background : entry.background);
            break;
        case Attr::OnBlur:
        case Attr::OnChange:
        case Attr::OnClick:
        case Attr::OnFocus: note_handler(pass); break;
        default: break;
    }
}

// A missing value leaves the number alone, so the caller's default stands.
void read_number(const Attribute& attribute, int& number) {
    if (attribute.value) number = atooi(*attribute.value);
}

void read_colour(const Attribute& attribute, Colour& colour) {
    if (attribute.value && !attribute.value->empty()) colour = getcolor(*attribute.value);
}

void read_length(const Attribute& attribute, Length& length) {
    // A missing value is read as an empty text; only a length that counts as given replaces the
    // old one.
    if (const Length asked = width2i(attribute.value.value_or("")); asked.given()) length = asked;
}

void read_box_width(const Attribute& attribute, Length& width) {
    const Length asked = width2i(attribute.value.value_or(""));
    if (asked.in_percent()) {
        // A share above kWholePercent is cut to it, so that a box is no wider than what it is a
        // share of.
        width = {asked.unit, std::min(asked.value, kWholePercent)};
    } else if (asked.given()) {
        // Any other unit is dropped and its number taken as pixels.
        width = Length::pixels(asked.value);
    }
}

void read_text(const Attribute& attribute, std::optional<std::string>& text) {
    // An empty value is stored too, which keeps it distinct from a missing one.
    if (attribute.value) text = *attribute.value;
}

// False for an attribute without a value, so callers need not check for one first.
bool has_value(const Attribute& attribute, std::string_view keyword) {
    return attribute.value && equals_ignoring_case(*attribute.value, keyword);
}

}  // namespace vexa
