// The style of one open element. It begins as a copy of its parent's; the rule of its tag, the style sheets
// and its attributes then change it, in that order.
#pragma once

#include <cstdint>

#include "base/colour.h"
#include "layout/values.h"
#include "page/atom.h"

namespace vexa {

constexpr int kBaseFontSize = 16;
constexpr int kMaxCellSpacing = 255;

// What an element is to its children, and what is to be done when it ends. A TR outside a table, say, is
// Plain.
enum class ElementKind : uint8_t {
    Plain,
    Block,
    Link,
    Div,
    Marquee,
    Table,
    RowGroup,
    Row,
    Cell,
    ColGroup,
    Col,
    Select,
    OptGroup,
    Option,
    FrameSet,
};

// The widths that the pass gathers for the page, or for the cell, box or marquee it is in.
struct Extent {
    int content_width = 0;  // of the widest run that cannot be broken
    int widest_line = 0;
};

struct StyleEntry {
    ElementKind kind = ElementKind::Plain;
    bool opened_form = false;
    AtomFlags flags;
    Alignment align;
    FontStyle font_style;
    ListStyle list = ListStyle::None;
    int font_size = kBaseFontSize;
    int item_counter = 0;

    Colour colour = kBlack;
    Colour background = kNoColour;
    int border = 0;
    int padding = 0;
    int spacing = 0;

    int left = 0;  // as in an atom
    int top = 0;
    Length width;
    int height = 0;

    const Object* map = nullptr;  // the MAP around it, in the pool
    Atom* owner = nullptr;        // the atom that a DIV or MARQUEE began with
    Extent outer_extent;          // set aside while a table, box or marquee is measured
    int outer_pen = 0;

    StyleEntry for_child() const {
        StyleEntry child = *this;
        child.kind = ElementKind::Plain;
        child.opened_form = false;
        child.flags.ends_line = false;
        child.owner = nullptr;
        return child;
    }
};

}  // namespace vexa
