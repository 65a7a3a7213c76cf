#include "browser/focus_search.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace vexa {
namespace {

// A score is a distance in pixels, made worse by these.
constexpr int64_t kOverlapWeight = 16;
constexpr int64_t kBesideBeamPenalty = 100;
constexpr int64_t kBehindGap = 32;
constexpr int64_t kOffScreenPenalty = 0x10000000;
constexpr int64_t kHopeless = 0x7FFFFFFE;

// A candidate that is level with the focus must reach ahead by more than one part in so many of its way
// aside.
constexpr int64_t kShallowestSlope = 3;

// A rectangle as seen looking in the direction of the search, so that one rule serves all four.
struct Extent {
    int64_t near;
    int64_t far;
    int64_t begin;  // across the direction
    int64_t end;
};

Extent seen_towards(FocusMove direction, Rect rect) {
    switch (direction) {
        case FocusMove::Right: return {rect.left, rect.right, rect.top, rect.bottom};
        case FocusMove::Left: return {-rect.right, -rect.left, rect.top, rect.bottom};
        case FocusMove::Up:
        case FocusMove::FromBottom: return {-rect.bottom, -rect.top, rect.left, rect.right};
        default: return {rect.top, rect.bottom, rect.left, rect.right};
    }
}

// Shines from a threshold onwards, as wide as the focus or the view.
struct Beam {
    int64_t threshold;
    int64_t begin;
    int64_t end;
};

Beam beam_for(const PageRecord& page, FocusMove direction) {
    const bool from_edge = direction == FocusMove::FromTop || direction == FocusMove::FromBottom;
    if (page.focused && !from_edge) {
        const Extent focus = seen_towards(direction, page.focus_rect);
        return {focus.far, focus.begin, focus.end};
    }
    const Extent view = seen_towards(direction, Rect::at(page.scroll - page.origin, page.view));
    return {view.near, view.begin, view.end};
}

// For a candidate that the beam touches: how much of the beam it misses, if it sticks out on one side only.
int64_t overlap_cost(const Beam& beam, const Extent& candidate) {
    const int64_t width = beam.end - beam.begin;
    if (beam.begin < candidate.begin && beam.end < candidate.end) {
        return (candidate.begin - beam.begin) * kOverlapWeight / width;
    }
    if (candidate.begin < beam.begin && candidate.end < beam.end) {
        return (beam.end - candidate.end) * kOverlapWeight / width;
    }
    return 0;
}

// For a candidate beside the beam; none for one that is really level with the focus rather than ahead of it.
std::optional<int64_t> beside_cost(const Beam& beam, const Extent& candidate) {
    const bool after_beam = candidate.begin >= beam.end;
    int64_t gap = after_beam ? candidate.begin - beam.end : beam.begin - candidate.end;
    const int64_t span = after_beam ? candidate.begin - beam.begin : beam.end - candidate.end;
    if (candidate.near < beam.threshold) {
        const bool middle_is_behind = candidate.near + candidate.far <= 2 * beam.threshold;
        if (middle_is_behind && kShallowestSlope * (candidate.far - beam.threshold) <= span) {
            return std::nullopt;
        }
        gap += kBehindGap;
    }
    return gap * gap + kBesideBeamPenalty;
}

int64_t score(const Beam& beam, const Extent& view, const Extent& candidate) {
    if (candidate.far <= beam.threshold) return kHopeless;
    const bool touched = candidate.begin < beam.end && candidate.end > beam.begin;
    const auto across = touched ? overlap_cost(beam, candidate) : beside_cost(beam, candidate);
    if (!across) return kHopeless;

    const bool off_screen =
        candidate.near > view.far || candidate.end < view.begin || candidate.begin > view.end;
    return *across + std::max<int64_t>(candidate.near - beam.threshold, 0) +
           (off_screen ? kOffScreenPenalty : 0);
}

bool is_candidate(const PageRecord& page, const Atom& atom) {
    return atom.can_take_focus() && (!page.focused || !atom.belongs_with(*page.focused));
}

Atom* search_towards(const PageRecord& page, FocusMove direction) {
    const Beam beam = beam_for(page, direction);
    const Extent view = seen_towards(direction, Rect::at(page.scroll, page.view));
    Atom* best = nullptr;
    int64_t best_score = kHopeless;
    const auto consider = [&](Atom* from, const Atom* until) {
        for (Atom* atom = from; atom != until; atom = atom->next) {
            if (!is_candidate(page, *atom)) continue;
            const int64_t its_score = score(beam, view, seen_towards(direction, atom->box()));
            if (its_score >= best_score) continue;
            best = atom;
            best_score = its_score;
        }
    };

    // Of two that are as good, the first after the focus wins.
    if (page.focused) consider(page.focused->next, nullptr);
    consider(page.layout.atoms, page.focused);
    return best;
}

Atom* search_list(const PageRecord& page, Atom* Atom::*step, bool only_fip_links) {
    Atom* atom = page.focused ? page.focused->*step : page.layout.atoms;
    for (; atom; atom = atom->*step) {
        const bool has_fip = atom->link && atom->link->fip;
        if (is_candidate(page, *atom) && (has_fip || !only_fip_links)) break;
    }
    return atom;
}

}  // namespace

Atom* search_focus(const PageRecord& page, FocusMove move) {
    switch (move) {
        case FocusMove::Previous:
        case FocusMove::OlderFip: return search_list(page, &Atom::prev, move == FocusMove::OlderFip);
        case FocusMove::Next:
        case FocusMove::NewerFip: return search_list(page, &Atom::next, move == FocusMove::NewerFip);
        default: return search_towards(page, move);
    }
}

Atom* search_saved_focus(const PageRecord& page, const HistoryEntry& entry) {
    if (!entry.focus) return nullptr;
    Atom* same_id = nullptr;
    for (Atom* atom = page.layout.atoms; atom; atom = atom->next) {
        if (!atom->can_take_focus()) continue;
        if (atom->box().corner() == *entry.focus) return atom;
        if (!entry.focus_id.empty() && atom->id == entry.focus_id) same_id = atom;
    }
    return same_id;
}

}  // namespace vexa
