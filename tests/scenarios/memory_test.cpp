// What a page may cost the box. However a page is made, the host and the library stay within the box's memory
// at their peak, the page is shown from its start, and its first link can still be followed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/limits.h"
#include "base/paths.h"
#include "scenarios/pages.h"
#include "support/jpeg_writer.h"

// Only a build with a sanitizer has it. A sanitizer's allocator and shadow, like an emulator, take several
// times what the box has, so the peak is held to the box's memory only without either.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace vexa {
namespace {

constexpr char kFirstLink[] = "<a href=next.html>first</a>";
constexpr Rect kFirstLine = Rect::at({0, 0}, {1280, 54});  // the link, focused, and nothing below it

// A step's shell is a child of the host, or of the emulator that runs it.
constexpr char kMeasure[] = "sh grep VmHWM /proc/$PPID/status; echo program: $(readlink /proc/$PPID/exe)\n";

struct HostilePage {
    const char* name;
    std::string (*content)();
};

// Of about so many bytes.
std::string paragraphs(size_t bytes) {
    const std::string paragraph = "<p>" + repeated("word ", 40) + "</p>\n";
    return repeated(paragraph, static_cast<int>(bytes / paragraph.size()));
}

const HostilePage kHostilePages[] = {
    {"unclosed.html", [] { return kFirstLink + repeated("<b>", 250'000); }},
    {"blocks.html", [] { return kFirstLink + repeated("<div>x</div>", 80'000); }},
    {"appending.html",
     [] {
         // Without the tag the document has no `body`.
         return "<body>" + std::string(kFirstLink) +
                "<script>for (var i = 0; i < 1000000; i++) "
                "document.body.appendChild(document.createElement('div'));</script>";
     }},
    {"marquees.html",
     [] {
         // Each moves content of a whole screen across and two down.
         return kFirstLink + repeated("<marquee direction=up height=40>" +
                                          repeated(repeated("x", 150) + "<br>", 60) + "</marquee>",
                                      8);
     }},
    {"tiny.html", [] { return kFirstLink + repeated("<marquee>x</marquee>", 20'000); }},
    {"long.html", [] { return kFirstLink + paragraphs(kLongestDocument - sizeof kFirstLink); }},
};

// Rules that no element of the page fits, so that the page looks as it would without them.
std::string long_rules(int rules, int parts) {
    return repeated(repeated("div ", parts) + "{color:red}\n", rules);
}

// Ahead of the link, so that the sheet cannot take the room of the document.
std::string with_sheet(std::string_view sheet) {
    return "<style>" + std::string(sheet) + "</style>" + kFirstLink;
}

const HostilePage kHostileSheets[] = {
    {"descendants.html", [] { return with_sheet(long_rules(2'000, 400)); }},
    {"more_descendants.html", [] { return with_sheet(long_rules(5'000, 400)); }},
    {"stars.html", [] { return with_sheet(repeated("* ", 5'000'000) + "{color:red}"); }},
    {"longest.html",
     [] {
         // As long as a page may be. The element's copy of its text fills the document's share on its own.
         const int stars = static_cast<int>(kLongestDocument / 2) - 100;
         return kFirstLink + ("<style>" + repeated("* ", stars) + "{color:red}</style>");
     }},
    {"one_block.html", [] { return with_sheet("p{" + repeated("color:red;", 1'000'000) + "}"); }},
    {"short_rules.html",
     [] {
         std::string sheet;
         for (int rule = 0; rule < 200'000; ++rule) sheet += format(".c%d{color:red}", rule);
         return with_sheet(sheet);
     }},
};

// Twelve pictures of 4096 x 4096 pixels, drawn at 64 x 64.
std::string small_posters() {
    return kFirstLink + std::string("<br>") +
           repeated("<img width=64 height=64 src=file:///vexa/source/tests/pages/poster-4096.png>", 12);
}

// Printed, and held to the box's memory where the run has neither a sanitizer nor an emulator.
void expect_within_the_box(const Playthrough& played, const std::string& name) {
    const size_t peak = peak_bytes(played);
    std::printf("peak of %s: %.1f MiB\n", name.c_str(), static_cast<double>(peak) / kMebibyte);
    const bool emulated = std::ranges::any_of(played.lines_after("program: "),
                                              [](const std::string& path) { return contains(path, "qemu"); });
    if (!__sanitizer_get_current_allocated_bytes && !emulated) {
        EXPECT_LT(peak, kBoxMemory);
    }
}

class HostilePages : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        serve("next.html", "next");
        play(serve("expected.html", kFirstLink), "shot expected");
    }

    // Shows the page and follows its first link. The steps end on the next page, so the peak takes in the
    // whole of the hostile one.
    static void expect_shown_within_the_box(const std::string& name, const std::string& content) {
        SCOPED_TRACE(name);
        std::filesystem::remove(kHistory);  // else the browser starts where the last run ended
        const Playthrough played = play(serve(name, content), "shot " + name + "\nkey enter\n" + kMeasure);
        std::vector<std::string> pages = pages_of(played);
        std::erase_if(
            pages, [](const std::string& page) { return page.ends_with(".css") || page.ends_with(".js"); });
        EXPECT_THAT(pages, ElementsAre(name, "next.html"));
        EXPECT_FALSE(differ_within(shot(name), shot("expected"), kFirstLine)) << "not shown from its start";
        expect_within_the_box(played, name);
    }
};

TEST_F(HostilePages, AreShownAndLeftWithinTheBoxMemory) {
    for (const HostilePage& page : kHostilePages) expect_shown_within_the_box(page.name, page.content());
}

TEST_F(HostilePages, WithLargeStyleSheetsAreShownAndLeftWithinTheBoxMemory) {
    for (const HostilePage& page : kHostileSheets) expect_shown_within_the_box(page.name, page.content());
}

TEST_F(HostilePages, WithManyLinkedStyleSheetsAreShownAndLeftWithinTheBoxMemory) {
    serve("big.css", long_rules(6'250, 400));
    serve("stars.css", repeated("* ", 5'000'000) + "{color:red}");
    expect_shown_within_the_box("links.html",
                                repeated("<link rel=stylesheet href=big.css>", 16) + kFirstLink);
    expect_shown_within_the_box("star_links.html",
                                repeated("<link rel=stylesheet href=stars.css>", 16) + kFirstLink);
}

// The bytes of a page, of its script and of its sheet are each as many as may be read, and the page's text is
// still to be read when the others come: a script must be read whole before it runs, and a sheet is read in
// place. A script that a page names by its path may be longer than one that is fetched.
TEST_F(HostilePages, BehindTheLongestScriptsAndSheetsAreShownWithinTheBoxMemory) {
    const std::string script = "/tmp/longest.js";
    put_file(script, "/*" + std::string(kLongestScriptFile - kMebibyte, '*') + "*/");
    serve("longest.css", repeated(".unused{color:red}\n", static_cast<int>(kLongestDocument / 19) - 1));
    const std::string script_tag = "<script src=file://" + script + "></script>";
    const std::string sheet_tag = "<link rel=stylesheet href=longest.css>";
    const struct {
        const char* name;
        std::string head;
        size_t text;
    } cases[] = {
        {"behind_script.html", script_tag, 14'000'000},
        {"behind_sheet.html", sheet_tag, 14'000'000},
        {"behind_both.html", script_tag + sheet_tag, kLongestDocument - 2 * kKibibyte},
    };
    for (const auto& page : cases) {
        expect_shown_within_the_box(page.name, kFirstLink + page.head + paragraphs(page.text));
    }
}

TEST_F(HostilePages, ShowLargePicturesSmallWithinTheBoxMemory) {
    expect_shown_within_the_box("posters.html", small_posters());
}

// A page that fills its layout's share, and a shorter one that holds the same first screens and fits it.
struct LongPage {
    const char* name;
    std::string (*content)(int parts);
    int parts;      // of the page
    int few_parts;  // of the shorter one
};

constexpr char kWord[] = "word ";
constexpr int kParagraphWords = 40;
constexpr size_t kParagraphBytes = sizeof "<p></p>\n" - 1 + kParagraphWords * (sizeof kWord - 1);

std::string paragraphs(int count) {
    return kFirstLink + repeated("<p>" + repeated(kWord, kParagraphWords) + "</p>\n", count);
}

// Every number has as many digits, so that the columns are as wide however many rows there are.
std::string table(int rows, int columns) {
    constexpr int kFirstNumber = 10'000;
    std::string table = "<table border=1>";
    for (int row = 0; row < rows; ++row) {
        table += "<tr>";
        for (int column = 0; column < columns; ++column) {
            table += format("<td>cell text %d", kFirstNumber + row * columns + column);
        }
    }
    return table + "</table>";
}

constexpr int kMostColumns = 99;

// The first of them are placed before the share runs out, and the others not.
const LongPage kLongPages[] = {
    {"paragraphs.html", paragraphs, 10'000, 100},
    {"table.html", [](int rows) { return kFirstLink + table(rows, 80); }, 99, 40},
    {"longest.html", paragraphs, static_cast<int>(kLongestDocument / kParagraphBytes) - 1, 100},
    {"widest_table.html", [](int rows) { return kFirstLink + table(rows, kMostColumns); }, 99, 40},
    {"tables.html", [](int tables) { return kFirstLink + repeated(table(60, 40), tables); }, 20, 1},
};

// The screens that the viewer pages through.
constexpr char kPaging[] = "shot top\nkey pagedown\nshot paged\nkey pagedown\nshot paged-twice\n";
constexpr const char* kScreens[] = {"top", "paged", "paged-twice"};

using LongPages = FreshStartTest;

TEST_F(LongPages, AreShownBelowTheirFirstLineAndAsTheViewerPagesDown) {
    serve("next.html", "next");
    for (const LongPage& page : kLongPages) {
        SCOPED_TRACE(page.name);
        const std::string expected = std::string("expected-") + page.name;
        play_anew(serve(expected, page.content(page.few_parts)),
                  replace_all(kPaging, "shot ", "shot expected-"));
        const Playthrough played =
            play_anew(serve(page.name, page.content(page.parts)), std::string(kPaging) + kMeasure);
        for (const char* screen : kScreens) {
            const host::Picture seen = shot(screen);
            EXPECT_FALSE(differ_within(seen, shot(std::string("expected-") + screen),
                                       Rect::at({0, 0}, {seen.width, seen.height})))
                << screen;
        }
        expect_within_the_box(played, page.name);
    }
}

// A photo, light at the top left and bottom right and dark elsewhere. Its noise makes the file as large as a
// real one, and averages out when it is shown small.
struct Photo {
    const char* name;
    Size size;
    bool progressive = false;
    bool colour_as_fine_as_light = false;
};

// A camera's, and two as they are saved for the web: their scans each go over the whole picture.
constexpr Photo kPhotos[] = {
    {"camera.jpg", {6000, 4000}},
    {"progressive.jpg", {4000, 3000}, true},
    {"fine-colour.jpg", {4000, 3000}, true, true},
};
constexpr int kLight = 192;
constexpr int kDark = 64;
constexpr int kNoise = 48;  // at most, either way, in each colour of each pixel
constexpr int kQuality = 92;

int shade_at(Size size, int x, int y) {
    return (x < size.width / 2) == (y < size.height / 2) ? kLight : kDark;
}

void write_photo(const std::string& path, const Photo& photo) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::minstd_rand random(1);
    std::uniform_int_distribution noise(-kNoise, kNoise);
    const JpegWriting writing = {.quality = kQuality,
                                 .progressive = photo.progressive,
                                 .light_across = photo.colour_as_fine_as_light ? 1 : 2,
                                 .light_down = photo.colour_as_fine_as_light ? 1 : 2};
    put_file(path, jpeg_of(photo.size, writing, [&](int y, std::span<JSAMPLE> samples) {
                 for (size_t at = 0; at < samples.size(); ++at) {
                     samples[at] = static_cast<JSAMPLE>(shade_at(photo.size, static_cast<int>(at / 3), y) +
                                                        noise(random));
                 }
             }));
}

// The same quarters without noise, at the size they are shown.
void write_expected(const std::string& path, Size size) {
    host::Picture picture = {.width = size.width, .height = size.height};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const auto shade = static_cast<uint8_t>(shade_at(size, x, y));
            picture.pixels.push_back(colour_of({.red = shade, .green = shade, .blue = shade}));
        }
    }
    ASSERT_TRUE(host::write_png(picture, path));
}

int largest_difference(const host::Picture& a, const host::Picture& b) {
    int largest = a.pixels.size() == b.pixels.size() ? 0 : INT_MAX;
    for (size_t at = 0; at < std::min(a.pixels.size(), b.pixels.size()); ++at) {
        const Channels one = channels_of(a.pixels[at]);
        const Channels other = channels_of(b.pixels[at]);
        largest = std::max({largest, std::abs(one.red - other.red), std::abs(one.green - other.green),
                            std::abs(one.blue - other.blue)});
    }
    return largest;
}

// A photo from a drive, as a local page of the box shows it: alone, at the television's size.
std::string photo_page(const std::string& path) {
    return "<body bgcolor=#102040><img src=file://" + path + " width=1280 height=720>";
}

using CameraPhotos = ScenarioTest;

TEST_F(CameraPhotos, OnesOnADriveAreShownAtTheTelevisionsSizeWithinTheBoxMemory) {
    write_expected("/tmp/expected.png", {1280, 720});
    play(serve("expected.html", photo_page("/tmp/expected.png")), "shot expected");
    for (const Photo& each : kPhotos) {
        SCOPED_TRACE(each.name);
        const std::string photo = std::string(paths::kDrives) + "/USB_DRIVE_1/Photo/" + each.name;
        write_photo(photo, each);
        if (!each.progressive) {
            ASSERT_GT(std::filesystem::file_size(photo), 3 * kLongestPicture / 2);
        }

        std::filesystem::remove(kHistory);
        const std::string name = std::filesystem::path(each.name).stem();
        const Playthrough played =
            play(serve(name + ".html", photo_page(photo)), "shot " + name + "\n" + std::string(kMeasure));
        const int difference = largest_difference(shot(name), shot("expected"));
        std::printf("largest difference of %s from the expected picture: %d\n", each.name, difference);
        EXPECT_LT(difference, (kLight - kDark) / 2)
            << "a quarter out of place, or missing, differs by far more";
        expect_within_the_box(
            played, format("a photo of %d x %d pixels and %llu bytes", each.size.width, each.size.height,
                           static_cast<unsigned long long>(std::filesystem::file_size(photo))));
        std::filesystem::remove(photo);
    }
}

}  // namespace
}  // namespace vexa
