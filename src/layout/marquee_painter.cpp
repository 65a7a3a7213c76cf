// Painting a marquee from the pixmap of its content.
#include <algorithm>

#include "graphics/blit.h"
#include "layout/paint_job.h"

namespace vexa {
namespace {

// The first paint saves what is below the marquee, and every later one starts from that.
void restore_screen_below(Marquee& marquee, Rect box) {
    const Target target = current_target();
    // The saved pixmap has just the size of the visible part, so the box must show the same part
    // at every later paint.
    const Rect visible = intersection(box, target.area());
    if (marquee.screen_below) {
        copy_pixmap(target, visible.corner(), marquee.screen_below, Rect::at({}, visible.size()));
    } else {
        marquee.screen_below = GrNewPixmap(visible.size());
        copy_pixmap(marquee.screen_below, {}, target, visible);
    }
}

// Returns the part of the box that it covers.
Rect paint_content(const Marquee& marquee, Rect box, Point offset) {
    // In a box 200 wide, content 300 wide at offset -50 shows its columns 50 to 249.
    const Rect whole = Rect::at(box.corner() + offset, marquee.content_size);
    const Rect shown = intersection(whole, box);
    if (!shown.empty()) {
        blend_pixmap(marquee.content, Rect::at(shown.corner() - whole.corner(), shown.size()),
                     shown.corner());
    }
    return shown;
}

void paint_next_round(const Marquee& marquee, Rect box, Size shown) {
    const bool vertical = marquee.vertical();
    const int length = vertical ? box.height() : box.width();
    const int content = vertical ? marquee.content_size.height : marquee.content_size.width;
    // The next copy comes in once less of the first is left than the overlap asks for, and by just
    // that difference.
    const int entered = Marquee::overlap(length) - std::max(vertical ? shown.height : shown.width, 0);
    if (entered <= 0) return;

    // Moving forward, the copy's end enters first; otherwise its beginning does, from the far
    // side. With a length of 200, content of 300 and 30 entered, the offset is -270 or 170.
    Point offset = marquee.offset;
    (vertical ? offset.y : offset.x) = marquee.forward() ? entered - content : length - entered;
    paint_content(marquee, box, offset);
}

}  // namespace

void paint_marquee(const PaintJob& job) {
    Marquee& marquee = job.atom.marquee();
    // This must come before any painting, or the saved screen would contain the marquee's own
    // background.
    if (marquee.content) restore_screen_below(marquee, job.box);
    if (marquee.background != kNoColour) paint_bar(job.box, marquee.background);
    if (job.focused) paint_bar(job.box, job.page.colours.focus_bar);
    if (!marquee.content) return;

    const Rect shown = paint_content(marquee, job.box, marquee.offset);
    const bool moving = marquee.step > 0 && marquee.pause == 0;
    // The second copy is only for a focused marquee of this behaviour, while it moves.
    if (moving && job.focused && marquee.behaviour == Marquee::Behaviour::Focus) {
        paint_next_round(marquee, job.box, shown.size());
    }
}

}  // namespace vexa
