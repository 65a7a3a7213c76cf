/*
 * Finds the size of a PNG or JPEG held in memory by stepping from chunk to chunk or segment to
 * segment, without decoding pixels. The view is cut from the front at each step, so a Field's
 * offset counts from the current chunk or segment. A size is given only if the end mark is found
 * too.
 */
#include "graphics/image_header.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/text.h"

namespace vexa {
namespace {

struct Field {
    size_t offset;
    size_t bytes;

    size_t end() const { return offset + bytes; }
};

// Bytes beyond the end count as zeros.
uint8_t byte_at(std::string_view data, size_t offset) {
    return offset < data.size() ? data[offset] : 0;
}

int64_t big_endian(std::string_view data, Field field) {
    int64_t value = 0;
    for (size_t at = field.offset; at < field.end(); ++at) value = value << CHAR_BIT | byte_at(data, at);
    return value;
}

// False if there are not that many bytes.
bool skip(std::string_view& data, int64_t bytes) {
    if (bytes > std::ssize(data)) return false;
    data.remove_prefix(bytes);
    return true;
}

namespace png {
constexpr size_t kSignatureSize = 8;
// Length, type and checksum, four bytes each; the length stored in a chunk counts none of them.
constexpr int kChunkOverhead = 12;
constexpr Field kLength = {0, 4};
constexpr Field kType = {4, 4};
constexpr Field kWidth = {8, 4};
constexpr Field kHeight = {12, 4};

bool is_chunk(std::string_view data, std::string_view type) {
    return data.size() >= kChunkOverhead && data.substr(kType.offset, kType.bytes) == type;
}
}  // namespace png

namespace jpeg {
constexpr int kMarkerSize = 2;
constexpr uint8_t kMarkerLead = 0xFF;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr std::string_view kEndOfImage = "\xFF\xD9";
// C4, C8 and CC are left out, since they do not start a frame.
constexpr std::string_view kFrameMarkers = "\xC0\xC1\xC2\xC3\xC5\xC6\xC7\xC9\xCA\xCB\xCD\xCE\xCF";
constexpr std::string_view kBareMarkers = "\x01\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9";  // without a length
constexpr Field kLength = {2, 2};
constexpr Field kHeight = {5, 2};
constexpr Field kWidth = {7, 2};

bool is_among(uint8_t marker, std::string_view markers) {
    return markers.find(static_cast<char>(marker)) != kNotFound;
}

// Decoders pass over stray bytes and padding between segments, so this must too.
bool find_marker(std::string_view& data) {
    // Moves on by one byte, not two, so that padding cannot hide a marker: in FF FF C0 the second
    // FF starts it.
    for (; data.size() >= kMarkerSize; data.remove_prefix(1)) {
        const uint8_t code = byte_at(data, 1);
        if (byte_at(data, 0) == kMarkerLead && code != 0 && code != kMarkerLead) return true;
    }
    return false;
}
}  // namespace jpeg

}  // namespace

std::optional<Size> png_size(std::string_view file) {
    if (!skip(file, png::kSignatureSize) || !png::is_chunk(file, "IHDR")) return std::nullopt;
    const Size size = {bounded(big_endian(file, png::kWidth)), bounded(big_endian(file, png::kHeight))};
    // Each step takes at least 12 bytes, so the loop ends even on chunks of length zero. An IHDR
    // of 13 bytes is passed by skipping 25.
    while (!png::is_chunk(file, "IEND")) {
        if (!skip(file, png::kChunkOverhead + big_endian(file, png::kLength))) return std::nullopt;
    }
    return size;
}

std::optional<Size> jpeg_size(std::string_view file) {
    std::optional<Size> size;
    while (jpeg::find_marker(file)) {
        const uint8_t marker = byte_at(file, 1);
        // Compressed data follows from here, so the segments end. A scan that comes before any
        // frame gives no size.
        if (marker == jpeg::kStartOfScan) return contains(file, jpeg::kEndOfImage) ? size : std::nullopt;
        if (!size && jpeg::is_among(marker, jpeg::kFrameMarkers)) {
            size = {bounded(big_endian(file, jpeg::kWidth)), bounded(big_endian(file, jpeg::kHeight))};
        }
        // The stored length includes its own two bytes but not the marker: 17 means skipping 19.
        const int64_t length =
            jpeg::is_among(marker, jpeg::kBareMarkers) ? 0 : big_endian(file, jpeg::kLength);
        if (!skip(file, jpeg::kMarkerSize + length)) break;
    }
    return std::nullopt;
}

}  // namespace vexa
