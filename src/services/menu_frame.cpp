// create_menu_frame: the context menu is a page without a document, whose atoms are made by hand.

#include <algorithm>
#include <vector>

#include "graphics/text.h"
#include "messages/catalogue.h"
#include "services/menu.h"
#include "services/menu_rows.h"

namespace vexa {
namespace {

struct Look {
    int font_size;
    int pitch;
    int padding;       // round the widest label
    int right_margin;  // of the screen
};

constexpr Look kSdLook = {.font_size = 14, .pitch = 18, .padding = 12, .right_margin = 58};
constexpr Look kHdLook = {.font_size = 20, .pitch = 24, .padding = 20, .right_margin = 98};

constexpr int kLeastLeftMargin = 48;
constexpr int kFirstItemTop = 50;
constexpr int kRim = 2;

constexpr Colour kItemColour = 0xFFB1D3F6;
constexpr Colour kShade = 0x80000000;
constexpr PageColours kMenuColours = {.background = 0x40FFFFFF, .focus_text = kAmber, .focus_bar = kShade};

Atom& append(PageRecord& frame, Atom* last, AtomKind kind, Rect box) {
    Atom& atom = frame.layout.pool.DOM_malloc<Atom>();
    atom.kind = kind;
    atom.x = box.left;
    atom.y = box.top;
    atom.width = box.width();
    atom.height = box.height();
    atom.prev = last;
    (last ? last->next : frame.layout.atoms) = &atom;
    return atom;
}

void place_frame(PageRecord& frame, const Look& look, int screen_width, int widest_label, int items) {
    int width = widest_label + look.padding;
    if (screen_width - look.right_margin - width < kLeastLeftMargin) {
        width = screen_width - 2 * look.right_margin;
    }
    frame.frame_offset = {screen_width - look.right_margin - width, 0};
    frame.view = frame.document_size = {width, kFirstItemTop + items * look.pitch};
}

void add_items(PageRecord& frame, const Look& look, const std::vector<const MenuRow*>& rows,
               Language language) {
    const int right = frame.view.width - kRim;
    Atom* last = &append(frame, nullptr, AtomKind::Box, {kRim, 0, right, frame.view.height - kRim});
    last->data = Cell{{.background = kShade}};
    int top = kFirstItemTop;
    for (const MenuRow* row : rows) {
        last = &append(frame, last, AtomKind::Text, {kRim, top, right, top + look.pitch});
        last->data = TextRun{.text = frame.layout.pool.keep(translate(row->label, language)),
                             .font_size = look.font_size,
                             .colour = kItemColour};
        last->link = &frame.layout.pool.DOM_malloc<Link>();
        last->link->href = row->command;
        top += look.pitch;
    }
}

}  // namespace

void create_menu_frame(BrowserRecord& browser, const PageRecord& page) {
    BrowserContext& context = *browser.context;
    PageRecord& frame = context.menu_frame;
    release_layout(frame);
    frame.internal = true;
    frame.colours = kMenuColours;
    frame.encoding = Encoding::Utf8;

    const FontLock lock;
    const Look& look = context.hd ? kHdLook : kSdLook;
    const FontInfo font = text_font(look.font_size, {}, frame.encoding);
    const uint32_t word = situation_of(page);
    std::vector<const MenuRow*> rows;
    int widest_label = 0;
    for (const MenuRow* row = menu; row->command; ++row) {
        if (row->is_offered(word) == 0) continue;
        rows.push_back(row);
        widest_label = std::max(widest_label, text_width_ex(font, translate(row->label, context.language)));
    }
    if (rows.empty()) return;
    place_frame(frame, look, browser.width, widest_label, static_cast<int>(rows.size()));

    add_items(frame, look, rows, context.language);
}

}  // namespace vexa
