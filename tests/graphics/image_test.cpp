#include "graphics/image.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

#include "support/screen_fixture.h"

namespace vexa {
namespace {

using Image = ScreenTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Lt;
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
    {"interlaced.png", Alpha::Opaque},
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

// The work grows with a picture's own size, and the result must fit a surface.
TEST_F(Image, PicturesBeyondTheWorkOrASurfaceAreRefused) {
    const struct {
        const char* name;
        std::string_view start;  // of the field that gives the size
        size_t offset;           // from there
        std::string_view size;
        std::optional<Size> own;
    } cases[] = {
        {"plain.jpg", "\xFF\xC0", 5, "\x10\x01\x10\x00"sv, Size{4096, 4097}},
        {"plain.gif", "GIF", 6, "\xFF\xFF\xFF\xFF"sv, std::nullopt},
        {"opaque.png", "IHDR", 4, "\x00\x01\x00\x00"sv, std::nullopt},
    };
    for (const auto& [name, start, offset, size, own] : cases) {
        SCOPED_TRACE(name);
        std::string file = sample(name);
        put_file("/tmp/picture", file.replace(file.find(start) + offset, size.size(), size));
        EXPECT_EQ(image_size("/tmp/picture"), own);
        EXPECT_FALSE(load_image("/tmp/picture"));
    }
}

// As many rows as fill more than one piece of what is read at a time.
TEST_F(Image, BitmapsTallerThanAPieceAreReadInEitherOrder) {
    constexpr Size kSize = {64, 300};
    constexpr int kHeaderBytes = 54;
    const auto little = [](uint32_t value, int bytes = 4) {
        std::string text;
        for (int at = 0; at < bytes; ++at) text += static_cast<char>(value >> (CHAR_BIT * at));
        return text;
    };
    for (const bool top_down : {false, true}) {
        SCOPED_TRACE(top_down ? "top-down" : "bottom-up");
        const int height = top_down ? -kSize.height : kSize.height;
        std::string file = "BM" + little(0) + little(0) + little(kHeaderBytes) + little(40) +
                           little(kSize.width) + little(static_cast<uint32_t>(height)) + little(1, 2) +
                           little(24, 2) + std::string(24, '\0');
        for (int stored = 0; stored < kSize.height; ++stored) {
            const int y = top_down ? stored : kSize.height - 1 - stored;
            for (int x = 0; x < kSize.width; ++x) file += {'\0', static_cast<char>(x), static_cast<char>(y)};
        }
        put_file("/tmp/picture", file);
        const Pixmap picture = load_image("/tmp/picture");
        ASSERT_EQ(picture.size(), kSize);
        const host::Picture pixels = pixels_of(picture);
        for (int y = 0; y < kSize.height; ++y) {
            const Channels pixel = channels_of(pixels.at(y % kSize.width, y));
            ASSERT_EQ(pixel.red, y % 256) << "row " << y;
            ASSERT_EQ(pixel.green, y % kSize.width) << "row " << y;
        }
    }
}

// An interlaced file's rows are whole only after its last pass, and a progressive one's blocks after its last
// scan; the others need only a few rows.
TEST_F(Image, OnlyPicturesWhoseRowsComeOutOfOrderAskForMemory) {
    for (const Sample& each : kSamples) {
        SCOPED_TRACE(each.name);
        put_file("/tmp/picture", sample(each.name));
        const bool interlaced = std::string_view(each.name).starts_with("interlaced");
        const bool progressive = std::string_view(each.name).starts_with("progressive");
        for (const bool answer : {false, true}) {
            std::vector<size_t> asked;
            const Pixmap picture = load_image("/tmp/picture", Size{4, 4}, [&](size_t bytes) {
                asked.push_back(bytes);
                return answer;
            });
            if (interlaced) {
                EXPECT_THAT(asked, ElementsAre(size_t{16} * 16 * sizeof(Colour)));
            } else if (progressive) {
                EXPECT_THAT(asked, ElementsAre(Lt(size_t{16} * 16 * sizeof(Colour))));
            } else {
                EXPECT_THAT(asked, IsEmpty());
            }
            EXPECT_EQ(bool(picture), answer || !(interlaced || progressive));
        }
    }
}

TEST_F(Image, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo("/tmp/pipe.png", 0600), 0);
    for (const char* path : {"", "/tmp", "/tmp/missing", "/tmp/pipe.png", "/dev/zero"}) {
        EXPECT_FALSE(load_image(path));
    }
}

}  // namespace
}  // namespace vexa
