// Pixels copied out of a surface, and PNG files of them.
#pragma once

#include <directfb.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::host {

constexpr uint32_t kAlphaMask = 0xFF000000;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row

    uint32_t at(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }
    bool operator==(const Picture&) const = default;
};

// Of a surface with 32 bits a pixel, from its top left corner. Empty if it cannot be read.
Picture copy_of(IDirectFBSurface& surface, DFBDimension at_most = {INT_MAX, INT_MAX});

bool write_png(const Picture& picture, const std::string& path);
std::optional<Picture> read_png(const std::string& path);

}  // namespace vexa::host
