// One page or frame: where it is on the screen, its document, and its present layout. Only the browser thread
// touches it.
#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"
#include "base/language.h"
#include "engine/engine.h"
#include "graphics/surface.h"
#include "page/atom.h"
#include "page/image_record.h"
#include "page/page_pool.h"
#include "page/tvid.h"

namespace vexa {

// What the page needs next. A later one includes the earlier, and keys act only on an idle page.
enum class PageState : uint8_t {
    Idle = 0,
    LayingOut = 1,
    Relayout = 2,
    RelayoutToTarget = 3,  // and show the '#' target
    FirstLayout = 4,       // from the start of the parse on
    Load = 5,
    StopBrowser = 7,
};

// The questions that the order of the states answers, so that the order is relied on here alone.
// A load or a stop is on its way: the page as it is will not be shown again.
constexpr bool is_leaving(PageState state) {
    return state >= PageState::Load;
}
// The page will be shown anew from its top or its '#' target, or left. Either way what it shows now goes,
// so nothing more is done to it: no timer fires, and a focus that travels stops.
constexpr bool starts_afresh(PageState state) {
    return state >= PageState::RelayoutToTarget;
}
// A layout is asked for and not begun.
constexpr bool asks_for_layout(PageState state) {
    return state >= PageState::Relayout && state <= PageState::FirstLayout;
}
// Whether asking for `wanted` adds anything to what `state` already asks.
constexpr bool asks_more_than(PageState wanted, PageState state) {
    return wanted > state;
}

struct LoadFlags {
    bool post = false;
    bool no_cache = false;
    bool skip_image_wait = false;

    // As the log prints them.
    int bits() const {
        enum { kPost = 1, kNoCache = 2, kSkipImageWait = 4 };
        return (post ? kPost : 0) | (no_cache ? kNoCache : 0) | (skip_image_wait ? kSkipImageWait : 0);
    }
};

struct Margins {
    int left = 0;
    int top = 0;
    int bottom = 0;
};

struct PageColours {
    Colour background = kNoColour;
    Colour focus_text = kNoColour;
    Colour focus_bar = kNoColour;    // behind a focused link
    Colour focus_frame = kNoColour;  // round a focused picture or control
};

// What the `file` attribute of BODY says.
struct FileMode {
    bool shows_logo = false;
    bool controls_locked = false;
    bool read = false;
    bool write = false;
};

// What BODY gives the play keys.
struct MediaLists {
    std::optional<LinkKind> kind;  // Video, Audio or Photo
    std::optional<std::string> video;
    std::optional<std::string> audio;
    std::optional<std::string> photo;
};

// A move on that the page makes by itself, without a key of the viewer's: a refresh, a script's, or a link
// that is followed on focus as the page is shown.
struct Forward {
    enum class Way : uint8_t {
        Load,     // to `url`
        Reload,   // of the page's own URL, as it was loaded
        Replace,  // to `url`, which takes the place of the page's entry in the history
        History,  // `steps` through the history (older below 0), or with a `url` back to its entry
    };

    Way way = Way::Reload;
    std::optional<std::string> url;
    int steps = 0;
    int32_t due = 0;  // uptime second
    bool immediate = false;
    bool held_up = false;  // it was immediate, but led round in a circle
};

// The URLs that the page's own immediate moves have just led through, from the last page that was reached
// otherwise.
struct ForwardChain {
    std::vector<std::string> pages;
    bool slowed = false;  // it came round in a circle, or went on and on: each further move waits
    bool ended = false;   // by ESC: the page where it stands makes no more moves of its own

    // Whether the page at `url` was reached by the chain's last move.
    bool stands_at(const std::string& url) const { return !pages.empty() && pages.back() == url; }
    // Whether a move at once from the page at `url` to `target` comes round in a circle, or goes on too far,
    // and so has to wait.
    bool holds_up(const std::string& url, const std::string& target) const;
};

struct HistoryEntry {
    std::string url;
    bool post = false;
    bool sent_by_stranger = false;  // as the page's, when it was loaded
    Point scroll;
    std::optional<Point> focus;
    std::string focus_id;
};

struct History {
    std::deque<HistoryEntry> entries;  // oldest first
    size_t position = 0;

    HistoryEntry* current() { return entries.empty() ? nullptr : &entries[position]; }
};

struct LoadedScript {
    Object element;
    std::string url;  // as written
};

// Everything that one layout pass builds.
struct PageLayout {
    PagePool pool;
    Atom* atoms = nullptr;
    std::vector<Atom*> controls;
    std::vector<Atom*> marquees;  // those that scroll
    TvidTable tvids;
    Object first_focus;  // the element that the fragment or `onloadset` names
    Object onload_element;
};

struct PageRecord {
    // First, so that it outlives every handle below.
    ContextOwner script;

    PageState state = PageState::Idle;
    bool internal = false;  // the URL entry or the context menu
    bool locked = false;
    bool deletion_locked = false;
    PageRecord* parent = nullptr;
    std::list<PageRecord> frames;

    std::string url;  // of the document, or of the next one once a load has been asked for
    LoadFlags load_flags;
    History history;

    std::optional<std::string> source;  // fetched and not yet parsed; none for the error page
    bool trusted = false;               // the document is one of the box's own
    // The load was asked for by a document that is not the box's own, through a link, a form, a script, a
    // refresh or a frame: whatever it leads to is none of the box's own either, since its URL may carry
    // values that the stranger chose. HOME, SETUP, the URL entry and the URL FIFO clear it.
    bool sent_by_stranger = false;
    std::string base_url;
    std::string title;
    Encoding encoding = Encoding::Latin1;
    std::optional<Forward> forward;
    ForwardChain chain;
    Object document;
    std::string written;  // by scripts, for the parser to read next
    std::vector<LoadedScript> loaded_scripts;
    bool timers_refused = false;    // the watchdog had to stop the code of one of them
    bool handlers_refused = false;  // the watchdog had to stop one of the event handlers
    std::list<ImageRecord> images;
    std::unordered_map<const ScriptObject*, ImageRecord*> image_of_holder;  // the last of each holder's
    ImageRecord* background = nullptr;                                      // one of `images`
    CacheHold previous_background;  // spares decoding it again for the next document

    Point frame_offset;  // of the view on the back buffer
    Size view;
    Margins margins;
    Point origin;  // of the content within the view
    Size document_size;
    Point scroll;

    PageColours colours;
    FileMode file_mode;
    MediaLists media_lists;
    PageLayout layout;

    Atom* focused = nullptr;
    Rect focus_rect;      // in the document
    Pixmap focus_pixmap;  // the screen below the focus or an open list
    Point focus_pixmap_place;

    void request(PageState wanted) {
        if (asks_more_than(wanted, state)) state = wanted;
    }

    const Link* focused_link() const { return focused ? focused->link : nullptr; }
    const Control* focused_control() const {
        return focused && focused->is_control() ? &focused->control() : nullptr;
    }

    // A URL as the page wrote it, made absolute.
    std::optional<std::string> resolve(std::string_view written_url) const;

    int view_content_width() const { return view.width - 2 * origin.x; }
    // Whether any of a box of the document shows in the view.
    bool shows(Rect in_document) const {
        return in_document.left < scroll.x + view_content_width() &&
               in_document.top < scroll.y + view.height - 2 * origin.y && in_document.right > scroll.x &&
               in_document.bottom > scroll.y;
    }
    Point to_screen(Point in_document) const { return in_document + origin + frame_offset - scroll; }
};

// Frees the atoms with all that points to them, the focus included.
void release_layout(PageRecord& page);

// Whether the move that the page has asked to make at once will not be made at once: it comes round in the
// page's circle, or the viewer has ended that circle where the page stands. Such a page is read whole and
// shown meanwhile. Where a move through the history leads only the history can tell, and it is not known.
bool own_move_waits(const PageRecord& page);

// Gives the node a new picture, which lasts until the document goes or drop_image.
ImageRecord& add_image(PageRecord& page, const Object& holder);
void drop_image(PageRecord& page, ImageRecord& image);
// The node's picture, if it has one.
ImageRecord* image_of(const PageRecord& page, const Object& node);

}  // namespace vexa
