#include "graphics/image.h"

#include <algorithm>

#include "base/limits.h"
#include "graphics/bmp.h"
#include "graphics/gif.h"
#include "graphics/jpeg.h"
#include "graphics/picture_file.h"
#include "graphics/picture_header.h"
#include "graphics/pixels.h"
#include "graphics/png.h"
#include "graphics/shrinker.h"

namespace vexa {
namespace {

constexpr size_t kLongestSignature = 8;

struct Format {
    std::string_view signature;
    std::optional<Size> (*size_of)(PictureFile& file);
    Pixmap (*decode)(PictureFile& file, Size own, Size size, const AskForMemory& ask);
};

// Each decoder is given a file whose header has been read here first: decoders trust what it says.
constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1A\n", png_size, decode_png},
    {"\xFF\xD8\xFF", jpeg_size, decode_jpeg},
    {"BM", bmp_size, decode_bmp},
    {"GIF8", gif_size, decode_gif},
};

const Format* format_of(PictureFile& file) {
    std::string start(kLongestSignature, '\0');
    start.resize(file.read(start));
    const Format* format =
        std::ranges::find_if(kFormats, [&](const Format& each) { return start.starts_with(each.signature); });
    return format == std::end(kFormats) ? nullptr : format;
}

// Every pixel is read, and each column is kept while the rows shrink, so the work grows with the own size
// even where the result is small.
bool within_the_work(Size size) {
    return !size.empty() && size.width <= kLongestPictureSide && size.height <= kLongestPictureSide &&
           int64_t{size.width} * size.height <= kPicturePixels;
}

struct File {
    const Format* format = nullptr;
    PictureFile picture;
    Size size;  // the picture's own
};

// The path may name a film, so the file is read a piece at a time, and a decoder sees it from its start.
std::optional<File> read_picture(const std::string& path) {
    std::optional<PictureFile> picture = PictureFile::open(path);
    const Format* format = picture ? format_of(*picture) : nullptr;
    if (!format || !picture->seek(0)) return std::nullopt;
    const std::optional<Size> size = format->size_of(*picture);
    if (!size || !within_the_work(*size) || !picture->seek(0)) return std::nullopt;
    return File{.format = format, .picture = std::move(*picture), .size = *size};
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

bool within_the_pictures_share(size_t bytes) {
    return bytes <= kDecodedPictureMemory;
}

Pixmap load_image(const std::string& path, std::optional<Size> drawn, const AskForMemory& ask) {
    std::optional<File> file = read_picture(path);
    if (!file) return {};
    const Size size = decoded_size(file->size, drawn.value_or(file->size));
    if (!fits_a_surface(size)) return {};
    Pixmap picture = file->format->decode(file->picture, file->size, size, ask);
    const Alpha alpha = alpha_of(picture);
    return Pixmap(picture.release(), alpha);
}

void free_image(IDirectFBSurface*& picture) {
    GrFreeImage(std::exchange(picture, nullptr));
}

}  // namespace vexa
