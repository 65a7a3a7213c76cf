#include "graphics/image.h"

#include <sys/stat.h>

#include <random>

#include "support/screen_fixture.h"

namespace vexa {
namespace {

using Image = ScreenTest;
using namespace std::string_view_literals;

// Each is 16 by 16: red above, and blue or transparent below.
constexpr struct Sample {
    const char* name;
    Alpha alpha;
} kSamples[] = {
    {"opaque.png", Alpha::Opaque},
    {"alpha.png", Alpha::Mixed},
    {"palette.png", Alpha::Mixed},
    {"keyed.png", Alpha::Mixed},
    {"plain.jpg", Alpha::Opaque},
    {"progressive.jpg", Alpha::Opaque},
    {"plain.gif", Alpha::Opaque},
    {"interlaced.gif", Alpha::Mixed},
    {"plain.bmp", Alpha::Opaque},
    // Stored from the top row down; with masks that put red and blue where they usually are not; with an
    // alpha mask; with five and six bits a colour.
    {"topdown.bmp", Alpha::Opaque},
    {"bitfields.bmp", Alpha::Opaque},
    {"alpha.bmp", Alpha::Mixed},
    {"rgb565.bmp", Alpha::Opaque},
};

std::string sample(const std::string& name) {
    return file_text(source_file("tests/graphics/pictures/" + name));
}

Pixmap decode(std::string_view file) {
    put_file("/tmp/picture", file);
    return load_image("/tmp/picture");
}

// Smaller, each pixel stands for several, which lie all in the same half.
TEST_F(Image, EveryFormatDecodesAtItsOwnSizeOrSmaller) {
    for (const Size size : {Size{16, 16}, Size{4, 8}, Size{16, 2}, Size{40, 40}}) {
        for (const Sample& each : kSamples) {
            SCOPED_TRACE(testing::Message() << each.name << " at " << size.width << "x" << size.height);
            put_file("/tmp/picture", sample(each.name));
            EXPECT_EQ(image_size("/tmp/picture"), (Size{16, 16}));
            const Pixmap picture = load_image("/tmp/picture", size);
            const Size expected = {std::min(size.width, 16), std::min(size.height, 16)};
            ASSERT_EQ(picture.size(), expected);
            EXPECT_EQ(picture.alpha(), each.alpha);
            const host::Picture pixels = pixels_of(picture);
            for (int y = 0; y < expected.height; ++y) {
                const Channels pixel = channels_of(pixels.at(y * expected.width / expected.height, y));
                const bool below = y >= expected.height / 2;
                const bool clear = below && each.alpha == Alpha::Mixed;
                EXPECT_EQ(pixel.alpha, clear ? 0 : 255);
                EXPECT_TRUE(clear || (below ? pixel.blue : pixel.red) > 240) << "row " << y;
                EXPECT_TRUE(clear || (below ? pixel.red : pixel.blue) < 16) << "row " << y;
            }
        }
    }
}

TEST_F(Image, FilesCutShortAreRefusedAndDamagedOnesDoNoHarm) {
    constexpr size_t kTrailer = 4;  // a GIF's frame is whole without its last bytes
    std::mt19937 random(1);
    for (const Sample& each : kSamples) {
        const std::string file = sample(each.name);
        for (size_t length = 0; length + kTrailer < file.size(); ++length) {
            EXPECT_FALSE(decode(file.substr(0, length))) << each.name << " cut to " << length;
        }
        // Every other round aims at the header.
        for (int round = 0; round < 500; ++round) {
            std::string damaged = file;
            for (int hit = 0; hit <= round % 3; ++hit) {
                damaged[random() % std::min<size_t>(file.size(), round % 2 ? 60 : SIZE_MAX)] =
                    static_cast<char>(random());
            }
            decode(damaged);
        }
    }
}

TEST_F(Image, PicturesBeyondTheLimitAreRefused) {
    std::string jpeg = sample("plain.jpg");
    EXPECT_FALSE(decode(jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x10\x01\x10\x00"sv)));
    EXPECT_FALSE(decode(sample("plain.gif").replace(6, 4, "\x01\x10\x00\x10"sv)));
}

TEST_F(Image, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo("/tmp/pipe.png", 0600), 0);
    for (const char* path : {"", "/tmp", "/tmp/missing", "/tmp/pipe.png", "/dev/zero"}) {
        EXPECT_FALSE(load_image(path));
    }
}

}  // namespace
}  // namespace vexa
