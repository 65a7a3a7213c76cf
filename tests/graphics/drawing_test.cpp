// Primitives, copies, stretches and tiles, pixel by pixel.
#include <climits>
#include <map>

#include "graphics/blit.h"
#include "graphics/pixels.h"
#include "support/screen_fixture.h"

namespace vexa {
namespace {

using Drawing = ScreenTest;

// The width, 2^32 - 1, does not fit an int, so whatever clips this rectangle must not rest on
// right minus left.
constexpr Rect kEverything = {INT_MIN, INT_MIN, INT_MAX, INT_MAX};

// A letter for each pixel, and a bar after each row.
std::string sketch(Target target) {
    const std::map<Colour, char> letters = {{kBlack, '.'}, {kWhite, 'w'}, {kRed, 'r'}, {kBlue, 'b'}};
    const host::Picture picture = pixels_of(target);
    std::string text;
    for (int y = 0; y < picture.height; ++y, text += '|') {
        for (int x = 0; x < picture.width; ++x) {
            text += letters.contains(picture.at(x, y)) ? letters.at(picture.at(x, y)) : '?';
        }
    }
    return text;
}

// No two pixels alike, and some of them translucent.
Pixmap pattern(Size size) {
    Pixmap picture = GrNewPixmap(size);
    const Pixels pixels(picture);
    Colour colour = 0;
    for (int y = 0; y < size.height; ++y) {
        // The step is odd, so sums that wrap at 32 bits come back to an earlier value only after
        // 2^32 pixels. The top byte, the alpha, runs 3B, 76, B1 and on, which gives the
        // translucency.
        for (Colour& pixel : pixels.row(y)) pixel = colour += 0x3B0D1725;
    }
    return picture;
}

TEST_F(Drawing, PrimitivesSetExactlyTheirPixels) {
    const struct {
        void (*draw)();
        const char* expected;
    } cases[] = {
        {[] {
             x_bar({1, 1, 2, 2});
         },
         "......|.w....|......|......|......|"},
        {[] {
             x_bar({1, 1, 1, 4}), x_rect({3, 3, 2, 2});
         },
         "......|......|......|......|......|"},
        {[] {
             x_rect({1, 1, 5, 4});
         },
         "......|.wwww.|.w..w.|.wwww.|......|"},
        {[] {
             x_line({4, 0}, {1, 0}), x_line({0, 1}, {3, 4});
         },
         ".wwww.|w.....|.w....|..w...|...w..|"},
        {[] {
             x_line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
         },
         "w.....|.w....|..w...|...w..|....w.|"},
        {[] { x_bar(kEverything); }, "wwwwww|wwwwww|wwwwww|wwwwww|wwwwww|"},
        {[] {
             x_setcolor(kTransparent), x_bar(kEverything), x_circle({2, 2}, 2);
         },
         "......|......|......|......|......|"},
        {[] {
             border3D({0, 0}, {5, 4}, {kWhite, kRed, kBlue, 1});
         },
         "rrrrrb|rwwwwb|rwwwwb|rwwwwb|bbbbbb|"},
        {[] {
             // The box exceeds the size it is given by the border's width: 6 + 2 = 8 columns, from
             // -1 to 6. Its right border is columns 5 and 6, of which the canvas shows only 5, and
             // a face of kNoColour leaves the black below.
             border3D({-1, -1}, {6, 5}, {kNoColour, kRed, kBlue, 2});
         },
         "rrrrrb|r....b|r....b|r....b|bbbbbb|"},
        {[] {
             border3D({1, 1}, {3, 2}, {kRed, kBlue, kBlue, 0});
         },
         "......|.rrr..|.rrr..|......|......|"},
        {[] {
             border3D({0, -99999}, {INT_MAX, INT_MAX}, {kWhite, kRed, kBlue, INT_MAX});
         },
         "rrrrrr|rrrrrr|rrrrrr|rrrrrr|rrrrrr|"},
        {[] {
             x_disc({INT_MAX, INT_MIN}, 9), x_circle({2, 2}, INT_MAX), x_disc({2, 2}, -1);
         },
         "......|......|......|......|......|"},
    };
    for (const auto& each : cases) {
        // Each case needs its own black canvas and white set anew, since one of them changes the
        // colour. The guard is declared after the canvas and so ends before it.
        const Pixmap canvas = filled({6, 5}, kBlack);
        const TargetGuard guard(canvas);
        x_setcolor(kWhite);
        each.draw();
        EXPECT_EQ(sketch(canvas), each.expected) << "case " << &each - cases;
    }
}

TEST_F(Drawing, ACircleIsFilledAndADiscIsHollow) {
    x_setcolor(kWhite);
    x_disc({50, 50}, 20);
    EXPECT_EQ(marked_area(back_buffer), (Rect{30, 30, 72, 72}));
    EXPECT_EQ(pixels_of(back_buffer).at(50, 50), kBlack);
    // The disc had to come first, for the circle fills the centre. (32, 32) is 18 off both ways,
    // about 25 from the centre, and so outside the radius.
    x_circle({50, 50}, 20);
    EXPECT_EQ(pixels_of(back_buffer).at(50, 50), kWhite);
    EXPECT_EQ(pixels_of(back_buffer).at(32, 32), kBlack);
}

TEST_F(Drawing, TranslucentColoursBlendAlsoAfterOpaqueDrawing) {
    paint(back_buffer, {0, 0, 2, 2}, kBlue);
    paint(back_buffer, {0, 0, 2, 2}, 0x80FF0000);
    const Channels mixed = channels_of(pixels_of(back_buffer).at(0, 0));
    EXPECT_NEAR(mixed.red, 128, 2);
    EXPECT_NEAR(mixed.blue, 128, 2);
}

TEST_F(Drawing, ImpossibleSizesGiveNoPixmap) {
    // A side alone can be too long, as 30000 by 1 shows; 4097 by 4096 is just 4096 pixels more
    // than 4096 squared.
    for (const Size size : {Size{0, 720}, {-5, 5}, {30000, 1}, {4097, 4096}, {INT_MAX, INT_MAX}}) {
        EXPECT_FALSE(GrNewClrmap(size));
    }
}

TEST_F(Drawing, CopiesAreClippedAndOpaqueWhileBlendsKeepWhatIsBelow) {
    const Pixmap source = GrNewClrmap({3, 2});
    paint(source, {0, 0, 2, 2}, kRed);
    const Pixmap canvas = filled({6, 3}, kBlack);
    const TargetGuard guard(canvas);

    copy_pixmap(canvas, {-1, 0}, source, {0, 0, 3, 2});
    copy_pixmap(canvas, {3, 2}, source, {0, 0, INT_MAX, INT_MAX});
    // Counted from these corners, the source's first pixel falls at x = INT_MAX + 2^31 = 2^32 - 1
    // and y = 0. Wrapped to 32 bits, that x would be -1, and red would show in row 1, which must
    // stay black.
    blend_pixmap(source, kEverything, {INT_MAX, INT_MIN});
    // (1, 1) of the source lands on (0, 0). The unpainted pixel beside it leaves the black,
    // whereas the copy into the last row put it over the black, as '?'.
    blend_pixmap(source, {0, 0, 3, 2}, {-1, -1});
    EXPECT_EQ(sketch(canvas), "r.....|......|...rr?|");
}

TEST_F(Drawing, AHugeStretchShowsTheRightPartOfThePicture) {
    const Pixmap picture = filled({2, 1}, kRed);
    paint(picture, {1, 0, 2, 1}, kBlue);
    const Pixmap canvas = filled({2, 1}, kBlack);
    GrDrawImageToFit(canvas, {0, 0, INT_MAX, INT_MAX}, picture);
    EXPECT_EQ(sketch(canvas), "rr|");
    // Column 0 is the last of a width of 2^31 + 1 and so shows blue; column 1 lies outside and
    // keeps its red.
    GrDrawImageToFit(canvas, {INT_MIN, INT_MIN, 1, 1}, picture);
    EXPECT_EQ(sketch(canvas), "br|");
}

TEST_F(Drawing, ClippedTilesHaveThePixelsOfWholeOnes) {
    const Pixmap picture = pattern({7, 5});
    const Rect area = {13, 9, 190, 170};
    for (const Size size : {Size{7, 5}, {1, 1}, {20, 3}, {3, 200}, {70, 90}}) {
        const Pixmap whole = filled({400, 400}, kBlue);
        // No tile that starts before 190 or 170 reaches past 400, so here each is drawn whole.
        for (int y = 0; y < area.bottom; y += size.height) {
            for (int x = 0; x < area.right; x += size.width) {
                GrDrawImageToFit(whole, Rect::at({x, y}, size), picture);
            }
        }
        const Pixmap expected = filled({200, 200}, kBlue);
        copy_pixmap(expected, area.corner(), whole, area);

        const Pixmap tiled = filled({200, 200}, kBlue);
        // Moved by whole tiles, 5 right and 3 up, the grid is the same as one that starts at (0,
        // 0).
        tile_image(tiled, area, picture, Rect::at({5 * size.width, -3 * size.height}, size));
        // A tile without a size must add nothing, even over an endless area.
        tile_image(tiled, kEverything, picture, {});
        EXPECT_TRUE(pixels_of(tiled) == pixels_of(expected)) << size.width << 'x' << size.height;
    }
}

}  // namespace
}  // namespace vexa
