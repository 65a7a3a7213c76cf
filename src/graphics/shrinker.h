// Makes a picture smaller while its rows are decoded, so that a large file shown small never needs the memory
// of its full size. Each pixel of the result is the average of the ones it covers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/colour.h"
#include "graphics/pixels.h"
#include "graphics/surface.h"

namespace vexa {

// The size that a picture of size `own` is decoded at to be drawn at `drawn`: never larger than its own.
Size decoded_size(Size own, Size drawn);

// What a decoded picture of that size takes.
constexpr size_t memory_of(Size size) {
    return static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * sizeof(Colour);
}

class Shrinker {
public:
    // `to` must be no larger than `from` either way. The result is empty if it does not fit a surface.
    Shrinker(Size from, Size to);

    // The rows of the picture, from the top, each `from.width` wide.
    void add_row(std::span<const Colour> row);

    // Empty unless every row was given.
    Pixmap take();

private:
    struct Sums {
        uint64_t alpha = 0;
        uint64_t red = 0;  // each colour weighted by its alpha
        uint64_t green = 0;
        uint64_t blue = 0;
        uint32_t count = 0;
    };

    void finish_row();

    Size from_;
    Size to_;
    Pixmap picture_;
    std::vector<int> column_of_;  // for each column of the input
    std::vector<Sums> sums_;
    int rows_given_ = 0;
    int rows_made_ = 0;
};

}  // namespace vexa
