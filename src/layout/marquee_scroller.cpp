/*
 * Moves a page's marquees along one axis and repaints them. track_of reduces a marquee to a Track
 * whose offset refers to the marquee's own, so the helpers below move the marquee by writing to
 * it. start_marquee_motion has to come first, as it fixes the offset and step that scroll_marquee
 * goes on from. A step of 0 stops a marquee for good, while the pause counter only holds it for
 * some passes.
 */
#include "layout/marquee_scroller.h"

#include <algorithm>

#include "layout/paint_job.h"

namespace vexa {
namespace {

using Behaviour = Marquee::Behaviour;
using Direction = Marquee::Direction;

constexpr int kHdSpeedUp = 2;
// Caps a step at a quarter of the box: 50 for a box of 200. A box of less than 4 gets a step of 0
// and stands still.
constexpr int kFewestStepsAcross = 4;

// A marquee seen along the line that it moves on.
struct Track {
    int& offset;
    int box;
    int content;
    bool forward;  // to the right or down

    // The offset at which the far ends of content and box meet.
    int far_end() const { return box - content; }
    // With a box of 100 and content of 300 this is -200 forward, which shows the content's end,
    // and 0 backward, which shows its beginning.
    int rest() const { return forward ? far_end() : 0; }
};

Track track_of(Atom& atom) {
    Marquee& marquee = atom.marquee();
    if (marquee.vertical()) {
        return {marquee.offset.y, atom.height, marquee.content_size.height, marquee.forward()};
    }
    return {marquee.offset.x, atom.width, marquee.content_size.width, marquee.forward()};
}

// Scroll starts just outside the box. Alternate starts at the end opposite to the limit in bounce:
// forward in a box of 100, content of 40 runs from 0 to 60 and content of 300 from -200 to 0.
int first_offset(const Track& track, Behaviour behaviour) {
    if (track.box == track.content) return 0;
    switch (behaviour) {
        case Behaviour::Scroll: return track.forward ? -track.content : track.box;
        case Behaviour::Alternate:
            return track.forward ? std::min(track.far_end(), 0) : std::max(track.far_end(), 0);
        case Behaviour::Focus: return track.rest();
    }
    return 0;
}

Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::Down: return Direction::Up;
        case Direction::Up: return Direction::Down;
    }
    return direction;
}

// These two return true at the end of a loop.
bool bounce(Marquee& marquee, const Track& track) {
    const int limit = track.forward ? std::max(track.far_end(), 0) : std::min(track.far_end(), 0);
    if (track.forward ? track.offset < limit : track.offset > limit) return false;
    // Takes back any overshoot, so that the way back starts exactly at the edge.
    track.offset = limit;
    marquee.direction = opposite(marquee.direction);
    return true;
}

// A Focus marquee goes on where the painter has been showing its next round.
bool wrap_round(const Marquee& marquee, const Track& track) {
    if (track.forward ? track.offset < track.box : track.offset + track.content > 0) return false;
    const int head_start = marquee.behaviour == Behaviour::Focus ? Marquee::overlap(track.box) : 0;
    track.offset = track.forward ? head_start - track.content : track.box - head_start;
    return true;
}

bool is_at_rest(const Marquee& marquee, const Track& track) {
    // Steps can jump over 0, so a window one step wide catches a single position: with a step of
    // 6, the offsets 10, 4, -2 rest at 4.
    if (marquee.direction == Direction::Left) return track.offset >= 0 && track.offset < marquee.step;
    return track.offset == track.rest();
}

bool may_move(const Atom& atom, const PageRecord& page) {
    if (atom.marquee().step == 0 || atom.flags.hidden) return false;
    return atom.marquee().behaviour != Behaviour::Focus || looks_focused(atom, page);
}

bool step_marquee(Atom& atom, PageRecord& page, BrowserContext& context, Budget& pixels) {
    Marquee& marquee = atom.marquee();
    if (marquee.pause > 0) {
        --marquee.pause;
        return false;
    }

    const Track track = track_of(atom);
    track.offset += track.forward ? marquee.step : -marquee.step;
    // The track still has the old direction after a bounce, so it must not be used to move again.
    const bool looped =
        marquee.behaviour == Behaviour::Alternate ? bounce(marquee, track) : wrap_round(marquee, track);
    const bool painted = paint_atom(atom, page, context, viewport_of(page), pixels);

    if (looped) {
        // Only a positive count runs down, so a marquee that starts with 0 loops goes on without
        // end.
        if (marquee.loops_left > 0 && --marquee.loops_left == 0) marquee.step = 0;
    } else if (marquee.behaviour == Behaviour::Focus && is_at_rest(marquee, track)) {
        marquee.pause = Marquee::kRestPause;
    }
    return painted;
}

}  // namespace

void start_marquee_motion(Atom& atom, bool hd) {
    Marquee& marquee = atom.marquee();
    const Size content = marquee.content_size;
    // Centres the content on both axes, or puts it at 0 where it is larger than the box. The
    // moving axis is overwritten below.
    marquee.offset = {std::max(atom.width - content.width, 0) / 2,
                      std::max(atom.height - content.height, 0) / 2};

    const Track track = track_of(atom);
    const bool on_focus = marquee.behaviour == Behaviour::Focus;
    const bool still = on_focus ? track.box >= track.content : track.box == track.content;
    track.offset = first_offset(track, marquee.behaviour);
    // Doubling comes before the cap: in a box of 200, a step of 30 becomes 60 and then 50.
    if (hd) marquee.step *= kHdSpeedUp;
    marquee.step = still ? 0 : std::min(marquee.step, track.box / kFewestStepsAcross);
    if (on_focus) marquee.pause = Marquee::kStartPause;
}

bool scroll_marquee(BrowserContext& context, PageRecord& page) {
    bool painted = false;
    // One budget for all marquees of the pass. A marquee that is not painted has still moved.
    Budget pixels{kPixelsPerPainting};
    for (Atom* atom : page.layout.marquees) {
        if (may_move(*atom, page) && step_marquee(*atom, page, context, pixels)) painted = true;
    }
    return painted;
}

bool rewind_marquee(Atom& atom) {
    // The kind is tested first, since only a marquee atom has marquee data to look at.
    if (atom.kind != AtomKind::Marquee || atom.marquee().behaviour != Behaviour::Focus) return false;
    const Track track = track_of(atom);
    track.offset = track.rest();
    atom.marquee().pause = Marquee::kStartPause;
    return true;
}

}  // namespace vexa
