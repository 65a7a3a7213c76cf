/*
 * Checks a bitmap's header, then turns its rows, one at a time, into colours for a Shrinker. Both
 * public functions go through read_header, which sees only the bytes before the pixels and refuses
 * a header whose palette, pixel offset or rows would not fit the file. The decoding loop relies on
 * this and uses the offset and row length without testing them again. Pixels become colours
 * through either a palette or masks, as the header decides.
 */
#include "graphics/bmp.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/colour.h"
#include "graphics/shrinker.h"

namespace vexa {
namespace {

struct Field {
    size_t offset;
    size_t bytes;
};

constexpr Field kPixelOffset = {10, 4};
constexpr Field kHeaderSize = {14, 4};
constexpr Field kWidth = {18, 4};
constexpr Field kHeight = {22, 4};
constexpr Field kPlanes = {26, 2};
constexpr Field kDepth = {28, 2};
constexpr Field kCompression = {30, 4};
constexpr Field kColoursUsed = {46, 4};
constexpr size_t kHeaderStart = 14;
constexpr size_t kMasksWithin = 40;  // where headers of 52 bytes and more hold them, as does the plain one
constexpr int kRowAlignmentBits = 32;
constexpr size_t kMasksWithout = 3;
constexpr size_t kMasksWithAlpha = 4;
constexpr int kPaletteEntryBytes = 4;
constexpr int kHeaderSizes[] = {40, 52, 56, 108, 124};
// All that comes before the pixels: the longest header, masks after it and the largest palette.
constexpr size_t kLongestStart =
    kHeaderStart + 124 + kMasksWithAlpha * sizeof(uint32_t) + (size_t{1} << CHAR_BIT) * kPaletteEntryBytes;
constexpr int kPaletteDepths[] = {1, 4, 8};
constexpr int kMaskedDepths[] = {16, 32};
constexpr int kDirectDepths[] = {16, 24, 32};

enum Compression : uint8_t { kPlain = 0, kBitFields = 3, kAlphaBitFields = 6 };

struct Mask {
    uint32_t bits = 0;

    // Scales the masked bits to 0 to 255, rounding down: 0x03E0 is shifted by 5 and its largest
    // value is 31, so a stored 16 gives 16 * 255 / 31 = 131. A mask of zero must leave first, as
    // it would be shifted by all 32 bits, which is undefined.
    uint8_t of(uint32_t pixel) const {
        if (bits == 0) return 0;
        const uint32_t largest = bits >> std::countr_zero(bits);
        return static_cast<uint8_t>(((pixel & bits) >> std::countr_zero(bits)) * UINT8_MAX / largest);
    }
};

struct Masks {
    Mask red, green, blue, alpha;
};

// What 16 and 32 bits mean without masks: five bits of each colour, or eight and a byte unused.
constexpr Masks kPlain16 = {{0x7C00}, {0x03E0}, {0x001F}, {}};
constexpr Masks kPlain32 = {{0xFF0000}, {0x00FF00}, {0x0000FF}, {}};

struct Header {
    Size size;
    bool top_down = false;
    int depth = 0;
    int64_t row_bytes = 0;
    size_t pixels = 0;  // where they begin
    size_t palette = 0;
    int palette_entries = 0;
    Masks masks;
};

// Bytes beyond the end count as zeros.
uint32_t little_endian(std::string_view data, size_t offset, size_t bytes) {
    uint32_t value = 0;
    // Goes from the last byte down, so that the first ends up lowest: 0x36, 0x04 gives 0x0436, or
    // 1078.
    for (size_t at = offset + bytes; at > offset; --at) {
        value = value << CHAR_BIT | (at - 1 < data.size() ? static_cast<uint8_t>(data[at - 1]) : 0);
    }
    return value;
}

uint32_t field(std::string_view data, Field field) {
    return little_endian(data, field.offset, field.bytes);
}

bool is_among(int value, std::span<const int> values) {
    return std::ranges::count(values, value) != 0;
}

std::optional<Masks> masks_of(std::string_view file, uint32_t header_size, uint32_t compression, int depth) {
    // 24 bits share the masks of 32, since three bytes read little-endian land in the same low
    // places.
    if (compression == kPlain) return depth == 16 ? kPlain16 : kPlain32;
    if (!is_among(depth, kMaskedDepths)) return std::nullopt;
    const size_t at = kHeaderStart + kMasksWithin;
    const auto mask = [&](int index) { return Mask{little_endian(file, at + 4 * index, 4)}; };
    // Otherwise the four bytes after the blue mask are something else: with a header of 52 bytes
    // they start at 66, which is already past its end.
    const bool has_alpha = compression == kAlphaBitFields || header_size >= 56;
    return Masks{mask(0), mask(1), mask(2), has_alpha ? mask(3) : Mask{}};
}

// `file` is what comes before the pixels, or as much of it as there is; `size` is that of the whole.
std::optional<Header> read_header(std::string_view file, size_t size) {
    const uint32_t header_size = field(file, kHeaderSize);
    const uint32_t compression = field(file, kCompression);
    const int depth = static_cast<int>(field(file, kDepth));
    const auto width = static_cast<int32_t>(field(file, kWidth));
    const auto height = static_cast<int32_t>(field(file, kHeight));
    // The lowest height has no positive counterpart, so std::abs below would overflow on it.
    if (!is_among(static_cast<int>(header_size), kHeaderSizes) || field(file, kPlanes) != 1 || width <= 0 ||
        height == 0 || height == INT32_MIN) {
        return std::nullopt;
    }

    Header header{.size = {width, std::abs(height)}, .top_down = height < 0, .depth = depth};
    header.pixels = field(file, kPixelOffset);
    header.palette = kHeaderStart + header_size;
    // Masks stored after a plain header push back what follows. No palette is read along with
    // masks, so this only raises the least offset allowed for the pixels, to 14 + 40 + 12 = 66
    // with three masks.
    if (header_size == kMasksWithin && compression != kPlain) {
        header.palette +=
            (compression == kAlphaBitFields ? kMasksWithAlpha : kMasksWithout) * sizeof(uint32_t);
    }
    if (is_among(depth, kPaletteDepths) && compression == kPlain) {
        const uint32_t used = field(file, kColoursUsed);
        // Zero, or more than the depth can tell apart, means a full palette: at 4 bits both 0 and
        // 300 give 16. The result is at least 1, and decode_bmp tells by that whether there is a
        // palette.
        header.palette_entries = static_cast<int>(used == 0 || used > (1U << depth) ? 1U << depth : used);
    } else if (!is_among(depth, kDirectDepths)) {
        return std::nullopt;
    } else if (depth == 24 && compression != kPlain) {
        return std::nullopt;
    } else if (const auto masks = masks_of(file, header_size, compression, depth)) {
        header.masks = *masks;
    } else {
        return std::nullopt;
    }
    // Rows are padded to whole groups of 32 bits: 5 pixels of 24 bits are 120 bits, so 16 bytes.
    // Width times depth may exceed an int, hence the 64 bits.
    header.row_bytes =
        (int64_t{width} * depth + kRowAlignmentBits - 1) / kRowAlignmentBits * (kRowAlignmentBits / CHAR_BIT);
    // The offset is held against the size before the subtraction, which would otherwise wrap
    // round. Dividing the rest by the height avoids multiplying row length by height, which could
    // overflow.
    if (header.pixels < header.palette + size_t{kPaletteEntryBytes} * header.palette_entries ||
        header.pixels > size ||
        header.row_bytes > static_cast<int64_t>(size - header.pixels) / header.size.height) {
        return std::nullopt;
    }
    return header;
}

uint32_t pixel_at(std::string_view row, int x, int depth) {
    if (depth < CHAR_BIT) {
        // The leftmost pixel has the highest bits: at 4 bits, x = 3 starts at bit 12, so it is in
        // byte 1, shifted by 8 - 4 - 4 = 0.
        const int bit = x * depth;
        const auto byte = static_cast<uint8_t>(row[bit / CHAR_BIT]);
        return (byte >> (CHAR_BIT - depth - bit % CHAR_BIT)) & ((1U << depth) - 1);
    }
    const int bytes = depth / CHAR_BIT;
    return little_endian(row, size_t{static_cast<size_t>(x)} * bytes, bytes);
}

// Without a mask for it every pixel is opaque, whatever the unused bits hold.
Colour colour_from(const Masks& masks, uint32_t pixel) {
    return colour_of({.alpha = masks.alpha.bits ? masks.alpha.of(pixel) : uint8_t{UINT8_MAX},
                      .red = masks.red.of(pixel),
                      .green = masks.green.of(pixel),
                      .blue = masks.blue.of(pixel)});
}

std::vector<Colour> palette_of(std::string_view file, const Header& header) {
    // Has an entry for every index the depth can hold, black where the file gives none, so that
    // decode_bmp can look pixels up without a check.
    std::vector<Colour> palette(size_t{1} << std::min(header.depth, CHAR_BIT), kBlack);
    for (int index = 0; index < header.palette_entries; ++index) {
        palette[index] = colour_from(
            kPlain32, little_endian(file, header.palette + kPaletteEntryBytes * index, kPaletteEntryBytes));
    }
    return palette;
}

std::optional<Header> read_header(PictureFile& file, std::string& start) {
    start.resize(std::min(file.size(), kLongestStart));
    start.resize(file.read(start));
    return read_header(start, file.size());
}

}  // namespace

std::optional<Size> bmp_size(PictureFile& file) {
    std::string start;
    const std::optional<Header> header = read_header(file, start);
    return header ? std::optional(header->size) : std::nullopt;
}

// Each row is sought out, so that a file stored from the bottom up is read in reverse.
Pixmap decode_bmp(PictureFile& file, Size /*own*/, Size size, const AskForMemory& /*ask*/) {
    std::string start;
    const std::optional<Header> header = read_header(file, start);
    if (!header) return {};
    const std::vector<Colour> palette =
        header->palette_entries ? palette_of(start, *header) : std::vector<Colour>();
    std::string row(static_cast<size_t>(header->row_bytes), '\0');
    std::vector<Colour> colours(header->size.width);
    Shrinker shrinker(header->size, size);
    for (int y = 0; y < header->size.height; ++y) {
        // The shrinker gets rows from the top down, however they are stored: of 3 rows stored
        // bottom up, y = 0 is stored row 2.
        const size_t stored = header->top_down ? y : header->size.height - 1 - y;
        if (!file.seek(header->pixels + stored * row.size()) || file.read(row) < row.size()) return {};
        for (int x = 0; x < header->size.width; ++x) {
            const uint32_t pixel = pixel_at(row, x, header->depth);
            colours[x] = palette.empty() ? colour_from(header->masks, pixel) : palette[pixel];
        }
        shrinker.add_row(colours);
    }
    return shrinker.take();
}

}  // namespace vexa
