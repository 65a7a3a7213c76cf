#include "fetch/pictures.h"

#include "fetch/cache.h"
#include "graphics/blit.h"
#include "graphics/image.h"
#include "graphics/target.h"

namespace vexa {
namespace {

// A record along one axis, with what lies before the edge of the target cut off.
struct Extent {
    int position;
    int offset;
    int repeat;

    Extent(int record_position, int record_offset, int record_repeat)
        : position(record_position), offset(record_offset), repeat(record_repeat) {
        if (position >= 0) return;
        offset -= position;
        if (repeat != 0) repeat += position;
        position = 0;
    }
};

bool shows_once(int size, int repeat, bool tiled) {
    return repeat == 0 || repeat == size || (!tiled && size < repeat);
}

}  // namespace

std::optional<Size> check_image(const ImageRecord* record) {
    if (!record || !record->entry) return std::nullopt;
    CacheEntry& entry = *record->entry.entry();
    if (entry.pending || entry.failed) return std::nullopt;

    if (!entry.picture) entry.picture = load_image(entry.file);
    if (entry.picture) return get_image_size(entry.picture);
    if (entry.size > 0) discard_fetched_file(entry);
    return std::nullopt;
}

void draw_image(const ImageRecord& record) {
    if (!record.entry || !record.entry->picture || record.size.empty()) return;
    const Target picture = record.entry->picture;
    const Size size = record.size;
    const Size repeat = record.repeat;

    const Extent across(record.position.x, record.offset.x, repeat.width);
    const Extent down(record.position.y, record.offset.y, repeat.height);
    const Point corner{across.position, down.position};
    const Point offset{across.offset, down.offset};
    const Rect whole = Rect::at(corner - offset, size);
    const auto draw_up_to = [&](Size end) {
        const Size piece{end.width - offset.x, end.height - offset.y};
        GrDrawImageToFit(current_target(), whole, picture, Rect::at(corner, piece));
    };

    if (offset == Point{} && shows_once(size.width, repeat.width, record.tile_x) &&
        shows_once(size.height, repeat.height, record.tile_y)) {
        GrDrawImageToFit(current_target(), whole, picture);
    } else if (repeat.empty()) {
        draw_up_to(size);
    } else if (size.width >= repeat.width && size.height >= repeat.height) {
        draw_up_to(repeat);
    } else {
        tile_image(current_target(), Rect::at(corner, {across.repeat, down.repeat}), picture, whole);
    }
}

void clear_image(ImageRecord& record) {
    record.written_url.clear();
    record.entry = {};
}

}  // namespace vexa
