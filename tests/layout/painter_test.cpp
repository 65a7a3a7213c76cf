/*
 * Lays out small pages and checks single pixels of what was painted. Most tests go the same way:
 * show puts a page on the screen, Spot pairs a place in the document with a colour, and the
 * helpers of Painting turn that place into a screen position and compare. The helpers read the
 * current page, so they are of use only after one has been shown. Marquees builds on them and
 * moves a marquee by calling scroll_marquee itself, from an offset it has set. The last test saves
 * sample pages as pictures and checks only their measures.
 */
#include "layout/painter.h"

#include <string>

#include "layout/layout_pass.h"
#include "layout/marquee_scroller.h"
#include "page/upcalls.h"
#include "support/browser_fixture.h"
#include "support/host.h"
#include "support/samples.h"

namespace vexa {
namespace {

// The bytes are alpha, red, green and blue from the top, so this is the opaque green that HTML
// calls green and not the full 0xFF00FF00.
constexpr Colour kGreen = 0xFF008000;
constexpr Colour kLight = 0xFFCCCCCC;
constexpr Colour kDark = 0xFF888888;

struct Spot {
    Point place;  // in the document
    Colour colour;
};

class Painting : public BrowserTest {
protected:
    // Its quarters are red, green, blue and black, and 60 by 40 each.
    static std::string picture(const std::string& attributes = "") {
        // The source is a full path, since the pages shown here do not lie beside the picture. The
        // attributes end up in the same tag.
        return "<img src='file://" + source_file("tests/pages/quarters.png") + "' " + attributes + ">";
    }

    // Places count from the page's origin and not from the corner of the screen, so they stay the
    // same whatever the margins and the scrolling are.
    static Colour at(Point place) { return pixel(page().to_screen(place)); }

    static void expect_spots(const std::vector<Spot>& spots) {
        for (const auto& [place, colour] : spots) {
            EXPECT_EQ(at(place), colour) << "at " << place.x << ',' << place.y;
        }
    }

    // The pixels come row by row from the top, so two atoms of equal size give equal lists exactly
    // when they look the same.
    static std::vector<Colour> pixels_of(const Atom& atom) {
        const host::Picture screen = host::copy_of(*browser().back_buffer);
        const Point corner = page().to_screen({atom.x, atom.y});
        std::vector<Colour> pixels;
        for (int y = 0; y < atom.height; ++y) {
            for (int x = 0; x < atom.width; ++x) pixels.push_back(screen.at(corner.x + x, corner.y + y));
        }
        return pixels;
    }
};

TEST_F(Painting, PaintsEachKindOfAtom) {
    // The places lie on both sides of an edge to fix it to the pixel. In the table the frame takes
    // 0, red spacing 1 and 2, and the cell 3 to 22 with its own border, so width=20 includes that
    // border. The picture with spacing starts at 5 + 2 = 7 across and 3 + 2 = 5 down, and its
    // green quarter 60 further on.
    const struct {
        std::string markup;
        std::vector<Spot> spots;
    } cases[] = {
        {"<tt><u><font color=red>. .</font></u></tt>",
         {{{15, 15}, kWhite}, {{15, 16}, kRed}, {{29, 17}, kRed}, {{30, 17}, kWhite}}},
        {"<tt><strike>. .</strike></tt>", {{{15, 8}, kWhite}, {{15, 9}, kBlack}, {{30, 10}, kBlack}}},
        {"<hr width=96 size=4 color=red>",
         {{{500, 11}, kWhite}, {{500, 12}, kRed}, {{595, 15}, kRed}, {{596, 15}, kWhite}}},
        {"<table border=1 bgcolor=red><tr><td bgcolor=blue width=20 height=20></table>",
         {{{0, 0}, kLight},
          {{1, 1}, kRed},
          {{3, 3}, kDark},
          {{4, 4}, kBlue},
          {{22, 10}, kLight},
          {{25, 10}, kDark}}},
        {"<img src=none width=10 height=10>", {{{1, 1}, kDark}, {{2, 2}, kWhite}, {{9, 9}, kDark}}},
        {picture("border=2 hspace=5 vspace=3"),
         {{{4, 3}, kWhite}, {{5, 3}, kDark}, {{7, 5}, kRed}, {{67, 5}, kGreen}, {{127, 5}, kDark}}},
        {"<a href=x>" + picture() + "</a>", {{{1, 1}, kAmber}, {{2, 2}, kRed}, {{119, 79}, kAmber}}},
        {"<style>img{visibility:hidden}</style>" + picture(), {{{2, 2}, kWhite}}},
        // Each field is 134 by 26, with a frame from 2 to 3. The first has the focus and a caret.
        {"<input><input><input disabled>",
         {{{3, 3}, kAmber},
          {{10, 4}, kWhite},
          {{12, 4}, kBlack},
          {{137, 3}, kFrameGrey},
          {{144, 4}, kBlack},
          {{271, 3}, kCharcoal}}},
    };
    for (const auto& [markup, spots] : cases) {
        SCOPED_TRACE(markup);
        show(markup);
        expect_spots(spots);
    }
}

TEST_F(Painting, FocusBarLiesUnderTheWholeLinkUntilThePageIsRepainted) {
    // A character is 10 wide here, so the bar under the two characters of the first link ends at
    // 19, across the change to bold. The second link asks for a width of 100 and gets its bar from
    // 30 to 129, well past its text.
    show("<body focuscolor=red><tt><a href=x>.<b>.</b></a>.<a href=y style='width:100'>.</a></tt>");
    expect_spots({{{0, 0}, kRed}, {{19, 0}, kRed}, {{20, 0}, kWhite}});
    press({RemoteKey::Right});
    expect_spots({{{0, 0}, kWhite}, {{30, 0}, kRed}, {{129, 0}, kRed}, {{130, 0}, kWhite}});

    const Atom* focused = page().focused;
    // Painting the page again wipes the bar but leaves the focus where it was, so drawing the bar
    // is a separate step.
    draw_frame(browser(), page());
    expect_spots({{{30, 0}, kWhite}});
    EXPECT_EQ(page().focused, focused);
}

TEST_F(Painting, PasswordShowsOnlyTheCharacterBeingTyped) {
    // Two equal fields are shown, of which the first has the focus, so each call gives a focused
    // and an unfocused look of the same password.
    const auto looks = [](const std::string& password, int key_timer) {
        show("<input type=password value=" + password + "><input type=password value=" + password + ">");
        context().key_timer.phase = key_timer;
        std::vector<std::vector<Colour>> fields;
        for (Atom* atom : page().layout.controls) {
            // The cursor stands behind the second character, which makes that the one being typed.
            // The field is then painted again, because show has already drawn it without this
            // state.
            std::get<TextField>(atom->control().state).cursor = 2;
            data2screen(*atom, page(), context());
            fields.push_back(pixels_of(*atom));
        }
        return fields;
    };
    EXPECT_TRUE(looks("ab", KeyTimer::kIdle) == looks("xy", KeyTimer::kIdle));
    const auto typing = looks("ab", KeyTimer::kWaiting);
    // The first character differs and the looks do not, so it stays covered even while a key is
    // pending.
    EXPECT_TRUE(typing == looks("xb", KeyTimer::kWaiting));
    const auto other = looks("ay", KeyTimer::kWaiting);
    // A different second character shows in the field with the focus, and the other field keeps it
    // covered.
    EXPECT_TRUE(typing[0] != other[0]);
    EXPECT_TRUE(typing[1] == other[1]);
}

TEST_F(Painting, ListShowsItsCurrentRowAndItsPlace) {
    // 72 high from y 0: the track runs from 20 to 52, and the thumb covers the first half of it.
    show(
        "<select size=4><option>a<option selected disabled>b<option>c<option>d<option>e<option>f<option>g"
        "<option>h</select>");
    // The scroll bar takes the last 20 pixels of the width. Its track is 32 high and 4 of 8 rows
    // fit, so the thumb covers 32 * 4 / 8 = 16, from 20 to 36: 35 is still on it and 37 is not.
    // The option marked selected is disabled, so the first row is the current one.
    const int bar = page().layout.controls[0]->width - 20;
    expect_spots({{{4, 4}, kCharcoal},
                  {{4, 20}, kBlack},
                  {{bar + 1, 5}, kCharcoal},
                  {{bar + 1, 53}, kFrameGrey},
                  {{bar + 7, 61}, kWhite},
                  {{bar + 5, 21}, kFrameGrey},
                  {{bar + 5, 35}, kFrameGrey},
                  {{bar + 5, 37}, kCharcoal}});
}

class Marquees : public Painting {
protected:
    static Marquee& marquee() { return page().layout.marquees.at(0)->marquee(); }

    // The run loop has had some passes already, so the marquee is put where the test wants it.
    static std::vector<int> offsets_from(int offset, int passes) {
        // This refers to the live offset along the direction of travel, so each entry is what
        // scroll_marquee left behind.
        int& moving = marquee().vertical() ? marquee().offset.y : marquee().offset.x;
        moving = offset;
        // A pause left from earlier would hold up the marquee, and the first pass recorded is
        // meant to move it.
        marquee().pause = 0;
        std::vector<int> offsets;
        while (passes-- > 0) {
            scroll_marquee(context(), page());
            offsets.push_back(moving);
        }
        return offsets;
    }
};

TEST_F(Marquees, StartsAndTurnsByDirectionAndBehaviour) {
    // The content is 120 by 80, and an HD screen doubles the step.
    const struct {
        std::string attributes;
        Point start;
        int step;
        int from;
        std::vector<int> offsets;
    } cases[] = {
        {"width=200 height=100", {200, 10}, 10, -100, {-110, 200, 190}},
        {"width=200 direction=right", {-120, 0}, 10, 180, {190, -120, -110}},
        {"width=200 direction=up", {40, 120}, 10, -60, {-70, 120, 110}},
        {"width=100 height=20 direction=down", {0, -80}, 5, 10, {15, -80, -75}},
        {"width=200 behavior=alternate", {80, 0}, 10, 15, {5, 0, 10}},
        {"width=100 behavior=alternate direction=right", {-20, 0}, 10, -15, {-5, 0, -10, -20, -10}},
        {"width=200 loop=1", {200, 0}, 10, -110, {200, 200}},
        {"width=120", {0, 0}, 0, 0, {0}},
        {"width=200 behavior=focus", {0, 0}, 0, 0, {0}},
        {"width=100 behavior=focus", {0, 0}, 10, -100, {-110, 25, 15, 5, 5}},
    };
    for (const auto& [attributes, start, step, from, offsets] : cases) {
        SCOPED_TRACE(attributes);
        // The page is parsed and laid out without show, which would let the run loop move the
        // marquee before its starting offset could be checked.
        parse("<a href=x><marquee scrollamount=5 " + attributes +
              "><img src=none width=120 height=80></marquee></a>");
        renderpage(browser(), page());
        EXPECT_EQ(marquee().offset, start);
        EXPECT_EQ(marquee().step, step);
        EXPECT_EQ(offsets_from(from, static_cast<int>(offsets.size())), offsets);
    }
}

TEST_F(Marquees, ContentIsClippedAndLeavesNoTrail) {
    show("<marquee width=100 scrollamount=5>" + picture() + "</marquee>");
    // One step of 10 brings the picture to 30. Its green half starts at 30 + 60 = 90 and is cut
    // off at 100, the edge of the box.
    offsets_from(40, 1);
    expect_spots({{{29, 0}, kWhite}, {{30, 0}, kRed}, {{99, 0}, kGreen}, {{100, 0}, kWhite}});
    // At -70 the picture ends at 120 - 70 = 50. White from there on shows that the earlier
    // position was wiped.
    offsets_from(-60, 1);
    expect_spots({{{-1, 0}, kWhite}, {{0, 0}, kGreen}, {{49, 0}, kGreen}, {{50, 0}, kWhite}});

    // Partly above the top of the screen.
    page().scroll.y = page().origin.y + 20;
    // The whole page is drawn at its new scroll position first, since a marquee repaints only its
    // own box.
    draw_frame(browser(), page());
    offsets_from(-90, 1);
    expect_spots({{{19, 30}, kGreen}, {{20, 30}, kWhite}});
}

TEST_F(Marquees, KeepsThePageBelowItEvenWhereATableCoversBoth) {
    // The blue page comes first so that a background kept from it would show. The marquee's box
    // must be white: neither that blue nor the red of the table lying over it.
    show("<body bgcolor=blue>");
    show(
        "<style>table{position:absolute;left:1px;top:1px}</style><marquee width=100>.</marquee>"
        "<table bgcolor=red width=200><tr><td height=40></table>");
    offsets_from(20, 1);
    expect_spots({{{80, 10}, kWhite}, {{150, 10}, kRed}});
}

TEST_F(Marquees, FocusMarqueeMovesOnlyWithTheFocus) {
    show("<body focuscolor=white><a href=x><marquee behavior=focus width=100 scrollamount=5>" + picture() +
         "</marquee></a><a href=y>y</a>");
    // 40 pixels are left of one round, so 35 of the next have come in.
    offsets_from(-70, 1);
    // The step takes the offset to -80, which leaves 120 - 80 = 40 pixels. The next round follows
    // after a gap of 25 and so begins at 65.
    expect_spots({{{39, 0}, kGreen}, {{40, 0}, kWhite}, {{64, 0}, kWhite}, {{65, 0}, kRed}});

    // Once the focus has gone the marquee reports no movement, returns to its start and has its
    // pause set again.
    press({RemoteKey::Right});
    EXPECT_FALSE(scroll_marquee(context(), page()));
    EXPECT_EQ(marquee().offset.x, 0);
    EXPECT_EQ(marquee().pause, 20);
}

TEST_F(Painting, LeavesOutTheRestOfAHeapOfFilledBoxes) {
    // The boxes are never closed, so 300 lie inside one another with the blue one innermost, to be
    // painted last.
    const auto heap_under_blue = [](const std::string& style) {
        std::string markup = "<style>div {width: 1000px; height: 600px; " + style + "}</style>";
        for (int boxes = 0; boxes < 300; ++boxes) markup += "<div>";
        show(markup + "<style>#last {background: blue}</style><div id=last>");
        return at({500, 500});
    };
    // Filling them all would cost 180 million pixels, so the painter gives up before the blue box.
    // The same number of boxes with only a border does not reach the limit, which shows that the
    // filling counts and not the number.
    EXPECT_EQ(heap_under_blue("background: red"), kRed);
    EXPECT_EQ(heap_under_blue("border-width: 1px"), kBlue);
}

// The pictures are for people to look at.
TEST_F(Painting, SamplePagesFitTheScreen) {
    for (const std::string name :
         {"text", "lists", "tables", "controls", "pictures", "marquees", "styles", "encoding-utf-8",
          "encoding-windows-1251", "encoding-gb2312", "encoding-big5", "encoding-shift-jis"}) {
        open("file://" + source_file("tests/pages/" + name + ".html"));
        // The passes bring moving text into view before the picture is saved.
        for (int pass = 0; pass < 40; ++pass) scroll_marquee(context(), page());
        save_png(*browser().back_buffer, "page-" + name);
        EXPECT_GT(atoms().size(), 3u) << name;
        // A document wider than the view would mean that something on the page could not be broken
        // or shrunk to fit.
        EXPECT_EQ(page().document_size.width, page().view.width) << name;
        EXPECT_LE(page().document_size.height, page().view.height) << name;
    }
}

}  // namespace
}  // namespace vexa
