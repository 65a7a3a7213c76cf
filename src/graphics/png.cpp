/*
 * Decodes a PNG row by row: libpng fills `bytes`, these become colours, and the shrinker takes
 * them. An interlaced picture is gathered in a pixmap of its own size first and shrunk afterwards.
 * An error in libpng calls `fail`, which jumps to the setjmp in `read_rows`; that returns false
 * and the result is empty. The buffers therefore belong to `decode_png`, where they are destroyed
 * as usual.
 */
#include "graphics/png.h"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "base/colour.h"
#include "graphics/shrinker.h"

namespace vexa {
namespace {

constexpr int kRgbaBytes = 4;

// Owns libpng's two structures. `info` stays null if either could not be made, so testing it is
// enough, and the destroy call accepts nulls.
struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;

    Reader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png) info = png_create_info_struct(png);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

void read_bytes(png_structp png, png_bytep into, size_t count) {
    auto& file = *static_cast<PictureFile*>(png_get_io_ptr(png));
    // libpng expects the full count or an error; png_error does not return.
    if (file.read({reinterpret_cast<char*>(into), count}) < count) png_error(png, "cut short");
}

// Whatever the file holds becomes 8-bit red, green, blue and alpha.
void ask_for_rgba(png_structp png, png_infop info) {
    // Expanding turns palettes into colours, small grey samples into 8 bits and a tRNS chunk into
    // alpha. That is why an opaque alpha is added only where there is no such chunk.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!png_get_valid(png, info, PNG_INFO_tRNS)) png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
}

// The reverse of `to_colours`, to hand libpng a row as earlier passes left it.
void from_colours(std::span<const Colour> colours, std::vector<png_byte>& bytes) {
    for (size_t x = 0; x < colours.size(); ++x) {
        const Channels pixel = channels_of(colours[x]);
        png_byte* into = &bytes[x * kRgbaBytes];
        into[0] = pixel.red;
        into[1] = pixel.green;
        into[2] = pixel.blue;
        into[3] = pixel.alpha;
    }
}

void to_colours(const std::vector<png_byte>& bytes, std::vector<Colour>& colours) {
    for (size_t x = 0; x < colours.size(); ++x) {
        const png_byte* pixel = &bytes[x * kRgbaBytes];
        colours[x] = colour_of({.alpha = pixel[3], .red = pixel[0], .green = pixel[1], .blue = pixel[2]});
    }
}

// Nothing here may own anything, since an error in libpng jumps back out of it. The rows of an interlaced
// file are whole only after the last pass, so the picture is first read at its own size into `whole`.
bool read_rows(Reader& reader, Size own, std::vector<png_byte>& bytes, std::vector<Colour>& colours,
               Shrinker& shrinker, const Pixels* whole) {
    png_structp png = reader.png;
    // The jump is valid only until this function returns, so all reading from the file through
    // libpng happens below.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, reader.info);
    // The buffers and the shrinker were made for `own`, so libpng must have found the same size.
    if (static_cast<int>(png_get_image_width(png, reader.info)) != own.width ||
        static_cast<int>(png_get_image_height(png, reader.info)) != own.height) {
        return false;
    }
    ask_for_rgba(png, reader.info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, reader.info);
    const bool interlaced = passes > 1;
    // png_read_row writes this many bytes whatever the buffer holds: a width of 100 needs exactly
    // 400. libpng must also agree with `is_interlaced`, which decided whether there is a `whole`.
    if (png_get_rowbytes(png, reader.info) != bytes.size() || interlaced != (whole != nullptr)) return false;

    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < own.height; ++y) {
            // A pass sets only its own pixels and leaves the rest of the row alone, so the row
            // must first hold those of the earlier passes.
            if (whole) from_colours(whole->row(y), bytes);
            png_read_row(png, bytes.data(), nullptr);
            to_colours(bytes, colours);
            if (whole) {
                std::ranges::copy(colours, whole->row(y).begin());
            } else {
                shrinker.add_row(colours);
            }
        }
    }
    // Reads on to the end chunk, so damage after the last row still fails the picture.
    png_read_end(png, nullptr);
    return true;
}

[[noreturn]] void fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

// In the header, which the caller has checked.
bool is_interlaced(PictureFile& file) {
    // 8 bytes of signature, 8 of the chunk's length and type, then 12 of header fields before this
    // one.
    constexpr size_t kInterlaceMethod = 28;
    const bool interlaced = file.seek(kInterlaceMethod) && file.next_byte() > 0;
    // libpng reads from the signature on, so the file must be back at its start.
    file.seek(0);
    return interlaced;
}

}  // namespace

Pixmap decode_png(PictureFile& file, Size own, Size size, const AskForMemory& ask) {
    Reader reader;
    if (!reader.info) return {};
    png_set_error_fn(reader.png, nullptr, fail, ignore);
    png_set_read_fn(reader.png, &file, read_bytes);

    std::vector<png_byte> bytes(size_t{kRgbaBytes} * own.width);
    std::vector<Colour> colours(own.width);
    Shrinker shrinker(own, size);
    if (!is_interlaced(file)) {
        return read_rows(reader, own, bytes, colours, shrinker, nullptr) ? shrinker.take() : Pixmap();
    }

    // Asked before the pixmap is made, as it holds every pixel at full size.
    if (!ask(memory_of(own))) return {};
    const Pixmap whole = GrNewClrmap(own);
    // Declared after `whole`, so that the surface is unlocked before the pixmap goes.
    const Pixels pixels(whole);
    if (!pixels || !read_rows(reader, own, bytes, colours, shrinker, &pixels)) return {};
    for (int y = 0; y < own.height; ++y) shrinker.add_row(pixels.row(y));
    return shrinker.take();
}

}  // namespace vexa
