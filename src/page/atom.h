// A layout box: the unit of line placement, painting, focus and link activation. Atoms, and the records they
// point to, live in their page's pool until the next layout. That only begins between two keys, so a pointer
// to an atom is good for the length of a key, whatever handlers run.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "base/colour.h"
#include "base/geometry.h"
#include "engine/engine.h"
#include "graphics/surface.h"
#include "graphics/text.h"
#include "page/control.h"
#include "page/link.h"

namespace vexa {

struct Atom;
struct ImageRecord;
struct TableLayout;

// With the data that each kind has.
enum class AtomKind : uint8_t {
    LinkHolder,  // none: stands in for a link that has no content
    Text,        // TextRun
    SplitText,   // TextRun: broken over lines; only the pieces after it show
    TextPiece,   // TextRun
    Image,       // Picture
    ListMarker,  // ListMarker
    Rule,        // Panel
    Table,       // Table
    Cell,        // Cell: not yet given its place in the table
    Box,         // Cell: a placed cell, or the back of the context menu
    Control,     // Control*
    LineBreak,   // none
    MapArea,     // MapArea
    Marquee,     // Marquee*
    Block,       // Block
};

struct TextRun {
    std::string_view text;  // a copy in the pool: scripts may change the node at any time
    int font_size = 0;
    FontStyle style;
    Colour colour = kNoColour;
};

struct Picture {
    ImageRecord* image = nullptr;
    ImageRecord* focus_image = nullptr;
    int border = 0;
    int hspace = 0;
    int vspace = 0;
};

enum class ListStyle : uint8_t { None, Numbered, Disc, Circle, Square };

struct ListMarker {
    ListStyle style = ListStyle::None;
    int number = 0;
    Colour colour = kNoColour;
};

struct Panel {
    int border = 0;
    Colour background = kNoColour;
    ImageRecord* backdrop = nullptr;
};

constexpr int kRuleMargin = 12;  // above and below the bar, within its box

struct Table : Panel {
    TableLayout* layout = nullptr;
};

// Columns and rows count from 0. A table has fewer than a hundred of each, and a text atom need not be as
// large as a cell.
struct Cell : Panel {
    int16_t column = 0;
    int16_t row = 0;
    int16_t colspan = 1;
    int16_t rowspan = 1;
    Point inset;  // of its content, once placed
};

struct Block : Panel {
    Atom* last = nullptr;  // of its content; the block itself when it is empty
};

struct MapArea {
    Object map;  // the MAP element, whose box is the picture that uses it
};

struct Marquee {
    enum class Direction : uint8_t { Left, Right, Down, Up };
    enum class Behaviour : uint8_t { Scroll, Alternate, Focus };

    // Passes of the scroller that a Focus marquee sits out when it gets the focus, and at its rest position.
    static constexpr int kStartPause = 20;
    static constexpr int kRestPause = 60;

    Direction direction = Direction::Left;
    Behaviour behaviour = Behaviour::Scroll;
    int step = 1;        // pixels a pass; 0 stands still
    int pause = 0;       // passes to sit out first
    int loops_left = 0;  // 0: endless
    Colour background = kNoColour;
    Atom* last = nullptr;  // of its content
    Size content_size;
    Point offset;  // of the content within the box
    Pixmap content;
    Pixmap screen_below;

    bool vertical() const { return direction == Direction::Down || direction == Direction::Up; }
    bool forward() const { return direction == Direction::Right || direction == Direction::Down; }

    // How much of its box a moving Focus marquee keeps filled: the next round enters as the last one leaves.
    static constexpr int overlap(int box) { return 3 * box / 4; }
};

// A style can ask for several at once; centre then goes before right.
struct Alignment {
    enum class Vertical : uint8_t { Unset, Top, Middle, Bottom };

    bool centre : 1 = false;
    bool left : 1 = false;
    bool right : 1 = false;
    Vertical vertical = Vertical::Unset;
};

struct AtomFlags {
    bool hidden : 1 = false;
    bool no_wrap : 1 = false;
    bool joins_previous : 1 = false;  // its text goes on with the word before it
    bool relative : 1 = false;
    bool absolute : 1 = false;
    bool percent_width : 1 = false;  // until it is placed, `width` is a percentage
    bool ends_line : 1 = false;

    bool positioned() const { return relative || absolute; }
};

struct Atom {
    Atom* prev = nullptr;
    Atom* next = nullptr;
    AtomKind kind = AtomKind::LinkHolder;
    AtomFlags flags;
    Alignment align;

    int x = 0;  // in the document, once placed
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;  // the indent of a line that it begins; if positioned, its x
    int top = 0;   // how far it is raised above the foot of its line; if positioned, its y

    Link* link = nullptr;  // never set for a control
    std::string_view id;   // of its element, in the pool
    Object node;           // what it was made from, by which the next layout finds the focus again
    Object element;        // whose focus, blur, click and change handlers it fires

    std::variant<std::monostate, TextRun, Picture, ListMarker, Panel, Table, Cell, Block, MapArea, Control*,
                 Marquee*>
        data;

    Rect box() const { return Rect::at({x, y}, {width, height}); }

    TextRun& text() { return std::get<TextRun>(data); }
    const TextRun& text() const { return std::get<TextRun>(data); }
    const Picture& picture() const { return std::get<Picture>(data); }
    const ListMarker& marker() const { return std::get<ListMarker>(data); }
    const Panel& rule() const { return std::get<Panel>(data); }
    const Table& table() const { return std::get<Table>(data); }
    Cell& cell() { return std::get<Cell>(data); }
    const Cell& cell() const { return std::get<Cell>(data); }
    Block& block() { return std::get<Block>(data); }
    const Block& block() const { return std::get<Block>(data); }
    const MapArea& area() const { return std::get<MapArea>(data); }
    Control& control() const { return *std::get<Control*>(data); }
    Marquee& marquee() const { return *std::get<Marquee*>(data); }

    bool is_control() const { return kind == AtomKind::Control; }
    bool is_text() const { return kind == AtomKind::Text || kind == AtomKind::TextPiece; }

    // Whether the two are one thing to the focus: the same atom, or parts of one link.
    bool belongs_with(const Atom& other) const { return this == &other || (link && link == other.link); }

    // Those of its control or its link, if it has either.
    const FocusHints* hints() const;

    // A visible, enabled control, or a visible part of a link.
    bool can_take_focus() const;
};

}  // namespace vexa
