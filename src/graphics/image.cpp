#include "graphics/image.h"

#include <algorithm>

#include "base/files.h"
#include "base/limits.h"
#include "graphics/bmp.h"
#include "graphics/gif.h"
#include "graphics/image_header.h"
#include "graphics/jpeg.h"
#include "graphics/pixels.h"
#include "graphics/png.h"
#include "graphics/shrinker.h"

namespace vexa {
namespace {

constexpr size_t kLongestSignature = 8;

struct Format {
    std::string_view signature;
    std::optional<Size> (*size_of)(std::string_view file);
    Pixmap (*decode)(std::string_view file, Size own, Size size);
};

// Each decoder is given a file whose header has been read here first: decoders trust what it says.
constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1A\n", png_size, decode_png},
    {"\xFF\xD8\xFF", jpeg_size, decode_jpeg},
    {"BM", bmp_size, [](std::string_view file, Size /*own*/, Size size) { return decode_bmp(file, size); }},
    {"GIF8", gif_size, [](std::string_view file, Size /*own*/, Size size) { return decode_gif(file, size); }},
};

// Only the start is read at first, because the path may name a film.
const Format* format_of(const std::string& path) {
    const std::string start = read_file(path, kLongestSignature).value_or("");
    const Format* format =
        std::ranges::find_if(kFormats, [&](const Format& each) { return start.starts_with(each.signature); });
    return format == std::end(kFormats) ? nullptr : format;
}

struct File {
    const Format* format = nullptr;
    std::string bytes;
    Size size;  // the picture's own
};

std::optional<File> read_picture(const std::string& path) {
    const Format* format = format_of(path);
    std::optional<std::string> bytes = format ? read_file(path, kLongestPicture) : std::nullopt;
    if (!bytes || !bytes->starts_with(format->signature)) return std::nullopt;
    const std::optional<Size> size = format->size_of(*bytes);
    if (!size || !fits_a_surface(*size)) return std::nullopt;
    return File{.format = format, .bytes = std::move(*bytes), .size = *size};
}

Alpha alpha_of(const Pixmap& picture) {
    const Pixels pixels(picture);
    for (int y = 0; y < pixels.size().height; ++y) {
        if (!std::ranges::all_of(pixels.row(y), is_opaque)) return Alpha::Mixed;
    }
    return pixels ? Alpha::Opaque : Alpha::Mixed;
}

}  // namespace

std::optional<Size> image_size(const std::string& path) {
    const std::optional<File> file = read_picture(path);
    return file ? std::optional(file->size) : std::nullopt;
}

Pixmap load_image(const std::string& path, std::optional<Size> drawn) {
    const std::optional<File> file = read_picture(path);
    if (!file) return {};
    Pixmap picture =
        file->format->decode(file->bytes, file->size, decoded_size(file->size, drawn.value_or(file->size)));
    const Alpha alpha = alpha_of(picture);
    return Pixmap(picture.release(), alpha);
}

void free_image(IDirectFBSurface*& picture) {
    GrFreeImage(std::exchange(picture, nullptr));
}

}  // namespace vexa
