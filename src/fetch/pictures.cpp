#include "fetch/pictures.h"

#include <algorithm>
#include <list>
#include <memory>

#include "base/limits.h"
#include "fetch/cache.h"
#include "graphics/blit.h"
#include "graphics/image.h"
#include "graphics/shrinker.h"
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

// A fetched file that is of no use goes; a local one stays, but is not tried again.
void give_up(CacheEntry& entry) {
    if (entry.size > 0) {
        discard_fetched_file(entry);
    } else {
        entry.undecodable = true;
    }
}

// The entries whose pictures were decoded here, the one drawn last first. Only the browser thread draws.
std::list<std::weak_ptr<CacheEntry>>& decoded_pictures() {
    static std::list<std::weak_ptr<CacheEntry>> pictures;
    return pictures;
}

// Pictures that nothing holds any more have been freed already, with their entries' last holds.
void make_room(size_t needed) {
    auto& pictures = decoded_pictures();
    size_t used = 0;
    for (auto each = pictures.begin(); each != pictures.end();) {
        const std::shared_ptr<CacheEntry> entry = each->lock();
        if (entry && entry->picture) {
            used += memory_of(entry->picture.size());
            ++each;
        } else {
            each = pictures.erase(each);
        }
    }
    while (used + needed > kDecodedPictureMemory && !pictures.empty()) {
        const std::shared_ptr<CacheEntry> entry = pictures.back().lock();
        used -= memory_of(entry->picture.size());
        entry->picture = {};
        pictures.pop_back();
    }
}

// Nothing is given up for what would not fit the share on its own.
bool make_room_if_it_fits(size_t needed) {
    if (needed > kDecodedPictureMemory) return false;
    make_room(needed);
    return true;
}

void mark_drawn(const std::shared_ptr<CacheEntry>& entry) {
    auto& pictures = decoded_pictures();
    std::erase_if(pictures, [&](const std::weak_ptr<CacheEntry>& each) { return each.lock() == entry; });
    pictures.push_front(entry);
}

bool covers(Size decoded, Size wanted) {
    return decoded.width >= wanted.width && decoded.height >= wanted.height;
}

// A picture that was put in the entry by other means, such as a logo, is its own size and is not counted.
const Pixmap* decoded(const std::shared_ptr<CacheEntry>& shared, Size drawn) {
    CacheEntry& entry = *shared;
    if (entry.pending || entry.failed || entry.undecodable) return nullptr;
    if (!entry.own_size) return entry.picture ? &entry.picture : nullptr;

    Size wanted = decoded_size(*entry.own_size, drawn);
    if (entry.picture && covers(entry.picture.size(), wanted)) {
        mark_drawn(shared);
        return &entry.picture;
    }
    if (entry.picture) {
        const Size had = entry.picture.size();
        wanted = {std::max(wanted.width, had.width), std::max(wanted.height, had.height)};
    }
    if (memory_of(wanted) > kDecodedPictureMemory) return nullptr;

    // What the decoder works in while it decodes counts with the picture that it makes.
    entry.picture = {};
    make_room(memory_of(wanted));
    entry.picture = load_image(entry.file, wanted,
                               [&](size_t bytes) { return make_room_if_it_fits(memory_of(wanted) + bytes); });
    if (!entry.picture) {
        give_up(entry);
        return nullptr;
    }
    mark_drawn(shared);
    return &entry.picture;
}

}  // namespace

std::optional<Size> check_image(const ImageRecord* record) {
    if (!record || !record->entry) return std::nullopt;
    CacheEntry& entry = *record->entry.entry();
    if (entry.pending || entry.failed || entry.undecodable) return std::nullopt;

    if (!entry.own_size) entry.own_size = image_size(entry.file);
    if (!entry.own_size) give_up(entry);
    return entry.own_size;
}

bool draw_image(const ImageRecord& record) {
    if (!record.entry || record.size.empty()) return true;
    const Size size = record.size;
    const Size repeat = record.repeat;

    const Extent across(record.position.x, record.offset.x, repeat.width);
    const Extent down(record.position.y, record.offset.y, repeat.height);
    const Point corner{across.position, down.position};
    const Point offset{across.offset, down.offset};
    const Rect whole = Rect::at(corner - offset, size);
    const Rect covered = repeat.empty() ? whole : Rect::at(corner, {across.repeat, down.repeat});
    if (intersection(covered, current_target().area()).empty()) return true;

    const Pixmap* decoded_picture = decoded(record.entry.entry(), size);
    if (!decoded_picture) return false;
    const Target picture = *decoded_picture;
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
    return true;
}

void clear_image(ImageRecord& record) {
    record.written_url.clear();
    record.entry = {};
}

}  // namespace vexa
