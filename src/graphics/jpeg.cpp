#include "graphics/jpeg.h"

#include <cstdio>
// After the C library, on which it relies.
#include <jerror.h>
#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <vector>

#include "base/colour.h"
#include "base/limits.h"
#include "graphics/progressive_jpeg.h"
#include "graphics/shrinker.h"

namespace vexa {
namespace {

// libjpeg can decode at an eighth, a quarter or half the size as cheaply.
constexpr unsigned kLargestReduction = 8;

struct Errors {
    jpeg_error_mgr manager{};
    std::jmp_buf exit{};
};

[[noreturn]] void fail(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<Errors*>(decoder->err)->exit, 1);
}

// A file cut short is made whole with an end of its own; that must not pass for a picture.
void warn(j_common_ptr decoder, int level) {
    if (level < 0 && decoder->err->msg_code == JWRN_JPEG_EOF) fail(decoder);
}

// libjpeg's own sources read from a stdio stream, which would not stop at kLongestPictureFile, or from
// memory, which would hold the whole file.
struct Source {
    static constexpr size_t kPieceBytes = 4 * kKibibyte;

    jpeg_source_mgr manager{};
    PictureFile* file = nullptr;
    std::array<JOCTET, kPieceBytes> piece{};
};

Source& source_of(j_decompress_ptr decoder) {
    return *reinterpret_cast<Source*>(decoder->src);
}

void start_source(j_decompress_ptr /*decoder*/) {}

// At the end, as libjpeg's own sources do, an end marker is given with a warning; `warn` stops there.
boolean fill_source(j_decompress_ptr decoder) {
    Source& source = source_of(decoder);
    size_t count = source.file->read({reinterpret_cast<char*>(source.piece.data()), source.piece.size()});
    if (count == 0) {
        WARNMS(decoder, JWRN_JPEG_EOF);
        source.piece[0] = UINT8_MAX;
        source.piece[1] = JPEG_EOI;
        count = 2;
    }
    source.manager.next_input_byte = source.piece.data();
    source.manager.bytes_in_buffer = count;
    return TRUE;
}

// What lies beyond the end is found missing by the next fill.
void skip_source(j_decompress_ptr decoder, long count) {
    jpeg_source_mgr& manager = source_of(decoder).manager;
    if (count <= 0) return;
    const size_t bytes = static_cast<size_t>(count);
    if (bytes <= manager.bytes_in_buffer) {
        manager.next_input_byte += bytes;
        manager.bytes_in_buffer -= bytes;
        return;
    }
    source_of(decoder).file->skip(bytes - manager.bytes_in_buffer);
    manager.bytes_in_buffer = 0;
}

void stop_source(j_decompress_ptr /*decoder*/) {}

struct Decoder {
    jpeg_decompress_struct info{};
    Errors errors;
    Source source;

    Decoder() {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = fail;
        errors.manager.emit_message = warn;
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { jpeg_destroy_decompress(&info); }
};

bool is_cmyk(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

// Such files are written with their ink inverted.
Colour colour_of_ink(const JSAMPLE* ink) {
    const auto channel = [&](int index) { return static_cast<uint8_t>(ink[index] * ink[3] / UINT8_MAX); };
    return colour_of({.red = channel(0), .green = channel(1), .blue = channel(2)});
}

void to_colours(const std::vector<JSAMPLE>& samples, int components, std::vector<Colour>& colours) {
    for (size_t x = 0; x < colours.size(); ++x) {
        const JSAMPLE* pixel = &samples[x * components];
        colours[x] = components == 4 ? colour_of_ink(pixel)
                                     : colour_of({.red = pixel[0], .green = pixel[1], .blue = pixel[2]});
    }
}

unsigned reduction_for(Size own, Size size) {
    unsigned reduction = kLargestReduction;
    while (reduction > 1 && (own.width / static_cast<int>(reduction) < size.width ||
                             own.height / static_cast<int>(reduction) < size.height)) {
        reduction /= 2;
    }
    return reduction;
}

void read_through(Decoder& decoder, PictureFile& file) {
    jpeg_source_mgr& manager = decoder.source.manager;
    manager.init_source = start_source;
    manager.fill_input_buffer = fill_source;
    manager.skip_input_data = skip_source;
    manager.resync_to_restart = jpeg_resync_to_restart;
    manager.term_source = stop_source;
    decoder.source.file = &file;
    decoder.info.src = &manager;
}

// The buffers are the caller's, since an error jumps back out of here.
bool read_header(Decoder& decoder, PictureFile& file, Size own, Size size) {
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.errors.exit)) return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = static_cast<long>(kDecodedPictureMemory);
    read_through(decoder, file);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (static_cast<int>(info.image_width) != own.width ||
        static_cast<int>(info.image_height) != own.height) {
        return false;
    }
    info.out_color_space = is_cmyk(info.jpeg_color_space) ? JCS_CMYK : JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = reduction_for(own, size);
    return true;
}

bool start(Decoder& decoder) {
    if (setjmp(decoder.errors.exit)) return false;
    jpeg_start_decompress(&decoder.info);
    return true;
}

bool read_rows(Decoder& decoder, std::vector<JSAMPLE>& samples, std::vector<Colour>& colours,
               Shrinker& shrinker) {
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.errors.exit)) return false;
    JSAMPROW row = samples.data();
    while (info.output_scanline < info.output_height) {
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
        to_colours(samples, info.output_components, colours);
        shrinker.add_row(colours);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

Pixmap decode_jpeg(PictureFile& file, Size own, Size size, const AskForMemory& ask) {
    Decoder decoder;
    if (!read_header(decoder, file, own, size)) return {};
    const jpeg_decompress_struct& info = decoder.info;
    // libjpeg would keep every coefficient of the picture while it reads the scans.
    if (info.progressive_mode && !info.arith_code) {
        return file.seek(0) ? decode_progressive_jpeg(file, own, size, ask) : Pixmap();
    }
    if (!start(decoder)) return {};
    const Size scaled = {static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    if (scaled.width < size.width || scaled.height < size.height) return {};

    std::vector<JSAMPLE> samples(size_t{info.output_width} * info.output_components);
    std::vector<Colour> colours(info.output_width);
    Shrinker shrinker(scaled, size);
    if (!read_rows(decoder, samples, colours, shrinker)) return {};
    return shrinker.take();
}

}  // namespace vexa
