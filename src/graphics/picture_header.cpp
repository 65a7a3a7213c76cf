/*
 * Finds a picture's size by walking the file's own structure, chunk by chunk for PNG and marker by
 * marker for JPEG, without decoding any pixels. Both walks go on after the size is known until
 * they meet the format's end mark, so a file that lacks it gives nothing. Every step moves the
 * position of the one PictureFile, so the order of the reads matters.
 */
#include "graphics/picture_header.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "base/text.h"

namespace vexa {
namespace {

// Bytes beyond the end count as zeros.
int64_t big_endian(PictureFile& file, int bytes) {
    // The bytes 00 00 01 2C give 1, then 1 * 256 + 44 = 300.
    int64_t value = 0;
    for (int count = 0; count < bytes; ++count) value = value << CHAR_BIT | std::max(file.next_byte(), 0);
    return value;
}

namespace png {
constexpr size_t kSignatureSize = 8;
constexpr size_t kChunkOverhead = 12;  // its length, its type and the check that follows it
constexpr int kLengthBytes = 4;
constexpr size_t kTypeBytes = 4;
constexpr int kSideBytes = 4;

// A chunk counts only if the file holds all of its overhead. The file is left after its type.
std::optional<std::string> chunk_type(PictureFile& file, int64_t& length) {
    // The subtraction cannot wrap, since the file's offset never passes its size.
    if (file.size() - file.offset() < kChunkOverhead) return std::nullopt;
    length = big_endian(file, kLengthBytes);
    std::string type(kTypeBytes, '\0');
    file.read(type);
    return type;
}
}  // namespace png

namespace jpeg {
constexpr int kMarkerLead = 0xFF;
constexpr int kStartOfScan = 0xDA;
constexpr int kEndOfImage = 0xD9;
constexpr std::string_view kFrameMarkers = "\xC0\xC1\xC2\xC3\xC5\xC6\xC7\xC9\xCA\xCB\xCD\xCE\xCF";
constexpr std::string_view kBareMarkers = "\x01\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9";  // without a length
constexpr int kLengthBytes = 2;
constexpr int kSideBytes = 2;

bool is_among(int marker, std::string_view markers) {
    // The cast gives the marker the same sign as the table's characters: where char is signed,
    // 0xC0 is -64 on both sides.
    return markers.find(static_cast<char>(marker)) != kNotFound;
}

// Moves on by one byte at a time, so that FF FF D9 is found as well. Within a scan a data byte of
// FF is followed by a zero, so pixels cannot pass for the end.
bool has_end(PictureFile& file) {
    for (int byte = file.next_byte(); byte >= 0;) {
        const int next = file.next_byte();
        if (byte == kMarkerLead && next == kEndOfImage) return true;
        byte = next;
    }
    return false;
}
}  // namespace jpeg

}  // namespace

std::optional<Size> png_size(PictureFile& file) {
    int64_t length = 0;
    if (!file.skip(png::kSignatureSize) || png::chunk_type(file, length) != "IHDR") return std::nullopt;
    // Braces read the width first.
    const Size size = {bounded(big_endian(file, png::kSideBytes)),
                       bounded(big_endian(file, png::kSideBytes))};
    // Starts again at the first chunk, whose length is needed to reach the second: 8 + 12 + 13 =
    // 33 for a header of 13 bytes.
    for (size_t chunk = png::kSignatureSize;;) {
        if (!file.seek(chunk)) return std::nullopt;
        const std::optional<std::string> type = png::chunk_type(file, length);
        if (!type) return std::nullopt;
        if (*type == "IEND") return size;
        chunk += png::kChunkOverhead + static_cast<size_t>(length);
    }
}

int next_jpeg_marker(PictureFile& file) {
    for (int byte = file.next_byte(); byte >= 0;) {
        const int code = file.next_byte();
        // A zero after the lead marks a data byte, and a second FF is padding that may itself be
        // the lead: FF FF D8 gives D8.
        if (byte == jpeg::kMarkerLead && code > 0 && code != jpeg::kMarkerLead) return code;
        byte = code;
    }
    return -1;
}

std::optional<Size> jpeg_size(PictureFile& file) {
    std::optional<Size> size;
    for (int marker = next_jpeg_marker(file); marker >= 0; marker = next_jpeg_marker(file)) {
        // A scan that comes before any frame header leaves `size` empty, and so gives nothing.
        if (marker == jpeg::kStartOfScan) return jpeg::has_end(file) ? size : std::nullopt;
        if (jpeg::is_among(marker, jpeg::kBareMarkers)) continue;
        const size_t segment = file.offset();
        const int64_t length = big_endian(file, jpeg::kLengthBytes);
        if (!size && jpeg::is_among(marker, jpeg::kFrameMarkers)) {
            file.skip(1);  // the precision of the samples
            // The file has the height first, so it is read before the braces below read the width.
            const int64_t height = big_endian(file, jpeg::kSideBytes);
            size = {bounded(big_endian(file, jpeg::kSideBytes)), bounded(height)};
        }
        // The length counts its own two bytes, hence an offset taken before they were read.
        if (!file.seek(segment + length)) break;
    }
    return std::nullopt;
}

}  // namespace vexa
