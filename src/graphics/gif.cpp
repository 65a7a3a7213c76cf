#include "graphics/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "graphics/pixels.h"

namespace vexa {
namespace {

struct Pass {
    int first_row;
    int row_step;
};

constexpr Pass kPlainPasses[] = {{0, 1}};
constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

using Palette = std::array<Colour, UINT8_MAX + 1>;

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

int read_bytes(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto& rest = *static_cast<std::string_view*>(gif->UserData);
    const size_t count = rest.copy(reinterpret_cast<char*>(buffer), wanted);
    rest.remove_prefix(count);
    return static_cast<int>(count);
}

// Only one kind of extension matters: that which names the transparent colour.
bool read_extension(GifFileType& gif, GraphicsControlBlock& control) {
    int code = 0;
    GifByteType* block = nullptr;  // its length, then its bytes
    if (DGifGetExtension(&gif, &code, &block) != GIF_OK) return false;
    if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
    while (block) {
        if (DGifGetExtensionNext(&gif, &block) != GIF_OK) return false;
    }
    return true;
}

bool find_first_frame(GifFileType& gif, GraphicsControlBlock& control) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(&gif, &type) == GIF_OK) {
        if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(&gif) == GIF_OK;
        if (type != EXTENSION_RECORD_TYPE || !read_extension(gif, control)) return false;
    }
    return false;
}

Palette make_palette(const ColorMapObject& map, int transparent) {
    Palette palette;
    palette.fill(kBlack);
    for (int index = 0; index < std::min<int>(map.ColorCount, palette.size()); ++index) {
        const GifColorType& entry = map.Colors[index];
        palette[index] = colour_of({.red = entry.Red, .green = entry.Green, .blue = entry.Blue});
    }
    if (transparent != NO_TRANSPARENT_COLOR) palette[transparent] = kNoColour;
    return palette;
}

bool read_rows(GifFileType& gif, const Palette& palette, const Pixels& pixels) {
    const GifImageDesc& frame = gif.Image;
    std::vector<GifPixelType> line(frame.Width);
    using Passes = std::span<const Pass>;
    for (const Pass& pass : frame.Interlace ? Passes(kInterlacedPasses) : Passes(kPlainPasses)) {
        for (int y = pass.first_row; y < frame.Height; y += pass.row_step) {
            if (DGifGetLine(&gif, line.data(), frame.Width) != GIF_OK) return false;
            std::ranges::transform(line, pixels.row(frame.Top + y).begin() + frame.Left,
                                   [&](GifPixelType index) { return palette[index]; });
        }
    }
    return true;
}

}  // namespace

Pixmap decode_gif(std::string_view file) {
    const std::unique_ptr<GifFileType, CloseGif> gif(DGifOpen(&file, read_bytes, nullptr));
    GraphicsControlBlock control = {.TransparentColor = NO_TRANSPARENT_COLOR};
    if (!gif || !find_first_frame(*gif, control)) return {};

    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || Size{frame.Width, frame.Height}.empty()) return {};

    // Some writers give a canvas that is smaller than the frame.
    Pixmap picture = GrNewClrmap(
        {std::max(gif->SWidth, frame.Left + frame.Width), std::max(gif->SHeight, frame.Top + frame.Height)});
    const Pixels pixels(picture);
    if (!pixels || !read_rows(*gif, make_palette(*map, control.TransparentColor), pixels)) return {};
    return picture;
}

}  // namespace vexa
