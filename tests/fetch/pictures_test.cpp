/*
 * Checks how pictures are clipped, tiled, decoded, kept within a shared amount of memory and given
 * up again. The fixture writes PNG files of known colours, loads them into image records through
 * file URLs, and draws a record onto a row of ten pixels that it turns into text, so that an
 * expectation reads like the screen. Drawing is what decodes a picture, so the order of the draws
 * in a test decides which pictures are held when `entry->picture` is looked at.
 */
#include "fetch/pictures.h"

#include <png.h>

#include <cmath>
#include <cstdio>

#include "base/files.h"
#include "base/limits.h"
#include "fetch/image_queue.h"
#include "graphics/target.h"
#include "support/browser_fixture.h"
#include "support/host.h"

namespace vexa {
namespace {

class Pictures : public BrowserTest {
protected:
    static ImageRecord& local_picture(const std::string& path) {
        // Tests go on using earlier records after adding more, so add_image has to leave
        // references to them valid.
        ImageRecord& image = add_image(page(), {});
        vexa_load_img(context(), page(), "file://" + path, image);
        return image;
    }

    // Four pixels in a row, whose blue parts are 1 to 4.
    static ImageRecord& strip() {
        // Each call writes the same file and loads the same URL, so two strips are two records
        // that share one entry.
        host::write_png({.width = 4, .height = 1, .pixels = {kBlack + 1, kBlack + 2, kBlack + 3, kBlack + 4}},
                        "/tmp/strip.png");
        return local_picture("/tmp/strip.png");
    }

    // libpng's simple writer makes no interlaced files.
    static void write_interlaced_png(const std::string& path, Size size, Colour colour) {
        FILE* file = std::fopen(path.c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        // Type and depth must match the rows built below: three channels of eight bits, so a row 4
        // pixels wide takes 12 bytes.
        png_set_IHDR(png, info, size.width, size.height, CHAR_BIT, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const Channels channels = channels_of(colour);
        std::vector<png_byte> row;
        for (int x = 0; x < size.width; ++x) {
            row.insert(row.end(), {channels.red, channels.green, channels.blue});
        }
        // All rows are alike, so every pointer leads to the one buffer. It has to stay unchanged
        // until png_write_image returns, which goes through the whole list again for each
        // interlacing pass.
        std::vector<png_bytep> rows(size.height, row.data());
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
    }

    // Of one colour; drawn at its own size.
    static ImageRecord& square(const std::string& path, Size size, Colour colour, bool interlaced = false) {
        if (interlaced) {
            write_interlaced_png(path, size, colour);
        } else {
            // The width is widened before the multiplication, so the count of pixels is not worked
            // out in int.
            host::write_png({.width = size.width,
                             .height = size.height,
                             .pixels = std::vector<Colour>(size_t(size.width) * size.height, colour)},
                            path);
        }
        ImageRecord& image = local_picture(path);
        EXPECT_EQ(check_image(&image), size);
        image.size = size;
        return image;
    }

    // Too large for the share at its own size, and more than half of it.
    static int share_side() {
        // The quotient is the number of pixels the share holds. If that were 100, the side would
        // be 11: 121 pixels are too many, while 11 by 11 / 2 + 1 is 66, so one such picture fits
        // and two do not.
        return static_cast<int>(std::sqrt(kDecodedPictureMemory / sizeof(Colour))) + 1;
    }

    // Gives one character for each pixel: a full stop where nothing was drawn, otherwise how far
    // the pixel is above kBlack. Colours must stay within kBlack + 1 to kBlack + 9, since a larger
    // step would take two characters and shift the rest of the row.
    static std::string drawn_row(const ImageRecord& image) {
        const Pixmap row = GrNewClrmap({10, 1});
        // Declared after the pixmap, so that it ends before the pixmap does.
        const TargetGuard onto(row);
        draw_image(image);
        std::string text;
        for (const uint32_t pixel : host::copy_of(*row.get()).pixels) {
            text += pixel == 0 ? "." : std::to_string(pixel - kBlack);
        }
        return text;
    }
};

TEST_F(Pictures, AreClippedAndTiled) {
    ImageRecord& image = strip();
    ASSERT_EQ(check_image(&image), (Size{4, 1}));
    const struct {
        int x, width, offset, repeat;
        bool tiled;
        const char* row;
    } cases[] = {
        {1, 4, 0, 0, false, ".1234....."}, {-3, 4, 0, 0, false, "4........."},
        {0, 8, 0, 0, false, "11223344.."}, {0, 4, 0, 9, false, "1234......"},
        {0, 4, 0, 9, true, "123412341."},  {1, 4, 10, 7, true, ".3412341.."},
        {-1, 4, 0, 9, true, "23412341.."}, {0, 4, 0, 3, true, "123......."},
        {0, 0, 0, 9, true, ".........."},
    };
    // For {1, 4, 10, 7, true}, seven pixels are filled from column 1. An offset of 10 into a strip
    // of 4 leaves 2, so they begin with the third pixel: 3412341.
    for (const auto& [x, width, offset, repeat, tiled, row] : cases) {
        image.position = {x, 0};
        image.size = {width, 1};
        image.offset = {offset, 0};
        // With a repeat of 0 the area is empty both ways, and the image is shown once over its own
        // size, as in the first three cases.
        image.repeat = {repeat, repeat == 0 ? 0 : 1};
        image.tile_x = tiled;
        EXPECT_EQ(drawn_row(image), row);
    }
}

TEST_F(Pictures, StayDecodedWhileAnyRecordHoldsThem) {
    ImageRecord& first = strip();
    ImageRecord& second = strip();
    // Held apart from the records, so that the entry can still be looked at once both are cleared.
    const auto entry = first.entry.entry();
    ASSERT_TRUE(check_image(&first));
    first.size = {4, 1};
    // Drawn for its effect, not its text: without a decoded picture there would be nothing to keep
    // or drop.
    drawn_row(first);
    clear_image(first);
    EXPECT_TRUE(entry->picture);
    clear_image(second);
    EXPECT_FALSE(entry->picture);
}

TEST_F(Pictures, AreDecodedAtTheSizeDrawnAndWithinTheirShare) {
    // Too large for the share at its own size, and then two that each take more than half of it.
    const int side = share_side();
    ImageRecord& large = square("/tmp/large.png", {side, side}, kBlack + 5);
    ImageRecord& first = square("/tmp/first.png", {side, side / 2 + 1}, kBlack + 6);
    ImageRecord& second = square("/tmp/second.png", {side, side / 2 + 1}, kBlack + 7);

    EXPECT_EQ(drawn_row(large), "..........");
    large.size = {6, 1};
    large.position = {20, 0};
    EXPECT_EQ(drawn_row(large), "..........");
    EXPECT_FALSE(large.entry->picture) << "what lies beyond the target is not decoded";
    // Now in view, it is decoded at 6 by 1 rather than at its own size, which is why a file that
    // was too large before can be shown.
    large.position = {};
    EXPECT_EQ(drawn_row(large), "555555....");
    EXPECT_EQ(large.entry->picture.size(), large.size);

    EXPECT_EQ(drawn_row(first), "6666666666");
    // Either picture fits alone but not beside the other, so this draw costs the first its place.
    // Drawing the first again then shows that a picture given up is decoded anew.
    EXPECT_EQ(drawn_row(second), "7777777777");
    EXPECT_FALSE(first.entry->picture) << "the ones drawn longest ago go first";
    EXPECT_EQ(drawn_row(first), "6666666666");
    EXPECT_FALSE(second.entry->picture);
}

// Its rows are whole only after the last pass, so it is read at its own size however small it is shown.
TEST_F(Pictures, AnInterlacedOneMakesRoomForItsWholeSizeOrIsMissing) {
    const int side = share_side();
    ImageRecord& first = square("/tmp/first.png", {side, side / 2 + 1}, kBlack + 6);
    ImageRecord& fits = square("/tmp/fits.png", {side, side / 2 + 1}, kBlack + 7, true);
    ImageRecord& beyond = square("/tmp/beyond.png", {side, side}, kBlack + 8, true);
    // Both are shown small, so that what counts is the room needed while reading them, not the
    // room for the result.
    fits.size = beyond.size = {10, 1};

    EXPECT_EQ(drawn_row(first), "6666666666");
    EXPECT_EQ(drawn_row(fits), "7777777777");
    EXPECT_FALSE(first.entry->picture) << "given up for the room that the other is read in";
    EXPECT_EQ(drawn_row(first), "6666666666");
    EXPECT_TRUE(fits.entry->picture) << "shown small, it leaves room for the first";
    // Its whole size exceeds the share even when nothing else is held, so giving up the first
    // would gain nothing.
    EXPECT_EQ(drawn_row(beyond), "..........");
    EXPECT_TRUE(first.entry->picture) << "nothing is given up for one that cannot fit";
}

TEST_F(Pictures, OnlyAFetchedFileIsDeletedForBeingUndecodable) {
    put_file("/tmp/notes.txt", "no picture");
    EXPECT_FALSE(check_image(&local_picture("/tmp/notes.txt")));
    EXPECT_TRUE(file_exists("/tmp/notes.txt"));

    // The shift leaves the last two arguments, so the text goes to the file named by the last but
    // one. The fetch itself thus yields a file, and it is the decoding that fails.
    put_script("/bin/wget", "shift $(($# - 2)); echo no picture >$1");
    ImageRecord& fetched = add_image(page(), {});
    vexa_load_img(context(), page(), "http://h/a", fetched);
    vexa_load_update(browser(), page());
    // Shows that the file was there, without which its absence at the end would prove nothing.
    ASSERT_TRUE(file_exists(fetched.entry->file));
    EXPECT_FALSE(check_image(&fetched));
    EXPECT_TRUE(fetched.entry->failed);
    EXPECT_FALSE(file_exists(fetched.entry->file));
}

}  // namespace
}  // namespace vexa
