// JPEG files made in a test, as cameras and programs for the web write them.
#pragma once

#include <cstdio>
// After the C library, on which it relies.
#include <jpeglib.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace vexa {

struct JpegWriting {
    int components = 3;  // grey, or red, green and blue
    int quality = 90;
    bool progressive = false;
    // Samples of light for each of colour, across and down.
    int light_across = 2;
    int light_down = 2;
    int restart_rows = 0;
    std::vector<jpeg_scan_info> scans;  // in place of the usual ones of a progressive file
};

// Each row's samples, `components` to a pixel, are filled in by `row`, from the top.
std::string jpeg_of(Size size, const JpegWriting& writing,
                    const std::function<void(int y, std::span<JSAMPLE> samples)>& row);

}  // namespace vexa
