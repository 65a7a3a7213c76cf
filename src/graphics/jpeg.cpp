#include "graphics/jpeg.h"

#include <cstdio>
// After the C library, on which it relies.
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <vector>

#include "base/colour.h"
#include "base/limits.h"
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

struct Decoder {
    jpeg_decompress_struct info{};
    Errors errors;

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

// The buffers are the caller's, since an error jumps back out of here.
bool read_header(Decoder& decoder, std::string_view file, Size own, Size size) {
    jpeg_decompress_struct& info = decoder.info;
    if (setjmp(decoder.errors.exit)) return false;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = static_cast<long>(kDecodedPictureMemory);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (static_cast<int>(info.image_width) != own.width ||
        static_cast<int>(info.image_height) != own.height) {
        return false;
    }
    info.out_color_space = is_cmyk(info.jpeg_color_space) ? JCS_CMYK : JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = reduction_for(own, size);
    jpeg_start_decompress(&info);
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

Pixmap decode_jpeg(std::string_view file, Size own, Size size) {
    Decoder decoder;
    if (!read_header(decoder, file, own, size)) return {};
    const jpeg_decompress_struct& info = decoder.info;
    const Size scaled = {static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    if (scaled.width < size.width || scaled.height < size.height) return {};

    std::vector<JSAMPLE> samples(size_t{info.output_width} * info.output_components);
    std::vector<Colour> colours(info.output_width);
    Shrinker shrinker(scaled, size);
    if (!read_rows(decoder, samples, colours, shrinker)) return {};
    return shrinker.take();
}

}  // namespace vexa
