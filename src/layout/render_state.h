// The work record of one layout pass, and the steps that every element rule builds on. What the pass makes
// for the page comes from the page's pool; everything else goes with this record.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/text.h"
#include "layout/css_matcher.h"
#include "layout/document_walk.h"
#include "layout/style_entry.h"
#include "layout/table_layout.h"
#include "page/browser_context.h"

namespace vexa {

constexpr Colour kDefaultLinkColour = 0xFF0000C4;

// The A or AREA element that the pass is in.
struct OpenLink {
    Link* record = nullptr;
    Object element;
    std::string_view id;
    bool has_handlers = false;
    bool suspended = false;  // a marquee stands for the rest of it
    Atom* first = nullptr;
};

struct OpenSelect {
    Control* control = nullptr;
    SelectList list;
    int width = 0;
};

// Where a row group goes, wherever it was written.
enum class TableSection : uint8_t { Head, Body, Foot };

// A cell of several columns. Its widths are shared out when the table is complete.
struct SpanningCell {
    Atom* atom = nullptr;
    TableSection section = TableSection::Body;
    Extent extent;
};

// Both ends belong to it.
struct AtomRange {
    Atom* first = nullptr;
    Atom* last = nullptr;
};

struct OpenTable {
    TableLayout* layout = nullptr;

    TableSection section = TableSection::Body;
    Atom* group_start = nullptr;
    bool has_head = false;
    bool has_foot = false;
    std::optional<AtomRange> foot;

    int next_column = 0;
    Cell cell;                  // the one being read
    Atom* cell_atom = nullptr;  // of the open cell
    std::array<uint8_t, kMaxTableColumns> free_from_row{};
    std::vector<Atom*> rowspan_cells;  // of this row group
    std::vector<SpanningCell> colspan_cells;

    Length col_width;
    int col_span = 0;
    int cols_taken = 0;

    int row_count() const { return static_cast<int>(layout->row_heights.size()); }
};

// A row's or a column's number is kept in these, and so is the number of the one after the last, which a span
// reaches.
static_assert(kMaxTableRows <= std::numeric_limits<decltype(OpenTable::free_from_row)::value_type>::max());
static_assert(kMaxTableRows <= std::numeric_limits<decltype(Cell::rowspan)>::max());
static_assert(kMaxTableColumns <= std::numeric_limits<decltype(Cell::colspan)>::max());

struct RenderState {
    RenderState(BrowserRecord& owner, PageRecord& laid_out)
        : browser(owner),
          page(laid_out),
          walk(laid_out.layout.pool.budget()),
          entries(laid_out.layout.pool.budget()) {}

    BrowserRecord& browser;
    PageRecord& page;
    DocumentWalk walk;
    StyleMatcher* styles = nullptr;        // from the start of the walk
    std::pmr::vector<StyleEntry> entries;  // one for each node on the walk's path

    Atom* open_atom = nullptr;  // the next to be closed; it is already the end of the list
    Extent extent;
    int pen = 0;              // the width of the line so far
    int run_width = 0;        // since the last place where it may be broken
    bool after_space = true;  // the line shows nothing yet, or its last text ends in a space
    FontInfo font;            // the last that text was measured in

    Colour link_colour = kDefaultLinkColour;
    std::vector<OpenLink> links;
    FipEntry* newest_fip = nullptr;
    FormRecord* form = nullptr;
    std::vector<OpenSelect> selects;
    std::vector<OpenTable> tables;

    // Left for when the pass is complete.
    size_t frames_wanted = 0;
    std::vector<std::string> changed_scripts;  // their new URLs

    PagePool& pool() const { return page.layout.pool; }
    const WalkedNode& node() const { return walk.node(); }
    StyleEntry& entry() { return entries.back(); }
    StyleEntry& parent_entry() { return entries[entries.size() - 2]; }
    Atom* last_atom() const { return open_atom->prev; }
    Link* link() const { return links.empty() || links.back().suspended ? nullptr : links.back().record; }
};

// Grows `value` to a length that a page has had a hand in.
inline void grow_to(int& value, long long wanted) {
    value = std::max(value, bounded(wanted));
}

// Gives the open atom its kind and the current style, moves the pen past it and opens another. The caller
// adds the data of the kind.
Atom& append_atom(RenderState& pass, AtomKind kind);

// Closes the open atom as it stands.
Atom& close_atom(RenderState& pass);

// Makes the last atom the open one again.
void take_back_atom(RenderState& pass);

void render_newline(RenderState& pass);

// The element with that name; empty if there is none.
Object namepool_find(const PageRecord& page, std::string_view name);

}  // namespace vexa
