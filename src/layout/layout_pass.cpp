#include "layout/layout_pass.h"

#include <algorithm>
#include <new>
#include <utility>

#include "base/limits.h"
#include "base/published.h"
#include "base/text.h"
#include "base/url.h"
#include "fetch/documents.h"
#include "layout/element_rules.h"
#include "layout/placement.h"
#include "layout/viewer_state.h"
#include "page/upcalls.h"
#include "script/page_script.h"

RenderState* rs = nullptr;

namespace vexa {
namespace {

constexpr int kContentInset = 4;
constexpr PageColours kDefaultColours = {
    .background = kWhite, .focus_text = kAmber, .focus_bar = 0x66000000, .focus_frame = kAmber};

void reset_page(PageRecord& page) {
    release_layout(page);
    page.document_size = page.view;
    page.origin = {page.margins.left + kContentInset, page.margins.top + kContentInset};
    page.colours = kDefaultColours;
    page.file_mode = {};
    page.focus_rect = {};
    // A relative BASE would otherwise go a step further with every layout.
    if (!page.base_url.empty()) page.base_url = ProcessBaseURL_(page.url);
}

void begin_walk(RenderState& pass, PageState request) {
    PageRecord& page = pass.page;
    pass.styles = &styles_for(page);
    if (const auto fragment = after(page.url, "#"); fragment && starts_afresh(request)) {
        page.layout.first_focus = namepool_find(page, *fragment);
    }

    pass.walk.start(page.document);
    pass.entries.emplace_back();
    pass.open_atom = page.layout.atoms = &pass.pool().DOM_malloc<Atom>();
    pass.extent.content_width = pass.page.view_content_width();
    use_entry_font(pass);
}

// Moves on to the next node, closing those that it leaves. False at the end of the document.
bool node_iterate(RenderState& pass, bool descend) {
    if (descend && pass.walk.to_first_child()) return true;
    while (!pass.walk.at_document()) {
        close_element(pass);
        pass.entries.pop_back();
        if (pass.walk.to_next_sibling()) return true;
        pass.walk.to_parent();
    }
    return false;
}

void walk_document(RenderState& pass) {
    for (bool descend = true; node_iterate(pass, descend);) {
        pass.entries.push_back(pass.entry().for_child());
        descend = render_element(pass);
    }
}

// Placement relies on every table, box and marquee having an end. Giving them one needs no memory.
void close_open_containers(RenderState& pass) {
    for (; !pass.entries.empty(); pass.entries.pop_back()) {
        const ElementKind kind = pass.entry().kind;
        if (kind == ElementKind::Div || kind == ElementKind::Marquee || kind == ElementKind::Table ||
            kind == ElementKind::RowGroup || kind == ElementKind::Cell) {
            close_element(pass);
        }
    }
}

void end_atom_list(RenderState& pass) {
    PageRecord& page = pass.page;
    grow_to(page.document_size.width, pass.extent.content_width + 2 * page.origin.x);
    if (!pass.open_atom || !pass.last_atom()) {
        page.layout.atoms = nullptr;
        return;
    }
    render_newline(pass);
    pass.last_atom()->next = nullptr;
}

void add_missing_frames(PageRecord& page, size_t wanted) {
    while (page.frames.size() < wanted) page.frames.emplace_back().parent = &page;
}

// Placement gets what the walk has kept back, however the walk ends.
class PlacementShare {
public:
    explicit PlacementShare(PagePool& pool) : pool_(pool) { pool_.hold_back(kPlacementMemory); }
    PlacementShare(const PlacementShare&) = delete;
    PlacementShare& operator=(const PlacementShare&) = delete;
    ~PlacementShare() { pool_.give_back(); }

private:
    PagePool& pool_;
};

void build_atoms(RenderState& pass, ViewerState& viewer, PageState request) {
    const PlacementShare kept_back(pass.pool());
    try {
        begin_walk(pass, request);
        walk_document(pass);
        viewer.restore_controls(pass.page);
        add_missing_frames(pass.page, pass.frames_wanted);
    } catch (const std::bad_alloc&) {
        close_open_containers(pass);
    }
    end_atom_list(pass);
}

// A page that lays itself out again, for a handler, a timer or a picture, leaves the viewer where they were.
Point starting_scroll(PageRecord& page, PageState request) {
    if (request == PageState::Relayout) return page.scroll;
    const HistoryEntry* visit = page.history.current();
    return request == PageState::FirstLayout && visit ? visit->scroll : Point{};
}

// Brings the view back onto a document that has shrunk; true if it had to move.
bool keep_view_on_document(PageRecord& page) {
    const Point last = {std::max(page.document_size.width - page.view.width, 0),
                        std::max(page.document_size.height - page.view.height, 0)};
    const Point kept = std::exchange(
        page.scroll, {std::clamp(page.scroll.x, 0, last.x), std::clamp(page.scroll.y, 0, last.y)});
    return kept != page.scroll;
}

// Returns the URLs of the scripts whose source has changed.
std::vector<std::string> build_layout(BrowserRecord& browser, PageRecord& page, PageState request) {
    ViewerState viewer;
    viewer.take_from(page);
    reset_page(page);

    RenderState pass(browser, page);
    const Published published(rs, pass);
    build_atoms(pass, viewer, request);
    page.scroll = starting_scroll(page, request);
    DOM_adjust(browser, page);
    // Only now is the document's size known. A shorter one is rarely met, and is simply painted again.
    if (request == PageState::Relayout && keep_view_on_document(page)) draw_frame(browser, page);
    page.focused = viewer.find_focus(page);
    viewer.restore_typed_number(page);
    return std::move(pass.changed_scripts);
}

void choose_focus(BrowserRecord& browser, PageRecord& page, PageState request, bool focus_showed) {
    if (request == PageState::FirstLayout || request == PageState::RelayoutToTarget) {
        gotonextlink(browser, page, FocusMove::FromTop,
                     {.prefer_first_focus = true, .first_layout = request == PageState::FirstLayout});
        return;
    }
    gotonextlink(browser, page, FocusMove::Stay, {.keep_view = true});
    // Only a focus that the new layout has moved out of sight takes the view along. One that the viewer has
    // scrolled away from stays away.
    if (focus_showed && page.focused && !page.shows(page.focus_rect)) {
        gotonextlink(browser, page, FocusMove::Stay);
    }
}

void run_changed_script(BrowserRecord& browser, PageRecord& page, std::string_view url) {
    if (is_leaving(page.state)) return;
    if (const Fetched script = vexa_load_misc(browser, url, page.base_url); script.file) {
        lay_out_what_changes(page, [&] { javascript_run_file(page, script.file); });
    }
}

}  // namespace

void renderpage(BrowserRecord& browser, PageRecord& page) {
    if (!page.document) return;
    const PageState request = std::exchange(page.state, PageState::LayingOut);
    const bool focus_showed = page.focused && page.shows(page.focus_rect);
    const std::vector<std::string> changed_scripts = build_layout(browser, page, request);
    if (page.state == PageState::LayingOut) page.state = PageState::Idle;

    // Only now may scripts run: they can open a dialog, which paints the page, or change the tree.
    choose_focus(browser, page, request, focus_showed);
    for (const std::string& url : changed_scripts) run_changed_script(browser, page, url);
}

}  // namespace vexa
