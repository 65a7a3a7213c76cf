#include "graphics/blit.h"

#include <algorithm>

#include "graphics/directfb_calls.h"

namespace vexa {
namespace {

// Tiles smaller than this on a side are first put together into a patch that is at least as large.
constexpr int kPatchSide = 64;

enum class Mode : uint8_t { Copy, Blend };

Mode mode_for(Target picture) {
    return picture.alpha() == Alpha::Opaque ? Mode::Copy : Mode::Blend;
}

DFBRectangle to_directfb(Rect rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}

void set_blend(IDirectFBSurface* surface, DFBSurfaceBlendFunction source, DFBSurfaceBlendFunction target) {
    DFB_CHECK(surface->SetBlittingFlags(surface, DSBLIT_BLEND_ALPHACHANNEL));
    DFB_CHECK(surface->SetSrcBlendFunction(surface, source));
    DFB_CHECK(surface->SetDstBlendFunction(surface, target));
}

// One axis of a blit: the source's `from` to `from_end` goes to the target's `to` to `to_end`.
struct Span {
    int from;
    int from_end;
    int to;
    int to_end;

    bool is_safe() const { return to >= -kSafeCoordinate && to_end <= kSafeCoordinate; }

    // The source pixels that show between `low` and `high`, stretched over just that.
    Span cut_to(int low, int high) const {
        const int64_t source = from_end - from;
        const int64_t target = to_end - to;
        return {from + static_cast<int>((low - to) * source / target),
                from + static_cast<int>(((high - to) * source + target - 1) / target), low, high};
    }
};

// The two blits use the target's blitting flags as they stand. This one does no clipping.
void gfx_blend_bitmap_(IDirectFBSurface* target, Point to, IDirectFBSurface* source, Rect part) {
    const DFBRectangle from = to_directfb(part);
    DFB_CHECK(target->Blit(target, source, &from, to.x, to.y));
}

// `visible` lies within both the target and `place`. DirectFB's clipping keeps every pixel where an unclipped
// stretch would put it, so it does the work wherever its arithmetic can.
void gfx_blend_scale_bitmap_(IDirectFBSurface* target, Rect place, IDirectFBSurface* source, Rect part,
                             Rect visible) {
    Span x = {part.left, part.right, place.left, place.right};
    Span y = {part.top, part.bottom, place.top, place.bottom};
    if (!x.is_safe()) x = x.cut_to(visible.left, visible.right);
    if (!y.is_safe()) y = y.cut_to(visible.top, visible.bottom);

    const DFBRectangle from = to_directfb({x.from, y.from, x.from_end, y.from_end});
    const DFBRectangle to = to_directfb({x.to, y.to, x.to_end, y.to_end});
    const DFBRegion clip = {visible.left, visible.top, visible.right - 1, visible.bottom - 1};
    DFB_CHECK(target->SetClip(target, &clip));
    DFB_CHECK(target->StretchBlit(target, source, &from, &to));
    DFB_CHECK(target->SetClip(target, nullptr));
}

// Puts the source's `part`, which lies within it, at the bounded `place`.
void transfer(Target target, Rect place, Target source, Rect part, Rect visible, Mode mode) {
    visible = intersection(intersection(visible, place), target.area());
    if (visible.empty() || part.empty()) return;

    IDirectFBSurface* surface = target.surface();
    // DirectFB's unblended stretch starts a row at a whole source pixel, which would shift what is cut on the
    // left.
    const bool would_shift = place.width() != part.width() && visible.left > place.left;
    if (mode == Mode::Copy && would_shift) {
        set_blend(surface, DSBF_ONE, DSBF_ZERO);
    } else if (mode == Mode::Copy) {
        DFB_CHECK(surface->SetBlittingFlags(surface, DSBLIT_NOFX));
    }

    if (place.size() == part.size()) {
        const Point corner = part.corner() + visible.corner() - place.corner();
        gfx_blend_bitmap_(surface, visible.corner(), source.surface(), Rect::at(corner, visible.size()));
    } else {
        gfx_blend_scale_bitmap_(surface, place, source.surface(), part, visible);
    }
    if (mode == Mode::Copy) set_blend(surface, DSBF_SRCALPHA, DSBF_INVSRCALPHA);
}

// Puts as much of `part` as the source has at `to`, unscaled.
void gfx_move_bitmap_(Target target, Point to, Target source, Rect part, Mode mode) {
    part = bounded(part);
    const Rect existing = intersection(part, source.area());
    const Rect place = Rect::at(bounded(to) + existing.corner() - part.corner(), existing.size());
    transfer(target, place, source, existing, place, mode);
}

// The last position at or before `edge` that is a whole number of periods away from `anchor`.
int aligned_before(int edge, int anchor, int period) {
    const int past = (edge - anchor) % period;
    return edge - (past < 0 ? past + period : past);
}

void lay_tiles(Target target, Rect area, Target picture, Rect tile, Mode mode) {
    const Rect whole = picture.area();
    const int left = aligned_before(area.left, tile.left, tile.width());
    for (int y = aligned_before(area.top, tile.top, tile.height()); y < area.bottom; y += tile.height()) {
        for (int x = left; x < area.right; x += tile.width()) {
            transfer(target, Rect::at({x, y}, tile.size()), picture, whole, area, mode);
        }
    }
}

// A whole number of tiles, unless the area ends first.
int patch_side(int tile, int area) {
    return std::min(area, (kPatchSide + tile - 1) / tile * tile);
}

// The top left corner of the tiled area: one tile's worth is drawn, and the rest doubled from that.
Pixmap make_patch(Rect area, Target picture, Rect tile) {
    const Size size = {patch_side(tile.width(), area.width()), patch_side(tile.height(), area.height())};
    Pixmap patch = GrNewPixmap(size);
    Size done = {std::min(tile.width(), size.width), std::min(tile.height(), size.height)};
    lay_tiles(patch, Rect::at({}, done), picture, Rect::at(tile.corner() - area.corner(), tile.size()),
              Mode::Copy);
    for (; done.width < size.width; done.width *= 2) {
        copy_pixmap(patch, {done.width, 0}, patch, Rect::at({}, done));
    }
    for (; done.height < size.height; done.height *= 2) {
        copy_pixmap(patch, {0, done.height}, patch, Rect::at({}, done));
    }
    return patch;
}

}  // namespace

void copy_pixmap(Target target, Point to, Target source, Rect part) {
    if (std::min({to.x, to.y, part.left, part.top}) >= 0) {
        gfx_move_bitmap_(target, to, source, part, Mode::Copy);
    }
}

void stretch_pixmap(Target target, Rect place, Target source, Rect part) {
    transfer(target, bounded(place), source, intersection(part, source.area()), place, Mode::Copy);
}

void blend_pixmap(Target source, Rect part, Point to) {
    gfx_move_bitmap_(current_target(), to, source, part, mode_for(source));
}

void GrDrawImageToFit(Target target, Rect place, Target picture) {
    GrDrawImageToFit(target, place, picture, place);
}

void GrDrawImageToFit(Target target, Rect place, Target picture, Rect visible) {
    transfer(target, bounded(place), picture, picture.area(), visible, mode_for(picture));
}

void tile_image(Target target, Rect area, Target picture, Rect tile) {
    area = intersection(area, target.area());
    tile = bounded(tile);
    if (area.empty() || tile.empty() || !picture.surface()) return;

    if (std::min(tile.width(), tile.height()) >= kPatchSide) {
        lay_tiles(target, area, picture, tile, mode_for(picture));
    } else if (const Pixmap patch = make_patch(area, picture, tile)) {
        lay_tiles(target, area, patch, Rect::at(area.corner(), patch.size()), mode_for(picture));
    }
}

}  // namespace vexa
