#include "host/services/picture.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "host/services/locked_surface.h"

namespace vexa::host {

Picture copy_of(IDirectFBSurface& surface, DFBDimension at_most) {
    const LockedSurface locked(surface, DSLF_READ);
    if (!locked) return {};
    DFBDimension size{};
    surface.GetSize(&surface, &size.w, &size.h);

    Picture picture = {.width = std::min(size.w, at_most.w), .height = std::min(size.h, at_most.h)};
    picture.pixels.reserve(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        picture.pixels.insert(picture.pixels.end(), locked.row(y), locked.row(y) + picture.width);
    }
    return picture;
}

bool write_png(const Picture& picture, const std::string& path) {
    png_image image = {
        .version = PNG_IMAGE_VERSION,
        .width = static_cast<png_uint_32>(picture.width),
        .height = static_cast<png_uint_32>(picture.height),
        .format = PNG_FORMAT_BGRA,
        .flags = PNG_IMAGE_FLAG_FAST,
    };
    return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

std::optional<Picture> read_png(const std::string& path) {
    png_image image = {.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_BGRA;
    Picture picture = {.width = static_cast<int>(image.width), .height = static_cast<int>(image.height)};
    picture.pixels.resize(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

}  // namespace vexa::host
