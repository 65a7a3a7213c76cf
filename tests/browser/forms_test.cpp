// Editing controls, and what their form submits.
#include "browser/shell_fixture.h"

namespace vexa {
namespace {

// Goes in front of pages with letters beyond ASCII, so that their bytes are read as UTF-8.
constexpr char kUtf8[] = R"(<meta http-equiv="content-type" content="text/html; charset=utf-8">)";

// Each test shows a page, presses keys and then looks at the state of a control or at the URL that
// the form produced. Any page fetched with wget is the same small form, whose submit button has
// the focus.
class Forms : public ShellTest {
protected:
    // Only the URL is of interest.
    void SetUp() override {
        put_stand_in("/bin/wget",
                     "echo '<form method=post><input type=submit><input name=b></form>' >/tmp/0");
        ShellTest::SetUp();
    }

    // The first control must be a select, since std::get throws for any other kind. The same holds
    // for area() and a textarea.
    static SelectList& list() { return std::get<SelectList>(control(0).state); }
    static TextArea& area() { return std::get<TextArea>(control(0).state); }
    // The URL entry is a page of its own in url_frame, and its control sits in the first atom
    // there.
    static UrlEntry& url_entry() {
        return std::get<UrlEntry>(context().url_frame.layout.atoms->control().state);
    }

    static std::string options(int count) {
        std::string html;
        for (int number = 0; number < count; ++number) html += format("<option>%d", number);
        return html;
    }
};

// The submit button that was pressed sends its pair; other buttons, disabled controls and unticked
// boxes send none, while an empty field sends "e=". An option without a value sends its text, and
// a multiple select one pair for each chosen option. An existing query is continued with &, and
// the part after # is dropped. Each of the 5000 slashes becomes %2F, which makes 15000 characters.
TEST_F(Forms, TheQueryHoldsWhatTheControlsHold) {
    const std::string long_text(5000, '/');
    const struct {
        const char* action;
        std::string controls;
        std::string url;
    } cases[] = {
        {"f", "<input type=submit name=go value='a b'><input type=submit name=other>", "f?go=a%20b"},
        {"f?x=1#part", "<input type=submit value=Go><input name=t value='-.*@_&=\xE9'>",
         "f?x=1&t=-.*@_%26%3D%E9"},
        {"f",
         "<input type=submit><input type=checkbox name=a value=1 checked><input type=checkbox name=b value=1>"
         "<input name=c disabled><input type=reset name=d><input type=password name=e>",
         "f?a=1&e="},
        {"f",
         "<input type=submit><select name=s><option>a<option value=B selected>b</select>"
         "<select name=m multiple><option selected>a<option>b<option selected>c</select>",
         "f?s=B&m=a&m=c"},
        {"f", "<input type=submit><br><textarea name=t>a b</textarea>", "f?t=a%20b"},
        {"f", "<input type=submit><input type=hidden name=h value=" + long_text + " ><input name=z value=1>",
         "f?h=" + replace_all(long_text, "/", "%2F") + "&z=1"},
        {"f", "<input name=only value=1>", "f?only=1"},
        {"f", "<input type=button name=b><input type=hidden name=h value=1>", "f?h=1"},
        {"f", "<input name=q value=tv><input type=hidden name=h value=1><input name=off disabled>",
         "f?q=tv&h=1"},
    };
    for (const auto& [action, controls, url] : cases) {
        show(format("<form action='http://h/%s'>", action) + controls + "</form>");
        // Enter goes to the first control that takes the focus. A text field submits if no other
        // field can be filled in, and hidden or disabled ones do not count. A plain button submits
        // too, without its own name.
        press({Enter});
        EXPECT_EQ(page().url, "http://h/" + url);
    }
}

TEST_F(Forms, AFormWithoutAnActionDoesNotPostTheLastDataAgain) {
    show("<form action=http://h/f method=post><input name=password value=secret></form>");
    press({Enter});
    EXPECT_TRUE(page().load_flags.post);
    press({Enter});
    EXPECT_EQ(page().url, "http://h/f?b=");
}

TEST_F(Forms, HandlersMayVetoAndAStreamGoesToThePlayer) {
    for (const char* html : {"<form action=f onsubmit='return false'><input type=submit></form>here",
                             "<form action=f><input type=submit onclick='return false'></form>here",
                             "<form action=mms://h/f><input name=a></form>here"}) {
        show(html);
        press({Enter});
        EXPECT_EQ(shown_text(), "here") << html;
    }
    // One launch for all three pages: both vetoes stopped their form, and the stream took the
    // form's data in its URL while the page stayed.
    EXPECT_THAT(launches_of(HOST_MEDIA_PLAYER),
                ElementsAre(ElementsAre("play_amp", "-single", "mms://h/f?a=", "-dram", "1")));
}

TEST_F(Forms, AFieldEditsWholeCharactersAndHandsTheFocusOnAtItsEnds) {
    show(kUtf8 +
         std::string(
             "<script>clicks = 0</script><form action='javascript:'>"
             "<input name=a value='aé€' onclick='clicks++'><br><input name=b value=fixed readonly></form>"));
    // Two steps right pass "a" and the two bytes of "é". Clear then removes the whole character
    // before the cursor and x takes its place. The Down at the end does not leave the field yet.
    press({Right, Right, Clear, key_for('x'), Down});
    EXPECT_EQ(std::get<TextField>(control(0).state).text, "ax€");
    EXPECT_EQ(focus(), "a");
    // Clear and x must leave the readonly field as it was, and the Ups bring the focus back to a.
    press({Down, Down, Clear, key_for('x'), Up, Up});
    EXPECT_EQ(std::get<TextField>(control(1).state).text, "fixed");
    EXPECT_EQ(focus(), "a");
    // With a second text field in the form, Enter goes on to that field instead of submitting. It
    // is also what runs onclick, so typing and arrows have not counted.
    press({Enter});
    EXPECT_EQ(focus(), "b");
    EXPECT_EQ(evaluate("clicks"), "1");
}

// A limit that is no number is none: the field keeps its value and takes what is typed, up to its own limit.
TEST_F(Forms, AFieldWhoseLimitIsNoNumberHasTheFieldsOwn) {
    // One character short of the limit, so x still fits and y does not.
    const std::string full(kFieldTextLimit - 1, 'a');
    for (const char* limit : {"\"\"", "-1", "x", "' '"}) {
        show(format("<input maxlength=%s value=%s>", limit, full.c_str()));
        press({key_for('x'), key_for('y')});
        EXPECT_EQ(std::get<TextField>(control(0).state).text, 'x' + full) << limit;
    }
    // A blank before the number does no harm: the limit is 3 and the value is cut to it.
    show("<input maxlength=' 3' value=abcdef>");
    EXPECT_EQ(std::get<TextField>(control(0).state).text, "abc");
}

TEST_F(Forms, ATextAreaIsEditedBetweenEnterAndEscape) {
    show(kUtf8 + std::string("<textarea name=t cols=6 rows=2>é</textarea><a href=next>next</a>"));
    // The first x comes before Enter has opened the area and is ignored. The second Enter, inside
    // it, puts in a line break.
    press({key_for('x'), Enter, Right, Enter});
    type("one two six");
    EXPECT_EQ(area().text, "é\r\none two six");
    EXPECT_EQ(area().cursor_line, 3);
    EXPECT_EQ(area().first_shown, 2);

    // The cursor ends at the start of "one". The first Clear removes both characters of the line
    // break, the second the é, and two taps on 2 make a b.
    press({PageUp, PageUp, Up, Up, Down, Clear, Clear, key_for('2'), key_for('2')});
    EXPECT_EQ(area().text, "bone two six");
    // From the end of the text, Left and Clear take the i out of "six". After Escape, Right
    // belongs to the page again and moves the focus.
    press({PageDown, Down, Down, Down, Left, Clear, Escape, Right});
    EXPECT_EQ(area().text, "bone two sx");
    EXPECT_EQ(focus(), "next");
}

TEST_F(Forms, AFullTextAreaTakesNoMore) {
    show("<textarea>" + std::string(kTextAreaLimit - 1, 'a') + "</textarea>");
    // The area has room for one more character. The second Enter would need two for its line break
    // and is refused, x fills the last place, and y is refused.
    press({Enter, Enter, key_for('x'), key_for('y')});
    EXPECT_EQ(area().text, 'x' + std::string(kTextAreaLimit - 1, 'a'));
}

TEST_F(Forms, ADropDownOpensInViewAndClosesWithoutATrace) {
    show(
        "<script>changes = ''</script><table><td height=560></table>"
        "<select name=s onchange='changes += this.selectedIndex'>" +
        options(15) + "</select><a href=next>next</a>");
    const host::Picture closed = back_buffer();
    press({Enter, Up});
    EXPECT_EQ(page().focus_rect.height(), 168);
    // The table pushes the select to a height of 560, so the open list has to be placed where all
    // of it stays above 688.
    EXPECT_LE(page().to_screen({0, page().focus_rect.bottom}).y, 720 - 32);
    press({Enter});
    EXPECT_TRUE(back_buffer() == closed);

    // The paging ends on option 14, Down stays there and Up goes to 13. The handler must hear of
    // this once, when the list closes, so "changes" is "13" with nothing before or after it.
    press({Enter, PageDown, PageDown, Down, Up});
    // The command brings on a layout while the list is open.
    command("lock=off\n");
    EXPECT_TRUE(control(0).open) << "a layout closed it";
    press({Right});
    EXPECT_EQ(focus(), "next");
    EXPECT_EQ(evaluate("changes"), "13");
    press({Left, Enter});
    // Opened again, the list is already scrolled to show the chosen option 13.
    EXPECT_EQ(list().first_shown, 5);
}

TEST_F(Forms, AListBoxSkipsWhatCannotBeChosenAndLetsTheFocusGoAtItsEnds) {
    show(
        "<select name=s size=2 multiple><option>0<option disabled>1<option disabled>2<option>3<option>4"
        "<option disabled>5</select><br><a href=below>below</a>");
    // Options 1, 2 and 5 are disabled. Down from 0 therefore reaches 3, PageDown stops at 4,
    // PageUp from there goes to 0, and PageDown from 0 lands on 3 again.
    const std::pair<RemoteKey, int> steps[] = {{Down, 3},     {PageDown, 4}, {PageUp, 0},
                                               {PageDown, 3}, {Enter, 3},    {Down, 4}};
    for (const auto& [key, current] : steps) {
        press({key});
        EXPECT_EQ(list().current, current);
    }
    // Enter chose option 3; moving on to 4 makes it current without choosing it.
    EXPECT_TRUE(list().options[3].selected && !list().options[4].selected);
    // Option 4 is the last that can be chosen, so Down leaves the list although 5 follows.
    press({Down});
    EXPECT_EQ(focus(), "below");
}

TEST_F(Forms, TicksFollowEnterAndResetPutsEverythingBack) {
    show(
        "<form action=http://h/f><input type=radio name=r value=1><br><input type=radio name=R value=2 "
        "checked>"
        "<input type=checkbox name=c value=1><input name=t value=a><select name=s><option>a<option>b</select>"
        "<br><textarea name=x>a</textarea><input type=reset><input type=submit></form>");
    const auto change_all = [] {
        // Starts on the first radio button and ends on the reset button. On the way it ticks r and
        // c, types z into the field, picks b in the select and types z into the textarea.
        press({Enter, Tab, Tab, Enter, Tab, key_for('z'), Tab, Enter, Down, Tab, Enter, key_for('z'), Tab});
    };
    change_all();
    press({Tab, Enter});
    // The names r and R form one group whatever their case, so ticking r has unticked R.
    EXPECT_EQ(page().url, "http://h/f?r=1&c=1&t=za&s=b&x=za");

    // Back would return to the control that had the focus, but change_all() counts its steps from
    // the first one.
    page().history.entries.front().focus.reset();
    press({Back});
    change_all();
    press({Enter});
    // A layout after the reset must not bring the changed values back.
    command("lock=off\n");
    press({Tab, Enter});
    EXPECT_EQ(page().url, "http://h/f?R=2&t=a&s=a&x=a");
}

TEST_F(Forms, TheUrlEntryCompletesAWordAndRemembersTen) {
    const auto go = [](const std::string& text) {
        press({Url});
        type(text);
        press({Enter});
    };
    go("word");
    EXPECT_EQ(page().url, "http://word.com");
    // Ten different letters and a repeated j. With "word" that makes eleven entries, of which the
    // oldest is dropped, and the repetition adds none.
    for (const char last : std::string_view("abcdefghijj")) go(std::string("h.org/?a b=") + last);
    EXPECT_EQ(page().url, "http://h.org/?a%20b=j");
    EXPECT_EQ(url_entry().history.size(), 10U);

    press({Url, Enter});
    const host::Picture closed = back_buffer();
    // Two steps into the list and three out of it close it again, without a trace on the screen.
    press({Down, Down, Up, Up, Up});
    EXPECT_TRUE(back_buffer() == closed);
    press({Down, Down, Enter});
    // The newest entry comes first, so the second one ends in i. Choosing it puts the text into
    // the field as it was typed, with its blank, and leaves the URL entry open.
    EXPECT_EQ(url_entry().field.text, "h.org/?a b=i");
    EXPECT_EQ(context().current_page, &context().url_frame);

    press({Down});
    command("lock=off\n");
    press({Url, Enter});
    EXPECT_EQ(page().url, "http://h.org/?a%20b=i") << "the list stayed open behind the page's back";
}

}  // namespace
}  // namespace vexa
