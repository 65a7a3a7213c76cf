/*
 * Rows come in from the top and are added up in one row of sums, one entry for each output column.
 * When the next input row belongs to another output row, the sums are averaged into the picture
 * and cleared, so beside the result only that one row is held. A failure on the way drops the
 * picture, after which rows are ignored and take() gives an empty one.
 */
#include "graphics/shrinker.h"

#include <algorithm>

namespace vexa {
namespace {

// Where the input's row or column `index` goes, of `to` rows or columns made from `from`.
int part_of(int index, int from, int to) {
    // Multiplied in 64 bits before the division. Five rows made into two go 0, 0, 0, 1, 1.
    return static_cast<int>(int64_t{index} * to / from);
}

// Rounds to nearest. Where all the pixels were transparent there is no weight to divide by, and
// the colour is 0.
Colour average(uint64_t weighted, uint64_t alpha) {
    return alpha == 0 ? 0 : static_cast<Colour>((weighted + alpha / 2) / alpha);
}

}  // namespace

// A side of 0 becomes 1, and 400 by 900 drawn from 800 by 600 gives 400 by 600. `own` must be at
// least 1 each way, or the bounds of the clamp would cross.
Size decoded_size(Size own, Size drawn) {
    return {std::clamp(drawn.width, 1, own.width), std::clamp(drawn.height, 1, own.height)};
}

Shrinker::Shrinker(Size from, Size to) : from_(from), to_(to), picture_(GrNewClrmap(to)) {
    if (!picture_) return;
    column_of_.resize(from.width);
    for (int x = 0; x < from.width; ++x) column_of_[x] = part_of(x, from.width, to.width);
    sums_.resize(to.width);
}

void Shrinker::add_row(std::span<const Colour> row) {
    // A row that is too short is not counted, so it cannot complete the picture.
    if (!picture_ || rows_given_ >= from_.height || std::ssize(row) < from_.width) return;
    for (int x = 0; x < from_.width; ++x) {
        const Channels pixel = channels_of(row[x]);
        Sums& sums = sums_[column_of_[x]];
        sums.alpha += pixel.alpha;
        sums.red += uint64_t{pixel.red} * pixel.alpha;
        sums.green += uint64_t{pixel.green} * pixel.alpha;
        sums.blue += uint64_t{pixel.blue} * pixel.alpha;
        ++sums.count;
    }
    ++rows_given_;
    // Asks where the next row would go: of five rows made into two, the third closes output row 0,
    // since row 3 goes to 1.
    if (rows_given_ == from_.height || part_of(rows_given_, from_.height, to_.height) != rows_made_) {
        finish_row();
    }
}

void Shrinker::finish_row() {
    const Pixels pixels(picture_);
    if (!pixels) {
        picture_ = {};
        return;
    }
    const std::span<Colour> row = pixels.row(rows_made_++);
    for (int x = 0; x < to_.width; ++x) {
        const Sums& sums = sums_[x];
        // The count is never zero, as `to` is no larger than `from` and so every column gets a
        // pixel. An opaque red pixel averaged with a transparent one gives alpha 128 and still red
        // 255, thanks to the weights.
        row[x] = colour_of({.alpha = static_cast<uint8_t>((sums.alpha + sums.count / 2) / sums.count),
                            .red = static_cast<uint8_t>(average(sums.red, sums.alpha)),
                            .green = static_cast<uint8_t>(average(sums.green, sums.alpha)),
                            .blue = static_cast<uint8_t>(average(sums.blue, sums.alpha))});
    }
    std::ranges::fill(sums_, Sums{});
}

Pixmap Shrinker::take() {
    // A second call gives an empty pixmap, since the first moved the picture out.
    return rows_made_ == to_.height ? std::move(picture_) : Pixmap();
}

}  // namespace vexa
