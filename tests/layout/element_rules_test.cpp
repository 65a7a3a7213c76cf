// The atoms that each element and its attributes make.
#include "host/services/picture.h"
#include "layout/pass_fixture.h"
#include "page/node.h"

namespace vexa {
namespace {

using ElementRules = PassTest;

// The text x takes its font from the elements open around it, and a nearer one can undo an outer
// one: h2 drops the italic of the i outside it, and a table cell goes back to 16 and plain weight
// inside h1. Of a repeated attribute the last counts, so size=5 size=big ends at 16.
TEST_F(ElementRules, FontSizesAndStyles) {
    constexpr struct {
        const char* markup;
        int size;
        FontStyle style;
    } kCases[] = {
        {"<em><cite><u>x", 16, {.bold = true, .italic = true, .underline = true}},
        {"<i><h2>x", 24, {.bold = true}},
        {"<big><big><small>x", 18, {}},
        {"<font size=+9>x", 38, {}},
        {"<font size=0>x", 12, {}},
        {"<font size=-1>x", 14, {}},
        {"<font size=5 size=big>x", 16, {}},
        {"<h1><table><td>x", 16, {}},
        {"<table><th>x", 16, {.bold = true}},
    };
    for (const auto& [markup, size, style] : kCases) {
        show(markup);
        EXPECT_EQ(text("x").text().font_size, size) << markup;
        EXPECT_EQ(text("x").text().style, style) << markup;
        // The height follows from the font size in whole numbers: 16 gives (2096 + 117) / 114 =
        // 19, and 24 gives (3144 + 117) / 114 = 28.
        EXPECT_EQ(text("x").height, (size * 131 + 117) / 114) << markup;
    }
}

TEST_F(ElementRules, SubscriptsAndSuperscriptsLeaveTheFootOfTheLine) {
    show("a<sup>up</sup>b<sub>down</sub>");
    constexpr int kSmallLine = 11;  // at size 9
    // Half of the small line is 11 / 2 = 5 in both expectations, since -11 / 2 rounds towards zero
    // to -5. The raised text has the larger top.
    EXPECT_EQ(text("up").top, kLineHeight - kSmallLine / 2);
    EXPECT_EQ(text("down").top, -kSmallLine / 2);
}

TEST_F(ElementRules, AWordGoesOnAcrossElements) {
    show("foo<b>bar</b><i>(x</i><br> next");
    EXPECT_EQ(shown_text(), "foo|bar|(x|next");
    // The bold bar is a piece of its own but must stay on the line of foo. A line may break before
    // an opening bracket, so the next piece is free although no space goes before it.
    EXPECT_TRUE(text("bar").flags.joins_previous);
    EXPECT_FALSE(text("(x").flags.joins_previous);
}

// A word that may break after its last character is still a word: the space after it shows.
TEST_F(ElementRules, ASpaceAfterAnElementIsDroppedOnlyWhereALineStartsOrASpaceWentBefore) {
    // The bars stand between pieces of text. Where a space ends one piece and another begins the
    // next, only the first is kept: a keeps its space and b starts without one. After a picture
    // the space is kept too, since the picture is already on the line.
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"<code>f(x)</code> then", "f(x)| then"},
        {"<b>why?</b> because", "why?| because"},
        {"<span>50%</span>\nnext", "50%| next"},
        {"<b>(x)</b>&nbsp;then", "(x)| then"},
        {"a<b>-</b> b<i>]</i> c<u>!</u> d", "a|-| b|]| c|!| d"},
        {"<img src=none.png> caption", " caption"},
        {"a <b> b </b> c", "a |b |c"},
        {"<p> x<br> y", "x|y"},
        {"<ul><li> item</ul><table><td> cell</table><div> box</div>", "item|cell|box"},
    };
    for (const auto& [markup, shown] : kCases) {
        show(markup);
        EXPECT_EQ(shown_text(), shown) << markup;
    }
    // Without a space the two pieces touch, yet a line may still break after the closing bracket,
    // so the second does not join the first.
    show("<b>f(x)</b>then");
    EXPECT_FALSE(text("then").flags.joins_previous);
}

TEST_F(ElementRules, OnlyWhatCannotBreakWidensTheDocument) {
    const std::string word = repeated("m", 150);
    // Each hyphen lets the line break, so 150 pairs wrap inside the view and the document stays as
    // wide as it.
    show(repeated("m-", 150));
    EXPECT_EQ(page().document_size.width, page().view.width);
    // The plain and the bold word form one unbreakable run, so both widths count, with 24 for the
    // indent of the list and the page's margin on both sides. The m after the space can wrap and
    // adds nothing.
    show("<ul>" + word + "<b>" + word + "</b> m</ul>");
    EXPECT_EQ(page().document_size.width,
              24 + width_of(word) + width_of(word, 16, {.bold = true}) + 2 * page().origin.x);
    // Inside nobr the space is no place to break either, so it is measured along with the two
    // words.
    show("<nobr>" + word + " " + word + "</nobr><p>");
    EXPECT_EQ(page().document_size.width, 2 * width_of(word) + width_of(" ") + 2 * page().origin.x);
}

TEST_F(ElementRules, ParagraphsAndRules) {
    show("<p>a</p><p>b</p><hr size=6 width=200 align=right align=left><hr>");
    EXPECT_EQ(text("a").y, 0);
    EXPECT_EQ(text("b").y, 2 * kLineHeight);
    // A rule is 24 higher than its size, here 6 + 24 = 30. The last align wins, which puts the
    // left edge at 0.
    EXPECT_EQ(nth(AtomKind::Rule).box(), Rect::at({0, 3 * kLineHeight}, {200, 30}));
    EXPECT_EQ(nth(AtomKind::Rule, 1).width, (page().view.width - 2 * page().origin.x) * 90 / 100);
}

TEST_F(ElementRules, Lists) {
    show("<ol><li>a<li value=7>b<li>c</ol><ul><li>d<ul><li>e<ul><li>f<ul><li>g");
    const std::vector<Atom*> markers = atoms(AtomKind::ListMarker);
    ASSERT_EQ(markers.size(), 7U);
    // Numbers count on from the last one given: a is 1, value=7 makes b 7, and c becomes 8.
    EXPECT_EQ(markers[0]->marker().number, 1);
    EXPECT_EQ(markers[2]->marker().number, 8);
    EXPECT_EQ(markers[2]->marker().style, ListStyle::Numbered);
    // The marker has no width of its own, so it does not push the text of its item away from the
    // indent of 24.
    EXPECT_EQ(markers[0]->box(), Rect::at({24, kLineHeight}, {0, 26}));

    show("<ul><ul><ul><li>c</li><ul><li>d");
    EXPECT_EQ(nth(AtomKind::ListMarker).marker().style, ListStyle::Square);
    // Every open list adds 24, so the third level starts at 72. An item outside a list, as in the
    // next page, is moved in by only 16.
    EXPECT_EQ(text("c").x, 3 * 24);
    show("<li>alone");
    EXPECT_EQ(text("alone").x, 16);
}

TEST_F(ElementRules, BodyAttributesLastOnlyForTheirPage) {
    // The names of theme colours count from one and the array from zero, so user3 reads element 2.
    context().theme_colours[2] = 0xFF123456;
    show(
        "<body bgcolor=user3 text=red link=lime focushighlight=navy focuscolor=teal marginwidth=10 "
        "marginheight=0 selected=aod vod=# aod=list.m3u file=r>a<a href=x>b</a>");
    EXPECT_EQ(page().colours.background, 0xFF123456);
    EXPECT_EQ(page().colours.focus_bar, 0xFF000080);
    EXPECT_EQ(page().colours.focus_frame, 0xFF008080);
    EXPECT_EQ(text("a").text().colour, 0xFFFF0000);
    EXPECT_EQ(text("b").text().colour, 0xFF00FF00);
    // The margins in the markup are added to those the page already has and do not replace them.
    EXPECT_EQ(page().origin, (Point{page().margins.left + 10, page().margins.top}));
    EXPECT_EQ(page().media_lists.kind, LinkKind::Audio);
    EXPECT_EQ(page().media_lists.video, std::nullopt);
    EXPECT_EQ(page().media_lists.audio, "list.m3u");
    EXPECT_TRUE(page().file_mode.shows_logo && page().file_mode.read && !page().file_mode.write);

    // A second page without a body tag must show none of the first one's settings: the background
    // is white again and the file mode is off.
    show("<!-- nothing to show -->");
    EXPECT_TRUE(atoms().empty());
    EXPECT_EQ(page().colours.background, kWhite);
    EXPECT_FALSE(page().file_mode.read);
}

// The kinds are compared as numbers, so a change to the values of LinkKind shows up here. With
// both vod and aod present the result is of the vod sort, and values that match nothing, such as
// pod=6 or type=text/html, give 0.
TEST_F(ElementRules, LinkKinds) {
    constexpr std::pair<const char*, int> kCases[] = {
        {"vod aod=1", 0x101},  {"vod=PlayList", 0x111},
        {"vod=joost", 0x901},  {"aod=playlist", 0x122},
        {"pod=1", 0x144},      {"pod=5,a,b", 0x1A2},
        {"pod=6", 0},          {"aod upnp_av", 0x502},
        {"download", 6},       {"zcd=3", 9},
        {"zcd=2", 4},          {"type=swf", 7},
        {"type=text/html", 0},
    };
    for (const auto& [attributes, kind] : kCases) {
        show(std::string("<a href=x ") + attributes + ">x</a>");
        EXPECT_EQ(static_cast<int>(text("x").link->kind), kind) << attributes;
    }
}

TEST_F(ElementRules, AllAtomsOfALinkShareItAndNothingAfterItDoes) {
    show(
        "<a name=n vod onfocusload>n</a>"
        "<a href=1 id=one alt=T pod=2,5,pics file=cs onclick=0 onkeyupset=#self onkeydownset=last "
        "style=width:200>a<b>b</b></a>plain<a href=2 name=last pod=2,5>c</a>");
    // An anchor without href makes no link, whatever other link attributes it has.
    EXPECT_EQ(text("n").link, nullptr);
    EXPECT_EQ(text("plain").link, nullptr);

    const Link& link = *text("a").link;
    // The addresses are compared, not the contents: the pieces of one anchor point to the same
    // Link, so a change made through one is seen by the others.
    EXPECT_EQ(text("b").link, &link);
    EXPECT_EQ(text("b").id, "one");
    EXPECT_TRUE(text("b").element);
    EXPECT_EQ(link.hints.title, "T");
    // The second address is what follows the first comma of pod, with its later commas kept:
    // 2,5,pics gives 5,pics. The last link has only 2,5 and gets none.
    EXPECT_EQ(link.second_url, "5,pics");
    EXPECT_EQ(link.focus_width, 200);
    EXPECT_TRUE(link.file.read && link.file.write && link.file.selected);
    EXPECT_FALSE(link.follows_on_focus);
    EXPECT_EQ(box_of(link.hints.up), &text("a"));
    // The name last belongs to an anchor further down the page, so a hint has to work for targets
    // that come after the link.
    EXPECT_EQ(box_of(link.hints.down), &text("c"));

    EXPECT_FALSE(text("c").link->second_url || text("c").link->hints.title || text("c").element);
}

TEST_F(ElementRules, Shortcuts) {
    // Three of the six anchors get an entry. The second red loses to the first, abc is not a
    // usable key, and the blue one has no href.
    show(
        "<a href=1 tvid=red></a><a href=2 tvid=RED fip=1>b</a><a href=3 tvid=_5>c</a>"
        "<a href=4 tvid=#12 fip=2>d</a><a href=5 tvid=abc>e</a><a tvid=blue></a>");
    const TvidTable& table = page().layout.tvids;
    ASSERT_EQ(table.entries.size(), 3U);
    // The first link is empty, so a LinkHolder atom stands in for its text and gives the shortcut
    // something to point to.
    EXPECT_EQ(table.find(TvidKey::Red)->atom, &nth(AtomKind::LinkHolder));
    EXPECT_EQ(nth(AtomKind::LinkHolder).link->href, "1");
    EXPECT_TRUE(table.entries[1].acts_on_focus && table.entries[1].number == 5);
    EXPECT_TRUE(table.entries[2].takes_lower_numbers);
    EXPECT_EQ(table.largest_number, 12);
    // The links with a fip value form a chain that can be followed both ways, from b with 1 to d
    // with 2 and back.
    EXPECT_EQ(text("b").link->fip->newer->atom, &text("d"));
    EXPECT_EQ(text("d").link->fip->older->atom, &text("b"));
}

TEST_F(ElementRules, PictureSizes) {
    ASSERT_TRUE(host::write_png({200, 100, std::vector(200 * 100, kAmber)}, "/tmp/wide.png"));
    // A missing side follows the proportions of the picture: height=50 makes it 100 wide, then
    // hspace and border add 2 * 3 + 2 * 2 to give 110, and the border alone makes the height 54.
    // In the third case 50% is taken as 50 pixels and border=yes as 1, so the height is 25 + 2 + 2
    // = 29.
    constexpr std::pair<const char*, Size> kCases[] = {
        {"src=wide.png", {200, 100}},
        {"src=wide.png height=50 hspace=3 border=2", {110, 54}},
        {"src=wide.png width=50% border=yes vspace=1", {52, 29}},
        {"src=wide.png width=7 height=9", {7, 9}},
        {"src=missing.png width=40", {40, 16}},
    };
    for (const auto& [attributes, size] : kCases) {
        show(std::string("<img ") + attributes + ">");
        EXPECT_EQ(nth(AtomKind::Image).box().size(), size) << attributes;
    }

    show("<img id=i src=missing.png><img><img src=#x>");
    lay_out_again("document.getElementById('i').setAttribute('src', 'wide.png')");
    // An img with no src, or with one that starts with #, makes no atom, so only the first is
    // left. Its new source also replaces the old size with the real one.
    EXPECT_EQ(atoms(AtomKind::Image).size(), 1U);
    EXPECT_EQ(nth(AtomKind::Image).width, 200);
    EXPECT_EQ(page().images.size(), 1U);
}

TEST_F(ElementRules, MapAreasLieOnTheirPicture) {
    // The first area has equal left and right edges and so no width, which leaves it out. The
    // second names its corners in reverse, and they are sorted into a box from 10,20 to 50,60. The
    // line break puts the picture one line down, and the area moves with it.
    show(
        "<br><img src=none.png width=100 height=100 usemap=#m><map name=m>"
        "<area href=flat coords=10,20,10,50><area href=box coords='50, 60,10,20'></map>after");
    ASSERT_EQ(atoms(AtomKind::MapArea).size(), 1U);
    EXPECT_EQ(nth(AtomKind::MapArea).box(), Rect::at({10, kLineHeight + 20}, {40, 40}));
    EXPECT_EQ(nth(AtomKind::MapArea).link->href, "box");
    EXPECT_EQ(text("after").link, nullptr);
}

TEST_F(ElementRules, Marquees) {
    show(
        "<marquee></marquee><a href=x><marquee width=50% direction=right behavior=focus loop=3>"
        "one<br>the longest line</marquee></a>");
    ASSERT_EQ(atoms(AtomKind::Marquee).size(), 1U);
    const Atom& atom = nth(AtomKind::Marquee);
    EXPECT_EQ(atom.width, (page().view.width - 2 * page().origin.x) / 2);
    // The widest line decides the content's width. It is added up word by word because each word
    // is measured on its own.
    EXPECT_EQ(atom.marquee().content_size.width,
              width_of("the") + width_of("longest") + width_of("line") + 2 * width_of(" "));
    EXPECT_EQ(atom.marquee().direction, Marquee::Direction::Right);
    EXPECT_EQ(atom.marquee().loops_left, 3);
    EXPECT_EQ(page().focused, &atom);
    EXPECT_EQ(atom.next->link, nullptr);
}

TEST_F(ElementRules, ABoxIsNeverNarrowerThanItsContent) {
    // The border comes on top of the width: 30 + 2 * 2 = 34. A word wider than 30 stretches the
    // box instead of sticking out.
    show("<style>div{width:30px;border-width:2px}</style><div>i</div><div>unbreakable</div>");
    EXPECT_EQ(nth(AtomKind::Block).width, 34);
    EXPECT_EQ(nth(AtomKind::Block, 1).width, width_of("unbreakable") + 4);
}

TEST_F(ElementRules, ControlSizes) {
    show("");
    // A character counts 11 wide, so a plain field is 10 * 11 + 24 = 134 and maxlength=4 shrinks
    // it to 4 * 11 + 24 = 68. A text area is 20 * 11 + 40 by 2 * 16 + 24. Sizes that ask for too
    // much stop at 250 characters for a field, and at 253 columns and 254 rows for a text area.
    const std::pair<const char*, Size> cases[] = {
        {"<input>", {134, 24}},
        {"<input type=password maxlength=4>", {68, 24}},
        {"<input size=999>", {250 * 11 + 24, 24}},
        {"<input type=url size=20>", {244, 32}},
        {"<input type=submit>", {width_of("Submit", 16, kTeletype) + 24, 24}},
        {"<input type=button>", {24, 24}},
        {"<input type=file>", {width_of("Browse...", 16, kTeletype) + 124, 24}},
        {"<input type=hidden value=x>", {0, 0}},
        {"<input type=radio>", {24, 24}},
        {"<input type=image src=none.png>", {20, 20}},
        {"<textarea></textarea>", {260, 56}},
        {"<textarea rows=300 cols=300></textarea>", {253 * 11 + 40, 254 * 16 + 24}},
        {"<select size=4><optgroup label=g><option> wide</select>",
         {width_of("wide", 16, kTeletype) + 50, 72}},
    };
    for (const auto& [markup, size] : cases) {
        show(markup);
        EXPECT_EQ(nth(AtomKind::Control).box().size(), size) << markup;
    }
}

TEST_F(ElementRules, ControlsJoinTheirFormAndALockedPageDisablesThem) {
    const std::string markup =
        "<body file=l><form action=go method=POST><input name=q maxlength=3 value=abcdef>"
        "<input type=checkbox checked></form><a href=x><input></a>";
    show(markup);
    EXPECT_EQ(std::get<TextField>(control(0).state).text, "abc");
    EXPECT_TRUE(control(1).checked && control(1).value == "on");
    EXPECT_TRUE(control(0).form->post);
    EXPECT_EQ(control(0).form->controls.size(), 2U);
    // The third field comes after the form has ended, so it belongs to none. It also takes no link
    // from the anchor around it.
    EXPECT_EQ(control(2).form, nullptr);
    EXPECT_EQ(nth(AtomKind::Control, 2).link, nullptr);
    EXPECT_FALSE(control(0).disabled);

    // The file attribute of the body is not enough to disable the controls, as the first layout
    // shows. It takes the lock on the page as well.
    page().deletion_locked = true;
    show(markup);
    EXPECT_TRUE(control(0).disabled);
    EXPECT_EQ(control(0).colour, kDimGrey);
}

// With no choice in the markup the first option is selected, and in a single list the last of
// several wins. A disabled option is passed over even if marked. A group's label takes up an
// index, so the option below it is 1, and a multiple list reports its last selected one.
TEST_F(ElementRules, WhichOptionsBeginSelected) {
    constexpr struct {
        const char* markup;
        const char* selected;
        const char* index;
    } kCases[] = {
        {"><option>a<option>b", "a", "0"},
        {"><option selected>a<option selected>b<option>c", "b", "1"},
        {"><option disabled selected>a<option>b", "b", "1"},
        {"><optgroup label=g><option>a", "a", "1"},
        {" multiple><option selected>a<option>b<option selected value=C>c", "aC", "2"},
    };
    for (const auto& [markup, selected, index] : kCases) {
        show(std::string("<select id=s") + markup + "</select>");
        std::string values;
        for (const Option& option : std::get<SelectList>(control().state).options) {
            if (option.selected) values += *option.value;
        }
        EXPECT_EQ(values, selected) << markup;
        EXPECT_EQ(evaluate("document.getElementById('s').selectedIndex"), index) << markup;
    }

    // Options past the 254th are dropped.
    show("<select>" + repeated("<option>x", 300) + "</select>");
    EXPECT_EQ(std::get<SelectList>(control().state).options.size(), 254U);
}

}  // namespace
}  // namespace vexa
