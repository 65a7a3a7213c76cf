#include "graphics/image.h"

#include <algorithm>

#include "base/files.h"
#include "base/units.h"
#include "graphics/directfb_calls.h"
#include "graphics/gif.h"
#include "graphics/image_header.h"
#include "graphics/pixels.h"

namespace vexa {
namespace {

constexpr size_t kLongestSignature = 8;
constexpr size_t kLargestFile = 32 * kMebibyte;

// Some files have no alpha but name one colour as transparent, which the decoder only reports.
void clear_colour_key(IDirectFBImageProvider* provider, const Pixmap& picture) {
    DFBImageDescription image{};
    if (provider->GetImageDescription(provider, &image) != DFB_OK || !(image.caps & DICAPS_COLORKEY)) return;
    const Colour key =
        colour_of({.red = image.colorkey_r, .green = image.colorkey_g, .blue = image.colorkey_b});
    const Pixels pixels(picture);
    for (int y = 0; y < pixels.size().height; ++y) std::ranges::replace(pixels.row(y), key, kNoColour);
}

Pixmap decode_with_directfb(std::string_view file, std::optional<Size> size) {
    if (!size || !fits_a_surface(*size)) return {};

    DFBDataBufferDescription source{};
    source.flags = DBDESC_MEMORY;
    source.memory.data = file.data();
    source.memory.length = file.size();
    IDirectFBDataBuffer* buffer = nullptr;
    if (directfb()->CreateDataBuffer(directfb(), &source, &buffer) != DFB_OK) return {};
    const InterfaceOwner<IDirectFBDataBuffer> buffer_owner(buffer);

    IDirectFBImageProvider* provider = nullptr;
    if (buffer->CreateImageProvider(buffer, &provider) != DFB_OK) return {};
    const InterfaceOwner<IDirectFBImageProvider> provider_owner(provider);

    Pixmap picture = GrNewClrmap(*size);
    if (!picture || provider->RenderTo(provider, picture.get(), nullptr) != DFB_OK) return {};
    clear_colour_key(provider, picture);
    return picture;
}

struct Format {
    std::string_view signature;
    Pixmap (*decode)(std::string_view file);
};

// DirectFB has more decoders, but not ones to be trusted with files from the internet.
constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1A\n", [](std::string_view file) { return decode_with_directfb(file, png_size(file)); }},
    {"\xFF\xD8\xFF", [](std::string_view file) { return decode_with_directfb(file, jpeg_size(file)); }},
    {"BM", [](std::string_view file) { return decode_with_directfb(file, bmp_size(file)); }},
    {"GIF8", decode_gif},
};

// Only the start is read at first, because the path may name a film.
const Format* format_of(const std::string& path) {
    const std::string start = read_file(path, kLongestSignature).value_or("");
    const Format* format =
        std::ranges::find_if(kFormats, [&](const Format& each) { return start.starts_with(each.signature); });
    return format == std::end(kFormats) ? nullptr : format;
}

Pixmap GrLoadImageFromFile(const std::string& path) {
    const Format* format = format_of(path);
    const std::optional<std::string> file = format ? read_file(path, kLargestFile) : std::nullopt;
    return file && file->starts_with(format->signature) ? format->decode(*file) : Pixmap();
}

Alpha alpha_of(const Pixmap& picture) {
    const Pixels pixels(picture);
    for (int y = 0; y < pixels.size().height; ++y) {
        if (!std::ranges::all_of(pixels.row(y), is_opaque)) return Alpha::Mixed;
    }
    return pixels ? Alpha::Opaque : Alpha::Mixed;
}

}  // namespace

Pixmap load_image(const std::string& path) {
    Pixmap picture = GrLoadImageFromFile(path);
    const Alpha alpha = alpha_of(picture);
    return Pixmap(picture.release(), alpha);
}

void free_image(IDirectFBSurface*& picture) {
    GrFreeImage(std::exchange(picture, nullptr));
}

}  // namespace vexa
