// Positions worked out by hand. The page is 1096 pixels wide, a line of text 19 high, and a teletype
// character 10 wide. A picture that is missing keeps the size it was given.
#include <string>

#include "base/text.h"
#include "layout/column_widths.h"
#include "layout/word_breaks.h"
#include "support/browser_fixture.h"

namespace vexa {
namespace {

// One page and the string it must come to. The markup is a std::string because cases glue it
// together from calls of box(), while the expected text is a literal and can stay a view.
struct Case {
    std::string markup;
    std::string_view expected;
};

// Goes before the markup of the cases, so they can name these classes. Borders add to a given
// width: w300 with b2 comes out 300 + 2 * 2 = 304 wide. The class at fixes both coordinates, atx
// only the left one, which leaves the top to the flow.
constexpr std::string_view kStyles =
    "<style>.w100{width:100px} .w300{width:300px} .b2{border-width:2px} .h10{height:10px} .up5{top:5px}"
    ".at{position:absolute;left:100px;top:50px} .atx{position:absolute;left:100px}</style>";

// A picture, with an id if the test is to see where it goes.
std::string box(int width, int height, const std::string& attributes = "") {
    // The attributes go into the tag as they are, so a value with a space in it needs its own
    // quotes.
    return format("<img src=none width=%d height=%d %s>", width, height, attributes.c_str());
}

// Turns the placed atoms of a page into one line of text, so that a whole layout is compared at
// once and a failure shows both layouts side by side.
class Placement : public BrowserTest {
protected:
    // Shows each page in turn and writes "id=x,y,WxH" for the atoms that have an id. They come in
    // the order of atoms(), which is part of what is checked: a table head written after its body
    // must come first. The last page stays shown when this returns, so a test can look at it
    // further.
    static void expect_boxes(std::initializer_list<Case> cases) {
        for (const auto& [markup, expected] : cases) {
            show(std::string(kStyles) + markup);
            std::string found;
            for (const Atom* atom : atoms()) {
                // Leaves out text and helper pictures, which take up room but are not looked at.
                if (atom->id.empty()) continue;
                found += format("%s%s=%d,%d,%dx%d", found.empty() ? "" : " ", std::string(atom->id).c_str(),
                                atom->x, atom->y, atom->width, atom->height);
            }
            EXPECT_EQ(found, expected) << markup;
        }
    }

    // Gives "[text]x,y" for each text atom, with nothing between them. The brackets make a space
    // at the end of a piece visible, which tells whether a break dropped it or kept it.
    static std::string placed_text() {
        std::string found;
        for (const Atom* atom : atoms()) {
            if (atom->is_text()) {
                found += format("[%s]%d,%d", std::string(atom->text().text).c_str(), atom->x, atom->y);
            }
        }
        return found;
    }
};

TEST_F(Placement, AtomsStandOnTheFootOfTheirLine) {
    expect_boxes({
        {box(30, 20, "id=a") + box(40, 10, "id=b class=up5"), "a=0,0,30x20 b=30,5,40x10"},
        {box(1000, 20) + box(96, 10, "id=a") + box(1, 10, "id=b"), "a=1000,10,96x10 b=0,20,1x10"},
        {box(30, 20, "id=a align=center") + box(40, 20, "id=b align=right"), "a=1026,0,30x20 b=1056,0,40x20"},
        {"<center>" + box(95, 20, "id=a") + "</center><hr id=b>", "a=500,0,95x20 b=55,20,986x26"},
        {"<ul><li>" + box(30, 20, "id=a") + "</ul>", "a=24,25,30x20"},
        {"<h1>large</h1><input type=submit><br id=a>", "a=84,38,0x19"},
    });
}

// The margins are read before a page is shown. An empty body comes to just these, with no line of
// its own, and two lines add 2 * 19 = 38.
TEST_F(Placement, DocumentIsAsHighAsItsLinesAndMargins) {
    const int margins = page().margins.bottom - page().margins.top + 2 * page().origin.y;
    show("<body></body>");
    EXPECT_EQ(page().document_size.height, margins);
    show("one<br>two");
    EXPECT_EQ(page().document_size.height, margins + 38);
}

// Ten characters fill a line. "aaaa bbbbb" is exactly ten and stays together. A line can end after
// a hyphen and before an opening bracket, so "ddd(eee)" parts in front of "(eee)". Where the break
// falls between two atoms, the space at the end of the first stays in its text and may hang over
// the edge: "aaaa bbbbb " is eleven characters. In the split word, "bb", "cc" and "ddd" make
// seven, too many after the five of "aaaa ", so all three move down together.
TEST_F(Placement, TextBreaksAfterTheLastRunThatFits) {
    const Case cases[] = {
        {"aaaa bbbbb cc dd", "[aaaa bbbbb]0,0[cc dd]0,19"},
        {"aaaa bbb-cccc ddd(eee)", "[aaaa bbb-]0,0[cccc ddd]0,19[(eee)]0,38"},
        {"aaaa bbbbb <b>cc</b>", "[aaaa bbbbb ]0,0[cc]0,19"},
        {"<b>aaaaaaaa </b>bbb", "[aaaaaaaa ]0,0[bbb]0,19"},
        // A word that goes on in the next atom stays whole.
        {"aaaa bb<b>cc</b>ddd e", "[aaaa ]0,0[bb]0,19[cc]20,19[ddd e]40,19"},
        {"<b>aaaaa </b>bbb<b>ccc</b>", "[aaaaa ]0,0[bbb]0,19[ccc]30,19"},
        // A space that would begin a line is not shown there.
        {"<b>aaaa f(x)</b> bbbbbb", "[aaaa f(x)]0,0[bbbbbb]0,19"},
        {"<b>aaaaaaaa</b> bbb", "[aaaaaaaa]0,0[bbb]0,19"},
    };
    for (const auto& [markup, expected] : cases) {
        // The 100 pixels of w100 over the 10 of a teletype character give the ten characters a
        // line that the cases count on.
        show(std::string(kStyles) + "<div class=w100><tt>" + markup + "</tt></div>");
        EXPECT_EQ(placed_text(), expected) << markup;
    }
}

// The word is 1080 wide and "aa" brings it to 1100, past the 1096. It is not cut, and the next
// word goes to the line below. In the second page the overflow comes from another atom: "bb" goes
// on from the word, so it stays beside it at 1080 although it ends at 1100, and the first break is
// the space before "cc".
TEST_F(Placement, WordsWiderThanTheLineOverflowIt) {
    // Pages, blocks and cells grow to hold their longest word. Only a marquee leaves it too little room.
    const std::string word(108, 'a');
    show("<marquee direction=up><tt>x<br>" + word + "aa bb</tt></marquee>");
    EXPECT_EQ(placed_text(), "[x]0,0[" + word + "aa]0,19[bb]0,38");
    show("<marquee direction=up><tt>x<br>" + word + "<b>bb cc</b></tt></marquee>");
    EXPECT_EQ(placed_text(), "[x]0,0[" + word + "]0,19[bb]1080,19[cc]0,38");
}

// Checks that lines are filled greedily, by measuring each one again instead of listing the
// breaks.
TEST_F(Placement, LongTextsFillTheirLinesHoweverUnevenTheirWords) {
    std::string text;
    for (int word = 0; word < 600; ++word) {
        // Words are 1 to 7 letters long, and the letter changes between W and i after each 100
        // words. A guess at the break from the average width of a character would thus be far off
        // in one stretch or the other.
        text += std::string(1 + word % 7, word / 100 % 2 ? 'i' : 'W') + ' ';
    }
    show(text + "end");

    // The size is taken from the first atom, so the text is measured again in the font that it was
    // laid out with.
    const FontInfo font = text_font(atoms().front()->text().font_size, {}, page().encoding);
    const std::vector<Atom*> lines = atoms(AtomKind::TextPiece);
    // Stops here if there are too few lines, as the loop below would then prove little or nothing.
    ASSERT_GT(lines.size(), 10u);
    // Leaves out the last line, which has no next word that could have fitted.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string line(lines[i]->text().text);
        const std::string next_word(before(lines[i + 1]->text().text, " "));
        EXPECT_EQ(lines[i]->width, text_width_ex(font, line)) << line;
        EXPECT_LE(lines[i]->width, 1096) << line;
        // The line was full: with a space and the first word of the next line it would be wider
        // than the page.
        EXPECT_GT(text_width_ex(font, line + ' ' + next_word), 1096) << line;
    }
    EXPECT_EQ(lines.back()->width, text_width_ex(font, lines.back()->text().text));
}

// The second bytes are chosen to look like ASCII brackets: 0x5B is "[", 0x5D is "]" and 0x7B is
// "{". Taken byte by byte they would open or close a word in the middle of a character. In the
// last text the character fills bytes 1 and 2, so the break is at 3, before the "z".
TEST(WordBreaks, TwoByteCharactersStayWhole) {
    EXPECT_EQ(first_run("\xC7\xEB\xD1\xA1", Encoding::Gb2312), "\xC7\xEB");
    EXPECT_EQ(first_run("\xA5\x5B\xA5\x5D", Encoding::Big5), "\xA5\x5B");
    EXPECT_EQ(first_run("\xE4\xB8\xAD\xE6\x96\x87", Encoding::Utf8), "\xE4\xB8\xAD");
    EXPECT_FALSE(closes_word("\xA5\x5D", Encoding::Big5));
    EXPECT_EQ(last_break("a\x83\x7Bz", Encoding::ShiftJis), 3u);
}

// Offsets are in bytes. The first run leaves out the space after it, but the last break lies
// behind that space: eight Cyrillic letters of two bytes and a space give 17. The end of a text
// counts as a break after an ideograph, kana or Hangul, so two ideographs of three bytes give 6,
// but not after a letter, so a single word has no break. Some literals are split because a hex
// escape would take in a following "e" as another digit.
TEST(WordBreaks, LettersOfEveryAlphabetMakeWordsAndIdeographsStandAlone) {
    const struct {
        Encoding encoding;
        std::string_view text;
        std::string_view first_run;
        std::optional<size_t> last_break;
    } cases[] = {
        {Encoding::Utf8, "Выберите файл", "Выберите", 17},
        {Encoding::Utf8, "Grüße", "Grüße", std::nullopt},
        {Encoding::Windows1252,
         "Gr\xFC\xDF"
         "e M\xFC"
         "ller",
         "Gr\xFC\xDF"
         "e",
         6},
        {Encoding::Windows1251, "\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5", "\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5",
         std::nullopt},
        {Encoding::Utf8, "中文", "中", 6},
        {Encoding::Utf8, "かなカナ", "か", 12},
        {Encoding::Utf8, "한국어", "한", 9},
        {Encoding::Utf8, "ab中", "ab", 5},
        {Encoding::ShiftJis, "\xB6\xC5", "\xB6", 2},  // half-width kana
        {Encoding::Utf8, "นกิ", "น", 3},               // a vowel mark stays with its letter
        {default_encoding(Language::Thai), "\xB9\xA1\xD4", "\xB9", 1},
        // Thai breaks between syllables: a vowel, tone mark or sign that follows its consonant stays with it,
        // and a vowel that leads stays with the consonant after it.
        {Encoding::Utf8, "กาเกา", "กา", 6},
        {Encoding::Utf8, "กำกา", "กำ", 6},
        {Encoding::Utf8, "น้ำ", "น้ำ", std::nullopt},
        {Encoding::Utf8, "ไก่ๆ", "ไก่ๆ", std::nullopt},
        {Encoding::Utf8, "กะเ", "กะ", 6},
        {default_encoding(Language::Thai), "\xA1\xD2\xE0\xA1\xD2", "\xA1\xD2", 2},
        {default_encoding(Language::Thai), "\xA1\xE0", "\xA1", 1},
    };
    for (const auto& [encoding, text, run, break_at] : cases) {
        EXPECT_EQ(first_run(text, encoding), run) << text;
        EXPECT_EQ(last_break(text, encoding), break_at) << text;
    }
}

// Here the two sides of the break are in different texts, as when markup changes in the middle of
// a word. A vowel that follows holds on to the consonant before it and a leading one to the
// consonant after it. With nothing after it, a text may end its line.
TEST(WordBreaks, ThaiSyllablesStayWholeAcrossTexts) {
    const struct {
        std::string_view before;
        std::string_view after;
        bool breaks;
    } cases[] = {
        {"ก", "ข", true}, {"ก", "า", false}, {"กเ", "ก", false}, {"กา", "ไก่", true}, {"ก", "", true},
    };
    for (const auto& [before, after, breaks] : cases) {
        EXPECT_EQ(breaks_between(before, after, Encoding::Utf8), breaks) << before << '|' << after;
        // A text that the next one goes on from does not end its line.
        if (!breaks) {
            // Rules out only a break at the very end. One further in, between two syllables of the
            // first text, is still allowed.
            EXPECT_NE(last_break(before, Encoding::Utf8, after), before.size()) << before << '|' << after;
        }
    }
}

// Borders add up from the inside: a picture 20 high makes the inner block 24 and the outer one 28.
// An empty block joins the line that is open: it stands at 30, on the foot at 20 - 10 = 10, and is
// still 1096 wide, so what follows goes to the next line. After a centred picture it begins a line
// of its own. A table is not squeezed into its block: thirteen characters and 6 of frame make 136
// in a block of 100.
TEST_F(Placement, BlocksWrapTheirContent) {
    expect_boxes({
        {"<div id=a class='b2 h10'></div>" + box(5, 5, "id=b"), "a=0,0,1096x14 b=0,14,5x5"},
        {"<div id=a class='w300 b2'><div id=b class=b2>" + box(30, 20, "id=c") + "</div></div>" +
             box(5, 5, "id=d"),
         "a=0,0,304x28 b=2,2,300x24 c=4,4,30x20 d=0,28,5x5"},
        {box(30, 20, "id=a") + "<div id=b>" + box(5, 5) + "</div>", "a=0,0,30x20 b=0,20,1096x5"},
        {box(30, 20) + "<div id=a class=h10></div>" + box(5, 5, "id=b"), "a=30,10,1096x10 b=0,20,5x5"},
        {"<center>" + box(30, 20, "id=a") + "<div id=b class=h10></div>", "a=533,0,30x20 b=0,20,1096x10"},
        {"<div class=w100><table id=a><tr><td><tt>aaaaaa bbbbbb</tt></table></div>", "a=0,0,136x25"},
        {"<div id=a class=w100><tt>aaaaaa bbbbbb cccccc</tt></div>" + box(5, 5, "id=b"),
         "a=0,0,100x57 b=0,57,5x5"},
    });
}

// A picture with both coordinates leaves the next one at 0,0. With only a left one, it takes its
// top from the line it was met in, and what follows begins the next line, at 20. Neither adds to
// the size of its container: the table around the second picture is 26 high, the 20 of the first
// and 6 of frame. A positioned table takes its content along, to 103,53.
TEST_F(Placement, PositionedAtomsLeaveThePenAlone) {
    expect_boxes({
        {box(30, 20, "id=a class=at") + box(5, 5, "id=b"), "a=100,50,30x20 b=0,0,5x5"},
        {box(30, 20, "id=a") + box(9, 9, "id=b class=atx") + box(5, 5, "id=c"),
         "a=0,0,30x20 b=100,0,9x9 c=0,20,5x5"},
        // They can end a cell, a table and a block.
        {"<div id=a><table><tr><td>" + box(30, 20) + box(9, 9, "id=b class=atx") + "</table></div>" +
             box(5, 5, "id=c"),
         "a=0,0,1096x26 b=100,3,9x9 c=0,26,5x5"},
        {"<table id=a class=at><tr><td>" + box(30, 20, "id=b") + "</table>" + box(5, 5, "id=c"),
         "a=100,50,36x26 b=103,53,30x20 c=0,0,5x5"},
    });
}

// In the first table each cell has a frame of 2 on each side, and cells are 2 apart. The spanning
// cell covers that gap as well: 34 + 2 + 44 = 80. Content is centred in the height of its row, so
// e is at 3 + (24 - 10) / 2 = 10. A rowspan of 45 over two rows of 10 leaves 25 to share, 12 and
// 13, which gives 22 and 23. A row without cells still counts for a rowspan, so the cell in the
// third row is back in column 0.
TEST_F(Placement, CellsGoIntoTheirRowsAndColumns) {
    // Without spacing and padding, a cell is as large as its content and the sums stay short.
    const std::string bare = "<table cellspacing=0 cellpadding=0>";
    expect_boxes({
        {"<table id=a border=1><tr><td id=b>" + box(30, 20, "id=c") + "<td id=d>" + box(40, 10, "id=e") +
             "<tr><td id=f colspan=2>" + box(5, 5) + "</table>" + box(5, 5, "id=g"),
         "a=0,0,86x41 b=3,3,34x24 c=5,5,30x20 d=39,3,44x24 e=41,10,40x10 f=3,29,80x9 g=0,41,5x5"},
        {bare + "<tr><td rowspan=2 id=a>" + box(10, 45) + "<td id=b>" + box(10, 10) +
             "<tr><td id=c valign=bottom>" + box(10, 10, "id=d") + "</table>",
         "a=0,0,10x45 b=10,0,10x22 c=10,22,10x23 d=10,35,10x10"},
        {bare + "<tr><td rowspan=2>" + box(10, 40) + "<tr></tr><tr><td id=a>" + box(10, 10) + "</table>",
         "a=0,40,10x10"},
        {bare + "<tbody><tr><td id=a>" + box(10, 10) + "</tbody><thead><tr><td id=b>" + box(10, 30) +
             "</thead></table>",
         "b=0,0,10x30 a=0,30,10x10"},
        {"<table id=a align=center><tr><td>" + box(90, 10) + "</table><table id=b align=right><tr><td>" +
             box(90, 10) + "</table>",
         "a=500,0,96x16 b=997,16,96x16"},
    });
}

// The inner table is centred in what the outer cell has left: 206 - 6 = 200, so it begins at 3 +
// (200 - 100) / 2 = 53. Content of a marquee counts from the marquee's own corner, not from the
// page, so the table in it is at 0,0. An area counts from its picture: 10,5 in a picture at 3,3
// becomes 13,8.
TEST_F(Placement, ContainersNestAndMayEndTogether) {
    expect_boxes({
        {"<table id=a width=206><tr><td><table id=b align=center><tr><td><div id=c class=b2>" +
             box(90, 10, "id=d") + "</div></table></table>" + box(5, 5, "id=e"),
         "a=0,0,206x26 b=53,3,100x20 c=56,6,94x14 d=58,8,90x10 e=0,26,5x5"},
        {"<div id=a class='w300 b2'><table id=b align=center><tr><td>" + box(94, 10) + "</table>" +
             box(5, 5, "id=c") + "</div>",
         "a=0,0,304x25 b=101,2,100x16 c=2,18,5x5"},
        {"<div id=a class='w300 b2'><table id=b align=right><tr><td>" + box(94, 10) + "</table></div>" +
             box(5, 5, "id=c"),
         "a=0,0,304x20 b=197,2,100x16 c=0,18,5x5"},
        {"<table><tr><td>" + box(30, 30) + "<td><marquee id=a width=50><table id=b><tr><td>" +
             box(10, 10, "id=c") + "</table></marquee></table>",
         "a=37,10,50x16 b=0,0,16x16 c=3,3,10x10"},
        {"<table><tr><td>" + box(60, 40, "usemap=#m") +
             "</table><map name=m><area id=a href=x coords=10,5,30,15></map>",
         "a=13,8,20x10"},
    });
}

// Without a width, a marquee on the page takes the whole line, but one inside another marquee
// takes the 30 of its content. One that moves up has a height of 120 here although its text is one
// line, and its neighbour stands on the same foot, at 120 - 5 = 115.
TEST_F(Placement, MarqueesTakeTheirSizeFromTheLineAndTheirContent) {
    expect_boxes({
        {box(5, 5) + "<marquee id=a>" + box(30, 20) + "</marquee>", "a=0,5,1096x20"},
        {"<marquee id=a width=50 direction=up>x</marquee>" + box(5, 5, "id=b"), "a=0,0,50x120 b=50,115,5x5"},
        {"<marquee id=a width=50><marquee id=b>" + box(30, 20) + "</marquee></marquee>",
         "a=0,0,50x20 b=0,0,30x20"},
    });
    // Looks at the last page of the cases, which has two marquees. The page lists one of them, so
    // the nested one is not counted here.
    EXPECT_EQ(page().layout.marquees.size(), 1u);
}

// Checks limits instead of exact places. The pages combine deep nesting, huge sizes and long runs
// of atoms, and the test must also get to the end of them.
TEST_F(Placement, HostilePagesArePlacedWithinBounds) {
    const auto times = [](int count, std::string_view piece) {
        std::string text;
        while (count-- > 0) text += piece;
        return text;
    };
    for (const std::string& markup : {
             times(3000, "<table cellpadding=999999 cellspacing=255><tr><td width=999999 height=999999>x"),
             "<style>div{border-width:999999px}</style>" + times(3000, "<div>a b"),
             times(1200, "<marquee height=999999 width=999999>x"),
             times(300, "<marquee direction=up><img src=none width=4000 height=4000></marquee>"),
             times(3000, box(999999, 999999, "hspace=999999 vspace=999999 align=right")),
             times(30000, "a<b>b</b>") + times(30000, " word"),
         }) {
        show(markup);
        int64_t pixels = 0;
        for (const Atom* atom : atoms()) {
            // Takes the absolute value, since a coordinate could leave the range on the negative
            // side as well. The assertion ends the test at the first bad atom, which avoids
            // thousands of equal messages, and the markup is cut to 80 bytes for the same reason.
            ASSERT_LE(std::max(std::abs(atom->x), std::abs(atom->y)), kMaxCoordinate) << markup.substr(0, 80);
            if (atom->kind != AtomKind::Marquee) continue;
            const Size size = atom->marquee().content.size();
            // Multiplies in 64 bits, because width times height may not fit an int. The limit is
            // for all marquees of a page together, so the sum is compared after the loop.
            pixels += int64_t{size.width} * size.height;
        }
        EXPECT_LE(pixels, kMaxSurfacePixels);
    }
}

// Each case gives the columns before sharing and the widths they must end with. The helpers set
// the first two members to the minimum.
TEST(ColumnWidths, AreSharedByKind) {
    const auto automatic = [](int minimum, int maximum) { return TableColumn{minimum, minimum, maximum}; };
    const auto percent = [](int minimum, int maximum, int share) {
        return TableColumn{minimum, minimum, maximum, share};
    };
    // The wanted width serves as the maximum too. It does not beat the minimum: a column that
    // wants 50 but needs 80 gets 80.
    const auto pixels = [](int minimum, int wanted) {
        return TableColumn{minimum, minimum, wanted, 0, Length::pixels(wanted)};
    };
    // The share is kept in the wanted length, and the percentage stays 0.
    const auto relative = [](int minimum, int maximum, int share) {
        return TableColumn{minimum, minimum, maximum, 0, {Length::Unit::Relative, share}};
    };
    // Minima hold even if the table gets wider than asked: 50 and 100 stay in a table of 100.
    // Columns that fit get their maxima, unless a given width is larger, as in the third case,
    // where 1000 is split like the minima, 1 to 2. Rounding is made up in the last column: 33, 33,
    // 34. A column of 50 percent with a maximum of 100 makes the whole table 200 wide, hence 101
    // and 99.
    const struct {
        bool width_given;
        int available;
        std::vector<TableColumn> columns;
        std::vector<int> expected;
    } cases[] = {
        {true, 100, {automatic(50, 200), percent(100, 300, 90)}, {50, 100}},
        {false, 1000, {automatic(50, 200), automatic(100, 300)}, {200, 300}},
        {true, 1000, {automatic(50, 200), automatic(100, 300)}, {333, 667}},
        {false, 300, {automatic(50, 200), automatic(100, 300)}, {100, 200}},
        {true, 100, {automatic(0, 0), automatic(0, 0), automatic(0, 0)}, {33, 33, 34}},
        {true, 1000, {percent(10, 10, 25), pixels(10, 200), automatic(10, 10)}, {251, 200, 549}},
        // 701 and 301 are 12 too many. The second is tighter and gives 301 * 12 / 1002.
        {true, 1000, {percent(10, 10, 70), percent(10, 10, 70), percent(10, 10, 5)}, {692, 298, 10}},
        {false, 1000, {percent(10, 100, 50), automatic(20, 30)}, {101, 99}},
        {false, 1000, {pixels(80, 50), pixels(10, 200)}, {80, 200}},
        {true, 400, {pixels(10, 110), pixels(10, 310)}, {105, 295}},
        {true, 400, {pixels(30, 30), pixels(70, 70)}, {120, 280}},
        {false, 1000, {relative(10, 100, 1), relative(10, 100, 3), automatic(10, 50)}, {100, 300, 50}},
        {true, 210, {relative(10, 100, 0), relative(10, 100, 3)}, {55, 155}},
    };
    for (const auto& [width_given, available, columns, expected] : cases) {
        // Without a given width the length stays unset, and the available width is just an upper
        // limit.
        TableLayout layout{.width = width_given ? Length::pixels(available) : Length{}, .columns = columns};
        settle_column_widths(layout, 0, available);
        std::vector<int> widths;
        for (const TableColumn& column : layout.columns) widths.push_back(column.width);
        EXPECT_EQ(widths, expected);
    }
}

}  // namespace
}  // namespace vexa
