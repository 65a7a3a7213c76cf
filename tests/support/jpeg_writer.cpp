/*
 * Compresses the rows that a callback fills in, one at a time, into a JPEG file in memory, using
 * libjpeg.
 */
#include "support/jpeg_writer.h"

#include <cstdlib>

namespace vexa {

std::string jpeg_of(Size size, const JpegWriting& writing,
                    const std::function<void(int y, std::span<JSAMPLE> samples)>& row) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard handler prints a message and exits the process on a fatal error, so the calls
    // below have no failures to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &bytes, &length);
    info.image_width = size.width;
    info.image_height = size.height;
    info.input_components = writing.components;
    info.in_color_space = writing.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Relies on in_color_space and overwrites the settings that follow, so it stays between the
    // two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, writing.quality, TRUE);
    if (writing.components == 3) {
        // Component 0 is the light, as the defaults store RGB as YCbCr. The other two keep a
        // factor of 1, so 2 by 2 gives one sample of each colour for four of light.
        info.comp_info[0].h_samp_factor = writing.light_across;
        info.comp_info[0].v_samp_factor = writing.light_down;
    }
    info.restart_in_rows = writing.restart_rows;
    if (!writing.scans.empty()) {
        info.scan_info = writing.scans.data();
        info.num_scans = static_cast<int>(writing.scans.size());
    } else if (writing.progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> samples(size_t{static_cast<size_t>(size.width)} * writing.components);
    while (info.next_scanline < info.image_height) {
        row(static_cast<int>(info.next_scanline), samples);
        JSAMPROW rows = samples.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<char*>(bytes), length);
    // jpeg_mem_dest leaves its malloc'd buffer to the caller.
    std::free(bytes);
    return file;
}

}  // namespace vexa
