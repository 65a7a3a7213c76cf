/*
 * Holds our progressive JPEG decoder against libjpeg, on photos that are computed and encoded on
 * the spot. The same bytes go two ways: through a file into our decoder, and from memory into
 * libjpeg, whose rows then pass through the Shrinker to reach the same size. The two pixmaps are
 * compared as a mean and a largest difference per channel, which must stay under fixed bounds.
 * Other tests cut or damage the bytes, answer the decoder's requests for memory themselves, or
 * write more scans than it will read.
 */
#include "graphics/progressive_jpeg.h"

#include <cstdio>
// After the C library, on which it relies.
#include <jpeglib.h>

#include <cmath>
#include <vector>

#include "base/limits.h"
#include "graphics/pixels.h"
#include "graphics/shrinker.h"
#include "support/jpeg_writer.h"
#include "support/screen_fixture.h"

namespace vexa {
namespace {

using ProgressiveJpeg = ScreenTest;

constexpr char kPath[] = "/tmp/photo.jpg";

struct Photo {
    Size size;
    // The default counts only where a photo leaves out the writing altogether; one that gives any
    // of its fields has to ask for progressive again.
    JpegWriting writing = {.progressive = true};
};

// Soft gradients of colour, and hard edges of light as a photo has them. Where the colour is halved, libjpeg
// makes it whole again at sizes below the file's own, and we do not, so the colour itself has no edges.
std::string encode(const Photo& photo) {
    return jpeg_of(photo.size, photo.writing, [&](int y, std::span<JSAMPLE> samples) {
        const int components = photo.writing.components;
        for (int x = 0; x < photo.size.width; ++x) {
            // Patches of 23 by 17 put their edges at changing places within the 8 by 8 blocks.
            // With the 60 added, the largest sample is 179 + 60 = 239, so none overflows its byte.
            const int light = (x / 23 + y / 17) % 2 == 0 ? 60 : 0;
            const int channels[] = {x * 180 / photo.size.width, y * 180 / photo.size.height,
                                    (x + y) * 90 / (photo.size.width + photo.size.height) + 40};
            for (int channel = 0; channel < components; ++channel) {
                samples[x * components + channel] = static_cast<JSAMPLE>(channels[channel] + light);
            }
        }
    });
}

// What libjpeg makes of the file at `kept` eighths of its size, without smoothing the colour, shrunk as
// ours is.
Pixmap reference(const std::string& file, int kept, Size size) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the decompressor is created, which already reports
    // through it. The standard one ends the process on a fatal error, so only whole files may come
    // here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), file.size());
    jpeg_read_header(&info, TRUE);
    // Reading the header sets defaults for all of these, so they are changed after it, and before
    // decompression starts, which fixes the output size.
    info.out_color_space = JCS_RGB;
    info.scale_num = kept;
    info.scale_denom = 8;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    // libjpeg rounds up: 203 by 117 at 4 eighths is 102 by 59, which the shrinker then takes to
    // 101 by 59.
    const Size scaled = {static_cast<int>(info.output_width), static_cast<int>(info.output_height)};
    std::vector<JSAMPLE> samples(size_t{info.output_width} * 3);
    std::vector<Colour> colours(info.output_width);
    Shrinker shrinker(scaled, size);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = samples.data();
        jpeg_read_scanlines(&info, &row, 1);
        for (size_t x = 0; x < colours.size(); ++x) {
            colours[x] =
                colour_of({.red = samples[3 * x], .green = samples[3 * x + 1], .blue = samples[3 * x + 2]});
        }
        shrinker.add_row(colours);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return shrinker.take();
}

Pixmap decode(const std::string& file, Size own, Size size, const AskForMemory& ask) {
    put_file(kPath, file);
    std::optional<PictureFile> opened = PictureFile::open(kPath);
    return opened ? decode_progressive_jpeg(*opened, own, size, ask) : Pixmap();
}

Pixmap decode(const std::string& file, Size own, Size size) {
    return decode(file, own, size, [](size_t) { return true; });
}

struct Difference {
    double mean = 0;
    int largest = 0;
};

Difference difference(const Pixmap& ours, const Pixmap& theirs) {
    const Pixels a(ours);
    const Pixels b(theirs);
    // A missing picture or another size counts as a difference beyond every bound, so that the
    // comparison fails instead of reading pixels that are not there.
    if (!a || !b || a.size() != b.size()) return {.mean = 1e9, .largest = 1 << 30};
    Difference found;
    long long sum = 0;
    for (int y = 0; y < a.size().height; ++y) {
        for (int x = 0; x < a.size().width; ++x) {
            const Channels one = channels_of(a.row(y)[x]);
            const Channels other = channels_of(b.row(y)[x]);
            for (const int each : {one.red - other.red, one.green - other.green, one.blue - other.blue}) {
                sum += std::abs(each);
                found.largest = std::max(found.largest, std::abs(each));
            }
        }
    }
    found.mean = static_cast<double>(sum) / (3.0 * a.size().width * a.size().height);
    return found;
}

TEST_F(ProgressiveJpeg, DecodesAsLibjpegDoesAtEverySize) {
    const struct Case {
        Photo photo;
        Size size;
        // The fewest eighths that still cover the size: for 60 by 30, 2 of them give 51 columns,
        // too few, and 3 give 77.
        int kept;  // eighths that libjpeg is asked for
    } cases[] = {
        {{{203, 117}, {.components = 1, .progressive = true}}, {203, 117}, 8},
        {{{203, 117}}, {203, 117}, 8},
        {{{203, 117}, {.progressive = true, .restart_rows = 1}}, {101, 59}, 4},
        {{{203, 117}, {.progressive = true, .light_across = 1, .light_down = 1}}, {60, 30}, 3},
        {{{203, 117}, {.progressive = true, .light_down = 1, .restart_rows = 2}}, {26, 15}, 1},
        {{{640, 480}}, {160, 120}, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.photo.size.width << "x" << each.photo.size.height << " in "
                                        << each.photo.writing.components << " at " << each.size.width);
        const std::string file = encode(each.photo);
        const Pixmap ours = decode(file, each.photo.size, each.size);
        ASSERT_TRUE(ours);
        EXPECT_EQ(ours.size(), each.size);
        const Difference found = difference(ours, reference(file, each.kept, each.size));
        EXPECT_LT(found.mean, 2.5);
        EXPECT_LT(found.largest, 48);
    }
}

TEST_F(ProgressiveJpeg, FilesCutShortOrDamagedAreRefusedAndDoNoHarm) {
    const Photo photo{{203, 117}, {.progressive = true, .restart_rows = 1}};
    const std::string file = encode(photo);
    EXPECT_FALSE(decode(file.substr(0, file.size() / 2), photo.size, {50, 29}));
    // Only the end marker is gone here, and even that is refused.
    EXPECT_FALSE(decode(file.substr(0, file.size() - 2), photo.size, {50, 29}));
    EXPECT_FALSE(decode(file, {204, 117}, {50, 29}));
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::string damaged = file;
        for (unsigned hit = 0; hit < 4; ++hit) {
            // The mask runs from 1 to 200 and is never zero, so a hit always flips some bit; the
            // places follow from the seed, so a failure can be repeated.
            damaged[(seed * 7919 + hit * 104729) % damaged.size()] ^= static_cast<char>(1 + seed % 255);
        }
        // The result is left open, since damage may still leave a picture that decodes.
        decode(damaged, photo.size, {50, 29});
    }
}

TEST_F(ProgressiveJpeg, TakesOnlyTheMemoryThatItsSizeNeedsAndThatItIsGiven) {
    const Photo photo{.size = {640, 480}};
    const std::string file = encode(photo);
    std::vector<size_t> asked;
    const auto record = [&](size_t bytes) {
        asked.push_back(bytes);
        return true;
    };
    ASSERT_TRUE(decode(file, photo.size, {80, 60}, record));
    ASSERT_TRUE(decode(file, photo.size, photo.size, record));
    ASSERT_EQ(asked.size(), 2U);
    // All the coefficients of every block at full size, in 4:2:0, would be 1.5 x 64 x 2 bytes a block.
    const size_t blocks = 640 / 8 * 480 / 8 * 3 / 2;
    EXPECT_LT(asked[0], blocks * 12);
    EXPECT_GT(asked[1], blocks * 128);

    EXPECT_FALSE(decode(file, photo.size, {80, 60}, [](size_t) { return false; }));

    // Where the whole does not fit, the colour is kept coarser.
    asked.clear();
    const Pixmap coarser = decode(file, photo.size, photo.size, [&](size_t bytes) {
        asked.push_back(bytes);
        // Refuses the first request and grants the second, which must be the smaller one.
        return asked.size() > 1;
    });
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_LT(asked[1], asked[0]);
    EXPECT_LT(difference(coarser, reference(file, 8, photo.size)).mean, 2.5);
}

TEST_F(ProgressiveJpeg, APictureOfTooManyScansIsWhatTheFirstOfThemMake) {
    // One scan for the first coefficients of all three, then one for each other coefficient of each.
    std::vector<jpeg_scan_info> scans = {{.comps_in_scan = 3, .component_index = {0, 1, 2}}};
    // That makes 1 + 3 x 63 = 190 scans. The last component's come at the end, from low to high
    // coefficients, so a limit on scans costs its finest detail first.
    for (int component = 0; component < 3; ++component) {
        for (int coefficient = 1; coefficient < 64; ++coefficient) {
            scans.push_back(
                {.comps_in_scan = 1, .component_index = {component}, .Ss = coefficient, .Se = coefficient});
        }
    }
    ASSERT_GT(static_cast<int>(scans.size()), kScansOfAPicture);
    const Photo photo{{203, 117}, {.light_across = 1, .light_down = 1, .scans = scans}};
    const std::string file = encode(photo);
    const Pixmap ours = decode(file, photo.size, photo.size);
    ASSERT_TRUE(ours);
    // Only the finest colour is missing.
    const Difference found = difference(ours, reference(file, 8, photo.size));
    EXPECT_LT(found.mean, 4);
    EXPECT_GT(found.mean, 0);
}

}  // namespace
}  // namespace vexa
