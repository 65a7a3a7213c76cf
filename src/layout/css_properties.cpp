// The style properties: how the text of each becomes a value, and what that does to an element.
#include <initializer_list>

#include "base/text.h"
#include "layout/css_rule.h"
#include "layout/render_state.h"

namespace vexa {
namespace {

using Value = uint32_t;
using Compiled = std::optional<Value>;

// These travel through CssDeclaration as plain numbers: the compile function of a property picks
// one, and its apply function reads it back.
enum Side : Value { kLeftSide, kRightSide };
enum Position : Value { kStatic, kAbsolute, kRelative };
enum Decoration : Value { kUndecorated, kUnderlined, kStruck };

struct Keyword {
    std::string_view name;
    Value value;
};

struct Unit {
    std::string_view name;
    int numerator;
    int denominator;
};

// Factors that turn a number into pixels: 12pt is 12 * 4 / 3 = 16, and 150% is 150 * 4 / 25 = 24,
// so a percentage is taken of 16 pixels. A unit that is not listed leaves the number as it is.
constexpr Unit kUnits[] = {{"PT", 4, 3}, {"%", 4, 25}, {"EM", 16, 1}, {"IN", 96, 1}};

// ---- From text to value ----

Compiled keyword(std::string_view text, std::initializer_list<Keyword> keywords) {
    for (const Keyword& row : keywords) {
        if (equals_ignoring_case(text, row.name)) return row.value;
    }
    return std::nullopt;
}

Compiled colour(std::string_view text) {
    return text.empty() ? Compiled() : getcolor(text);
}

// Whatever unit it is written with.
Compiled pixels(std::string_view text) {
    const int count = atooi(text);
    // A count of 0 is taken only from a text that starts with the digit 0, so that 0px gives 0
    // while a text without a number gives nothing.
    return count != 0 || text.starts_with('0') ? Compiled(count) : std::nullopt;
}

Compiled length(std::string_view text) {
    int count = atooi(text);
    // Unlike pixels(), this takes no zero; the declaration is dropped and the element stays as it
    // was.
    if (count == 0) return std::nullopt;
    for (const Unit& unit : kUnits) {
        // The unit has to follow the digits directly. The names begin with different characters,
        // so at most one row applies and the number is converted once.
        if (starts_with_ignoring_case(skip_leading(text, kDigits), unit.name)) {
            count = std::min(count * unit.numerator / unit.denominator, kMaxPageNumber);
        }
    }
    return count;
}

// NONE is the one style that acts, by setting the border to 0. With another the declaration is
// dropped and the width stands.
Compiled no_border(std::string_view text) {
    return keyword(text, {{"NONE", 0}});
}

Compiled side(std::string_view text) {
    return keyword(text, {{"LEFT", kLeftSide}, {"RIGHT", kRightSide}});
}

Compiled is_italic(std::string_view text) {
    return keyword(text, {{"ITALIC", true}, {"OBLIQUE", true}, {"NORMAL", false}});
}

Compiled is_bold(std::string_view text) {
    // A single digit is compared as a character: 6 to 9 is bold, 1 to 5 is not. Other texts go by
    // keyword.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return text[0] >= '6';
    return keyword(text, {{"BOLD", true}, {"BOLDER", true}, {"NORMAL", false}, {"LIGHTER", false}});
}

Compiled position(std::string_view text) {
    return keyword(
        text, {{"ABSOLUTE", kAbsolute}, {"FIXED", kAbsolute}, {"RELATIVE", kRelative}, {"STATIC", kStatic}});
}

Compiled decoration(std::string_view text) {
    return keyword(text, {{"NONE", kUndecorated}, {"UNDERLINE", kUnderlined}, {"LINE-THROUGH", kStruck}});
}

Compiled is_hidden(std::string_view text) {
    return keyword(text, {{"HIDDEN", true}, {"VISIBLE", false}});
}

// ---- From value to style ----

bool is_one_of(const RenderState& pass, std::initializer_list<Tag> tags) {
    return std::ranges::find(tags, pass.node().tag) != tags.end();
}

template <auto kField>
void set_field(RenderState& pass, Value value) {
    // The type is taken from the member itself, so one template serves fields of different types
    // and casts the value to fit.
    auto& field = pass.entry().*kField;
    field = static_cast<std::remove_reference_t<decltype(field)>>(value);
}

template <bool FontStyle::*kField>
void set_font_style(RenderState& pass, Value value) {
    pass.entry().font_style.*kField = value != 0;
}

// The background of the body goes to the colours of the page, that of another element to its own
// entry.
void set_background(RenderState& pass, Value value) {
    (pass.node().tag == Tag::Body ? pass.page.colours.background : pass.entry().background) = value;
}

void set_spacing(RenderState& pass, Value value) {
    if (pass.node().tag == Tag::Table) set_field<&StyleEntry::spacing>(pass, value);
}

void set_border_width(RenderState& pass, Value value) {
    if (is_one_of(pass, {Tag::Div, Tag::Img, Tag::Table})) set_field<&StyleEntry::border>(pass, value);
}

// Nothing floats: the side only aligns the line.
void set_side(RenderState& pass, Value value) {
    // Only the flag of the given side is set; the other keeps what it had.
    if (value == kLeftSide) pass.entry().align.left = true;
    if (value == kRightSide) pass.entry().align.right = true;
}

void set_font_size(RenderState& pass, Value value) {
    pass.entry().font_size = std::min(static_cast<int>(value), kMaxFontSize);
}

void set_height(RenderState& pass, Value value) {
    // The height of a row goes to the last row of the last table on the pass, not to the entry.
    // That table and a row in its layout must exist by now, since back() needs a list that is not
    // empty.
    if (pass.entry().kind == ElementKind::Row) {
        grow_to(pass.tables.back().layout->row_heights.back(), value);
    } else if (is_one_of(pass, {Tag::Div, Tag::Img, Tag::Marquee, Tag::Td, Tag::Th})) {
        set_field<&StyleEntry::height>(pass, value);
    }
}

void set_position(RenderState& pass, Value value) {
    // Both flags are written, so STATIC clears them and a later rule replaces the position that an
    // earlier one has set.
    pass.entry().flags.absolute = value == kAbsolute;
    pass.entry().flags.relative = value == kRelative;
}

void set_decoration(RenderState& pass, Value value) {
    FontStyle& style = pass.entry().font_style;
    // Underline and strike add up, and NONE clears both: text already struck that gets UNDERLINE
    // keeps its strike, since the value is not kUndecorated.
    style.underline = value == kUnderlined || (value != kUndecorated && style.underline);
    style.strike = value == kStruck || (value != kUndecorated && style.strike);
}

void set_hidden(RenderState& pass, Value value) {
    pass.entry().flags.hidden = value != 0;
}

void set_width(RenderState& pass, Value value) {
    const Length width = Length::pixels(static_cast<int>(value));
    const ElementKind kind = pass.entry().kind;
    // A table takes its width in its layout, where 0 puts back a default Length. The width of a
    // column or column group is left with the table and not with the entry.
    if (kind == ElementKind::Table) {
        pass.tables.back().layout->width = value > 0 ? width : Length{};
    } else if (kind == ElementKind::Col || kind == ElementKind::ColGroup) {
        pass.tables.back().col_width = width;
    } else if (is_one_of(pass, {Tag::Td, Tag::Th, Tag::Div, Tag::Hr, Tag::Img, Tag::Marquee})) {
        pass.entry().width = width;
    }
}

// `border` and `clear` are missing on purpose: borders have fixed colours, and there is no float to clear.
constexpr CssProperty kProperties[] = {
    {"background", colour, set_background},
    {"backgroundColor", colour, set_background},
    {"borderSpacing", pixels, set_spacing},
    {"borderStyle", no_border, set_field<&StyleEntry::border>},
    {"borderWidth", pixels, set_border_width},
    {"color", colour, set_field<&StyleEntry::colour>},
    {"float", side, set_side},
    {"fontSize", length, set_font_size},
    {"fontStyle", is_italic, set_font_style<&FontStyle::italic>},
    {"fontWeight", is_bold, set_font_style<&FontStyle::bold>},
    {"height", pixels, set_height},
    {"left", length, set_field<&StyleEntry::left>},
    {"padding", pixels, set_field<&StyleEntry::padding>},
    {"position", position, set_position},
    {"textDecoration", decoration, set_decoration},
    {"top", length, set_field<&StyleEntry::top>},
    {"visibility", is_hidden, set_hidden},
    {"width", pixels, set_width},
};

}  // namespace

// Names are compared exactly, case included: fontSize is found, font-size is not. The result
// points into a constant table, so a declaration can keep it without owning it.
const CssProperty* properties2num(std::string_view name) {
    const CssProperty* found = std::ranges::find(kProperties, name, &CssProperty::name);
    return found != std::end(kProperties) ? found : nullptr;
}

}  // namespace vexa
