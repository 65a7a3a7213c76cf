/*
 * Paints the atoms of a placed page onto the current drawing target, either all of them through
 * draw_frame or a single one through paint_atom and data2screen. Both ways find the atom's box
 * with place_in_view, charge its pixels to a budget and leave the drawing to paint_by_kind. A
 * whole page is first gathered as a list of jobs, because find_covers has to know what comes later
 * before the first background is filled. Only the single-atom way shows the focus.
 */
#include "layout/painter.h"

#include <span>
#include <string>
#include <vector>

#include "fetch/pictures.h"
#include "layout/paint_job.h"
#include "page/upcalls.h"

namespace vexa {
namespace {

constexpr int kFocusFrameWidth = 2;
constexpr int kMissingPictureFrameWidth = 2;
// Counted up from the bottom of the box: with a bottom of 20, the double line takes rows 17 and
// 18.
constexpr int kUnderlineRise = 3;
constexpr int kBulletRadius = 4;
constexpr int kBulletDistance = 8;  // of its centre from the item

// Meant for focused text only. looks_focused grants the focus to an atom that is no control only
// if it has a link, so the link is not tested here.
Rect focus_bar_of(const PaintJob& job) {
    Rect bar = job.box;
    if (!job.atom.link->focus_width) return bar;
    const int wanted = *job.atom.link->focus_width;
    if (job.atom.align.centre) {
        // The bar grows evenly to both sides of the text: for a wanted width of 100 and an atom 40
        // wide at 50, it runs from 20 to 120.
        bar.left = job.box.left - (wanted - job.atom.width) / 2;
        bar.right = job.box.left + (wanted + job.atom.width) / 2;
    } else if (job.atom.align.right) {
        bar.left = bar.right - wanted;
    } else {
        bar.right = bar.left + wanted;
    }
    return bar;
}

void paint_double_line(int left, int right, int y) {
    x_line({left, y}, {right, y});
    x_line({left, y + 1}, {right, y + 1});
}

void paint_text(const PaintJob& job) {
    const TextRun& run = job.atom.text();
    const Rect& box = job.box;
    // Comes before the test for empty text, so an empty run still shows its focus bar. It must
    // also precede the text, which it would otherwise paint over.
    if (job.focused) paint_bar(focus_bar_of(job), job.page.colours.focus_bar);
    if (run.text.empty()) return;

    // The underline and strike lines set no colour of their own and rely on this one.
    x_setcolor(job.focused ? job.page.colours.focus_text : run.colour);
    text_out(text_font(run.font_size, run.style, job.page.encoding), run.text, box.corner());
    if (run.style.underline) paint_double_line(box.left, box.right - 1, box.bottom - kUnderlineRise);
    if (run.style.strike) paint_double_line(box.left, box.right, box.top + box.height() / 2);
}

// A frame must not be wider than half of what it goes round.
int focus_frame_width(Size size) {
    // A picture 3 pixels high gets a frame of 1, and one of a single pixel gets 0.
    return std::min({kFocusFrameWidth, size.width / 2, size.height / 2});
}

void paint_image(const PaintJob& job) {
    const Picture& picture = job.atom.picture();
    // From outside to inside: the spacing, the border, the picture. The frame goes round the
    // border but leaves the spacing free.
    const Rect frame = shrunk(job.box, picture.hspace, picture.vspace);
    const bool arrived = check_image(picture.image).has_value();
    // The focus image takes over only once both pictures are there. Until then the focus is shown
    // by a frame.
    const bool swapped = arrived && job.focused && check_image(picture.focus_image);
    bool drawn = false;
    if (arrived) {
        const Rect inside = shrunk(frame, picture.border, picture.border);
        ImageRecord& image = swapped ? *picture.focus_image : *picture.image;
        // Place and size are kept in the image record itself, so they are set anew before each
        // drawing.
        image.position = inside.corner();
        image.size = inside.size();
        drawn = draw_image(image);
    }

    if (picture.border > 0) {
        paint_frame(frame, kBevelDark, picture.border);
    } else if (!drawn && std::min(job.atom.width, job.atom.height) >= 2 * kMissingPictureFrameWidth) {
        paint_frame(frame, kBevelDark, kMissingPictureFrameWidth);
    }
    if (job.focused && !swapped) {
        paint_frame(frame, job.page.colours.focus_frame, focus_frame_width(frame.size()));
    }
}

// It hangs to the left of its atom, which has no width. A number stands on the foot of the line, like text.
void paint_list_marker(const PaintJob& job) {
    const ListMarker& marker = job.atom.marker();
    const Point centre = job.at(-kBulletDistance, job.atom.height / 2);
    x_setcolor(kBlack);
    switch (marker.style) {
        case ListStyle::None:
        case ListStyle::Disc: x_circle(centre, kBulletRadius); return;
        case ListStyle::Circle: x_disc(centre, kBulletRadius); return;
        case ListStyle::Square:
            x_bar({centre.x - kBulletRadius, centre.y - kBulletRadius, centre.x + kBulletRadius - 1,
                   centre.y + kBulletRadius - 1});
            return;
        case ListStyle::Numbered: break;
    }
    const std::string label = std::to_string(marker.number) + '.';
    const FontInfo font = text_font(kControlFontSize, kTeletype, job.page.encoding);
    x_setcolor(marker.colour);
    // The label ends where the atom begins: one that is 12 wide starts 12 to the left.
    text_out(font, label, job.at(-text_width_ex(font, label), job.atom.height - font.line_height));
}

void paint_rule(const PaintJob& job) {
    const Rect bar = shrunk(job.box, 0, kRuleMargin);
    // A rule with a colour is a filled bar; without one, only its outline is drawn.
    if (const Colour colour = job.atom.rule().background; colour != kNoColour) {
        paint_bar(bar, colour);
        return;
    }
    paint_outline({bar.left, bar.top, bar.right, bar.bottom - 1}, kBevelLight);
}

void paint_tiled(ImageRecord* image, Rect area) {
    const std::optional<Size> size = check_image(image);
    // Without a size there is no picture to repeat yet, and the colour below stays visible.
    if (!size || area.empty()) return;
    image->size = *size;
    image->position = area.corner();
    image->repeat = area.size();
    draw_image(*image);
}

void paint_background(Rect area, Colour colour, Rect covered) {
    // Clipping the hole to the area keeps the four bars inside it. For an area of 100 by 100 and a
    // hole from 20,30 to 60,70, they are the rows 0 to 30 at full width, the columns 0 to 20 and
    // 60 to 100 beside the hole, and the rows 70 to 100.
    const Rect hole = intersection(area, covered);
    if (hole.empty()) {
        paint_bar(area, colour);
        return;
    }
    paint_bar({area.left, area.top, area.right, hole.top}, colour);
    paint_bar({area.left, hole.top, hole.left, hole.bottom}, colour);
    paint_bar({hole.right, hole.top, area.right, hole.bottom}, colour);
    paint_bar({area.left, hole.bottom, area.right, area.bottom}, colour);
}

// Empty if it has no colour. Like any bevel's, an inside of a single row or column is not filled.
Rect filled_part(Rect box, const Panel& panel) {
    const Rect inside = shrunk(box, bounded(panel.border), bounded(panel.border));
    // A box of 10 by 10 with a border of 4 has an inside of 2 by 2, which is filled; with a border
    // of 5 nothing is left.
    return panel.background != kNoColour && std::min(inside.width(), inside.height()) > 1 ? inside : Rect{};
}

void paint_panel(const PaintJob& job, const Panel& panel, Colour top_left, Colour bottom_right) {
    if (const Rect inside = filled_part(job.box, panel); !inside.empty()) {
        paint_background(inside, panel.background, job.covered);
    }
    // The bevel gets no fill, because the inside was filled above with the covered part left out.
    // A fill here would paint that part after all.
    paint_bevel(job.box, {.fill = kNoColour, .light = top_left, .dark = bottom_right, .width = panel.border});
    paint_tiled(panel.backdrop, shrunk(job.box, panel.border, panel.border));
}

void paint_by_kind(const PaintJob& job) {
    const Atom& atom = job.atom;
    switch (atom.kind) {
        case AtomKind::Text:
        case AtomKind::TextPiece: paint_text(job); break;
        case AtomKind::Image: paint_image(job); break;
        case AtomKind::ListMarker: paint_list_marker(job); break;
        case AtomKind::Rule: paint_rule(job); break;
        case AtomKind::Table: paint_panel(job, atom.table(), kBevelLight, kBevelDark); break;
        case AtomKind::Box: paint_panel(job, atom.cell(), kBevelDark, kBevelLight); break;
        case AtomKind::Block: paint_panel(job, atom.block(), kBevelDark, kBevelLight); break;
        case AtomKind::Control: paint_control(job); break;
        case AtomKind::Marquee: paint_marquee(job); break;
        // An area of an image map shows only while it has the focus.
        case AtomKind::MapArea:
            if (job.focused) paint_frame(job.box, job.page.colours.focus_frame, kFocusFrameWidth);
            break;
        case AtomKind::LinkHolder:
        case AtomKind::SplitText:
        case AtomKind::Cell:
        case AtomKind::LineBreak: break;
    }
}

// Tables and boxes nest deeply on ordinary pages too, but there most of them show nothing or only a border.
long long pixels_covered(const PaintJob& job, Size limit) {
    // Counts just the part of a box between the target's corner and the limit, so a huge box costs
    // no more than the screen. The product is formed in long long so that it cannot overflow an
    // int.
    const auto within_limit = [&](Rect box) {
        const Rect part = intersection(box, Rect::at({}, limit));
        return part.empty() ? 0 : 1LL * part.width() * part.height();
    };
    const auto of_panel = [&](const Panel& panel) {
        const bool filled = panel.background != kNoColour || panel.backdrop;
        // An unfilled panel is charged for its border alone: 100 by 50 with a border of 2 costs
        // 5000 - 96 * 46 = 584.
        return within_limit(job.box) -
               (filled ? 0 : within_limit(shrunk(job.box, panel.border, panel.border)));
    };
    switch (job.atom.kind) {
        case AtomKind::Text:
        case AtomKind::TextPiece:
            // Focused text pays for its bar and for the text on top of it.
            return within_limit(job.focused ? focus_bar_of(job) : Rect{}) + within_limit(job.box);
        case AtomKind::Table: return of_panel(job.atom.table());
        case AtomKind::Box: return of_panel(job.atom.cell());
        case AtomKind::Block: return of_panel(job.atom.block());
        case AtomKind::MapArea:
        case AtomKind::LinkHolder:
        case AtomKind::SplitText:
        case AtomKind::Cell:
        case AtomKind::LineBreak: return 0;
        default: return within_limit(job.box);
    }
}

void paint_page_background(PageRecord& page, const BrowserContext& context, Rect covered) {
    const Rect view = Rect::at(page.frame_offset, page.view);
    // Leaves out what a later opaque panel will fill. The picture tiled next still goes over the
    // whole view.
    paint_background(view, page.colours.background, covered);
    paint_tiled(page.background, view);

    const ImageRecord& logo = context.hd ? context.hd_logo : context.sd_logo;
    // The logo belongs to the top page only, not to pages in its frames, and waits until its
    // picture is there.
    if (&page == &context.top_page && page.file_mode.shows_logo && logo.entry && logo.entry->picture) {
        draw_image(logo);
    }
}

// On the target. None if the atom is hidden or out of view.
std::optional<Rect> place_in_view(const Atom& atom, const Viewport& viewport) {
    if (atom.flags.hidden) return std::nullopt;
    const Rect box = Rect::at(Point{atom.x, atom.y} + viewport.origin, {atom.width, atom.height});
    // Compares with the target's own left and top edges, not those of the view. The right edge is
    // exclusive: a box that ends at 1 still shows column 0, one that ends at 0 does not.
    if (box.left >= viewport.limit.width || box.top >= viewport.limit.height || box.right < 1 ||
        box.bottom < 1) {
        return std::nullopt;
    }
    return box;
}

// What the atom hides of all that was painted before it.
Rect opaque_part(const Atom& atom, Rect box) {
    const Panel* panel = nullptr;
    if (atom.kind == AtomKind::Table) panel = &atom.table();
    if (atom.kind == AtomKind::Box) panel = &atom.cell();
    if (atom.kind == AtomKind::Block) panel = &atom.block();
    // Only the filled inside counts, not the border, and a colour that lets the ground show
    // through hides nothing.
    return panel && is_opaque(panel->background) ? filled_part(box, *panel) : Rect{};
}

std::vector<PaintJob> jobs_in_view(const PageRecord& page, const BrowserContext& context) {
    const Viewport viewport = viewport_of(page);
    Budget pixels{kPixelsPerPainting};
    std::vector<PaintJob> jobs;
    // The order of the atom list is the order of painting, and find_covers depends on it.
    for (const Atom* atom = page.layout.atoms; atom; atom = atom->next) {
        const std::optional<Rect> box = place_in_view(*atom, viewport);
        if (!box) continue;
        const PaintJob job{*atom, page, context, *box, false};
        // An atom that the budget does not cover gets no job, so it can never be taken for a cover
        // that is not painted.
        if (pixels.spend(pixels_covered(job, viewport.limit))) jobs.push_back(job);
    }
    return jobs;
}

// Nested tables would fill the same pixels over and over. Each job is told of the largest opaque background
// after it; the largest of all is returned.
Rect find_covers(std::span<PaintJob> jobs, Rect view) {
    const auto pixels = [](Rect rect) { return rect.width() * rect.height(); };
    Rect largest;
    // Runs backwards, so that `largest` holds only what is painted after the current job. For an
    // opaque table within another, the outer one leaves out the inner one's inside, and the page
    // background leaves out the outer one's.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        // A marquee keeps a copy of what is below it, which has to be complete.
        if (job->atom.kind == AtomKind::Marquee) largest = {};
        // Set before the job's own background is considered; otherwise a panel would leave out its
        // own inside.
        job->covered = largest;
        // Clipped to the view, so that parts off the screen do not make a panel look larger than
        // what it really hides.
        const Rect own = intersection(opaque_part(job->atom, job->box), view);
        if (pixels(own) > pixels(largest)) largest = own;
    }
    return largest;
}

}  // namespace

Viewport viewport_of(const PageRecord& page) {
    const Rect view = Rect::at(page.frame_offset, page.view);
    // The limit is an edge on the target and not a width: a frame at 100 with a view 300 wide
    // gives 400.
    return {.origin = page.to_screen({}), .limit = {view.right, view.bottom}};
}

bool looks_focused(const Atom& atom, const PageRecord& page) {
    if (!page.focused) return false;
    // A control is focused only as itself, even if it shares a link with others.
    if (atom.is_control()) return page.focused == &atom;
    // All atoms of the focused link light up together, such as a link broken over several lines.
    // Testing the atom's own link first keeps plain atoms from matching a focused control that has
    // no link either.
    return atom.link && atom.link == page.focused->link;
}

void paint_outline(Rect corners, Colour colour) {
    x_setcolor(colour);
    x_line({corners.left, corners.top}, {corners.right, corners.top});
    x_line({corners.left, corners.bottom}, {corners.right, corners.bottom});
    x_line({corners.left, corners.top}, {corners.left, corners.bottom});
    x_line({corners.right, corners.top}, {corners.right, corners.bottom});
}

bool paint_atom(const Atom& atom, const PageRecord& page, const BrowserContext& context,
                const Viewport& viewport, Budget& pixels) {
    const std::optional<Rect> box = place_in_view(atom, viewport);
    if (!box) return false;
    // No covered part is given, so an atom painted alone fills its whole background.
    const PaintJob job{atom, page, context, *box, looks_focused(atom, page)};
    // The charge comes before any drawing, so an atom is painted completely or not at all.
    if (!pixels.spend(pixels_covered(job, viewport.limit))) return false;
    const FontLock lock;
    paint_by_kind(job);
    return true;
}

void data2screen(Atom& atom, PageRecord& page, BrowserContext& context) {
    // A budget for this one atom. Callers that paint several in a row pass their own to the other
    // overload, so that all draw on the same sum.
    Budget pixels{kPixelsPerPainting};
    data2screen(atom, page, context, pixels);
}

void data2screen(Atom& atom, PageRecord& page, BrowserContext& context, Budget& pixels) {
    paint_atom(atom, page, context, viewport_of(page), pixels);
}

void draw_frame(BrowserRecord& browser, PageRecord& page) {
    page.focus_pixmap = {};
    // The copies show the ground as it was before this painting. They are dropped for marquees out
    // of view as well, which get no job below.
    for (Atom* atom : page.layout.marquees) atom->marquee().screen_below = {};

    std::vector<PaintJob> jobs = jobs_in_view(page, *browser.context);
    // find_covers also fills in `covered` for each job, so it has to run before the loop below.
    // The page background goes first, as all else lies on it.
    paint_page_background(page, *browser.context, find_covers(jobs, Rect::at(page.frame_offset, page.view)));
    const FontLock lock;
    for (const PaintJob& job : jobs) paint_by_kind(job);
}

}  // namespace vexa
