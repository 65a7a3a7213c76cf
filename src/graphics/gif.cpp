/*
 * Decodes the first frame of a GIF through giflib, which fetches its bytes from the PictureFile by
 * way of read_bytes. open_gif serves both public functions and stops just after the frame's
 * description, where the reading of lines must begin. Each line's indices become colours through a
 * palette and go to a Shrinker, at once if the frame is plain, or after a detour through a whole
 * canvas if it is interlaced.
 */
#include "graphics/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "graphics/pixels.h"
#include "graphics/shrinker.h"

namespace vexa {
namespace {

struct Pass {
    int first_row;
    int row_step;
};

// In a frame of 10 rows the passes bring rows 0 and 8, then 4, then 2 and 6, then the odd ones.
constexpr Pass kInterlacedPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

using Palette = std::array<Colour, UINT8_MAX + 1>;

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// giflib calls this with the file that was given to DGifOpen, so the file must outlive the handle.
// A count below `wanted` tells giflib that the data has ended.
int read_bytes(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto& file = *static_cast<PictureFile*>(gif->UserData);
    return static_cast<int>(
        file.read({reinterpret_cast<char*>(buffer), static_cast<size_t>(std::max(wanted, 0))}));
}

// Only one kind of extension matters: that which names the transparent colour.
bool read_extension(GifFileType& gif, GraphicsControlBlock& control) {
    int code = 0;
    GifByteType* block = nullptr;  // its length, then its bytes
    if (DGifGetExtension(&gif, &code, &block) != GIF_OK) return false;
    if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
    // The remaining blocks must be read up to the null that ends them, or the next record would be
    // sought in the middle of this one.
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
    // There is an entry for each value a byte can have, so no index needs a check; those beyond
    // the file's map are black.
    palette.fill(kBlack);
    for (int index = 0; index < std::min<int>(map.ColorCount, palette.size()); ++index) {
        const GifColorType& entry = map.Colors[index];
        palette[index] = colour_of({.red = entry.Red, .green = entry.Green, .blue = entry.Blue});
    }
    // Comes after the map is copied, so that it replaces the colour the file gives for that index.
    if (transparent != NO_TRANSPARENT_COLOR) palette[transparent] = kNoColour;
    return palette;
}

using Gif = std::unique_ptr<GifFileType, CloseGif>;

// At its first frame, whose colour map is then the one to use.
struct Opened {
    Gif gif;
    GraphicsControlBlock control = {.TransparentColor = NO_TRANSPARENT_COLOR};
    // Points into memory owned by `gif`, and so is valid only as long as that is open.
    const ColorMapObject* map = nullptr;
    Size canvas;
};

// Some writers give a canvas that is smaller than the frame.
std::optional<Opened> open_gif(PictureFile& file) {
    Opened opened{.gif = Gif(DGifOpen(&file, read_bytes, nullptr))};
    GifFileType* gif = opened.gif.get();
    if (!gif || !find_first_frame(*gif, opened.control)) return std::nullopt;
    const GifImageDesc& frame = gif->Image;
    opened.map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!opened.map || Size{frame.Width, frame.Height}.empty() || frame.Left < 0 || frame.Top < 0) {
        return std::nullopt;
    }
    // Makes sure that the frame lies within the canvas, as read_line needs: a frame 20 wide at 90
    // on a canvas of 100 makes it 110.
    opened.canvas = {std::max(gif->SWidth, frame.Left + frame.Width),
                     std::max(gif->SHeight, frame.Top + frame.Height)};
    return opened;
}

bool read_line(GifFileType& gif, const Palette& palette, std::vector<GifPixelType>& line,
               std::span<Colour> row) {
    if (DGifGetLine(&gif, line.data(), static_cast<int>(line.size())) != GIF_OK) return false;
    // Writes only the frame's own columns; those to either side keep what the row held.
    std::ranges::transform(line, row.begin() + gif.Image.Left,
                           [&](GifPixelType index) { return palette[index]; });
    return true;
}

// Rows come in the order of the passes, so the canvas is whole only at the end.
bool read_interlaced(GifFileType& gif, const Palette& palette, Size canvas, Shrinker& shrinker,
                     const AskForMemory& ask) {
    // Must come before the canvas is created, so that a refusal costs no memory.
    if (!ask(memory_of(canvas))) return false;
    const Pixmap whole = GrNewClrmap(canvas);
    const Pixels pixels(whole);
    if (!pixels) return false;
    const GifImageDesc& frame = gif.Image;
    std::vector<GifPixelType> line(frame.Width);
    for (const Pass& pass : kInterlacedPasses) {
        for (int y = pass.first_row; y < frame.Height; y += pass.row_step) {
            if (!read_line(gif, palette, line, pixels.row(frame.Top + y))) return false;
        }
    }
    for (int y = 0; y < canvas.height; ++y) shrinker.add_row(pixels.row(y));
    return true;
}

bool read_plain(GifFileType& gif, const Palette& palette, Size canvas, Shrinker& shrinker) {
    const GifImageDesc& frame = gif.Image;
    std::vector<GifPixelType> line(frame.Width);
    std::vector<Colour> row(canvas.width, kNoColour);
    for (int y = 0; y < canvas.height; ++y) {
        const bool in_frame = y >= frame.Top && y < frame.Top + frame.Height;
        if (in_frame && !read_line(gif, palette, line, row)) return false;
        shrinker.add_row(row);
        // The one row is used again for the whole canvas. Once the frame's last line has been
        // handed on, it is cleared, or that line would be repeated down to the bottom.
        if (y == frame.Top + frame.Height - 1) std::ranges::fill(row, kNoColour);
    }
    return true;
}

}  // namespace

std::optional<Size> gif_size(PictureFile& file) {
    const std::optional<Opened> opened = open_gif(file);
    return opened ? std::optional(opened->canvas) : std::nullopt;
}

Pixmap decode_gif(PictureFile& file, Size /*own*/, Size size, const AskForMemory& ask) {
    const std::optional<Opened> opened = open_gif(file);
    if (!opened) return {};
    GifFileType& gif = *opened->gif;
    const Palette palette = make_palette(*opened->map, opened->control.TransparentColor);
    Shrinker shrinker(opened->canvas, size);
    const bool read = gif.Image.Interlace ? read_interlaced(gif, palette, opened->canvas, shrinker, ask)
                                          : read_plain(gif, palette, opened->canvas, shrinker);
    // A damaged line gives up the whole picture, even if the shrinker already has rows.
    return read ? shrinker.take() : Pixmap();
}

}  // namespace vexa
