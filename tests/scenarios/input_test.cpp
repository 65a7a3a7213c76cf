// Typing and choosing: forms, dialogs and the URL entry.
#include <sys/stat.h>

#include <filesystem>

#include "base/files.h"
#include "base/url.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

// The tests send forms or addresses to hear.cgi and check the requests as they arrived: the
// method, the query after ?, the body in <>, and the cookies. A first GET of q=hello is thus "GET
// ?q=hello <> " with nothing after the last space; the answer sets visit=1, which later requests
// carry.
class Input : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        // hear.cgi appends, so lines of an earlier test would otherwise be read as this one's.
        put_file("/tmp/heard", "");
        serve_cgi("hear.cgi", R"sh(echo "$REQUEST_METHOD ?$QUERY_STRING <$(cat)> $HTTP_COOKIE" >>/tmp/heard
                                   printf 'Content-Type: text/html\nSet-Cookie: visit=1\n\nThank you')sh");
    }

    // One line for each request that reached hear.cgi.
    static std::string heard() { return file_text("/tmp/heard"); }

    // Presses the keys about as fast as a thumb does.
    static std::string tap(std::string_view digits) {
        std::string steps;
        // The pause is short enough for two presses of one key to count as one letter: tap("22")
        // types b.
        for (const char digit : digits) steps += format("key %c\nsleep 150\n", digit);
        return steps;
    }

    // As from a keyboard, in the input mode for digits.
    static std::string type(std::string_view text) {
        std::string step = "key";
        for (const char character : text) step += {' ', character};
        return step + '\n';
    }
};

TEST_F(Input, MultiTapFillsFormsThatGoByGetAndPostWithTheirCookie) {
    const std::string forms = dark_page(R"(
        <form action="hear.cgi">Search <input name="q" size=20></form><br>
        <form action="hear.cgi" method="post">Password <input type="password" name="pin" size=20><br>
        <textarea name="note" cols=30 rows=3></textarea><br><input type="submit" name="go" value="Sign in"></form>)");
    // 44 33 555 gives hel and 555 666 gives lo. The pause between them ends the first l; without
    // it six presses of 5 would run on as one letter.
    const Playthrough played =
        play(serve("forms.html", forms),
             tap("4433555") + pause_for_key_timer() + tap("555666") + "shot search\nkey enter back tab\n" +
                 "key inputmode inputmode 4 7 1 1 enter enter a enter b\nshot filled\nkey tab enter");
    // The POST has an empty query and its fields in the body, so the PIN is not in an address. A
    // line break in the text area is sent as %0D%0A.
    EXPECT_EQ(heard(), "GET ?q=hello <> \nPOST ? <go=Sign%20in&pin=4711&note=a%0D%0Ab> visit=1\n");

    EXPECT_THAT(played.output, Not(HasSubstr("pin=")));
    EXPECT_THAT(file_text(kHistory), Not(HasSubstr("pin=")));
    struct stat jar {};
    ASSERT_EQ(stat("/tmp/.cookies/coo", &jar), 0);
    EXPECT_EQ(jar.st_mode & kAllAccess, kOwnerOnly);
}

TEST_F(Input, EachKeyInAFieldIsOneLetterInTheEncodingOfThePage) {
    const struct {
        const char* charset;
        std::string text;
        // Given apart, since bytes do not count letters: the ten letters are 10 bytes in
        // windows-1251 but 19 in UTF-8, and the three in gb2312 are 6.
        int letters;
        std::string typed;    // after the keys below: the second letter and the last are gone, and 'b' is in
        std::string cleared;  // the text less its last letter
    } kPages[] = {
        // "Жёлтый мёд": in UTF-8 a capital and the ё after it would read as one character.
        {"windows-1251", "\xC6\xB8\xEB\xF2\xFB\xE9 \xEC\xB8\xE4", 10,
         "\xC6"
         "b\xEB\xF2\xFB\xE9 \xEC\xB8",
         "\xC6\xB8\xEB\xF2\xFB\xE9 \xEC\xB8"},
        {"utf-8", "Жёлтый мёд", 10, "Жbлтый мё", "Жёлтый мё"},
        // "中文字", each of two bytes.
        {"gb2312", "\xD6\xD0\xCE\xC4\xD7\xD6", 3,
         "\xD6\xD0"
         "b",
         "\xD6\xD0\xCE\xC4"},
    };
    struct Form {
        std::string field;
        std::string password;
        std::string area;
    };
    const auto page_of = [](const char* charset, const Form& form) {
        return in_encoding(charset, format(R"(<form action="hear.cgi"><input name=q size=20 value="%s"><br>
            <input type=password name=p size=20 value="%s"><br><textarea name=t cols=20>%s</textarea><br>
            <input type=submit value=Go></form>)",
                                           form.field.c_str(), form.password.c_str(), form.area.c_str()));
    };
    // In the field RIGHT RIGHT CLEAR, a letter by multi-tap, CLEAR at the end; the password field is passed
    // by; in the text area CLEAR at the end.
    const std::string steps = "key right right clear\n" + tap("22") + pause_for_key_timer() +
                              "key down clear\nshot typed\nkey down down\nshot password\n"
                              "key down enter down clear esc down enter";
    // What the viewer sees: the field as it would be with that text, and a mark for each letter of the
    // password.
    const std::string shown_steps = "key down\nshot expected\nkey down down\nshot expected_password";
    for (const auto& page : kPages) {
        // A start opens a page from a stored history rather than the one it is given, so the
        // history goes before each run. The cookies go too, so that the request expected below
        // ends without one.
        std::filesystem::remove(kHistory);
        std::filesystem::remove_all("/tmp/.cookies");
        put_file("/tmp/heard", "");
        play(serve("field.html", page_of(page.charset, {page.text, page.text, page.text})), steps);
        // The form sends the bytes escaped, so they are turned back before comparing. The password
        // still has its whole text, as the keys pass it by.
        EXPECT_EQ(htmlunescape(heard()),
                  "GET ?q=" + page.typed + "&p=" + page.text + "&t=" + page.cleared + " <> \n")
            << page.charset;

        std::filesystem::remove(kHistory);
        // One x for each letter gives as many marks as the password must show; a mark for each
        // byte would make 19 in UTF-8.
        play(serve("expected.html",
                   page_of(page.charset, {page.typed, std::string(page.letters, 'x'), page.text})),
             shown_steps);
        EXPECT_TRUE(shot("typed") == shot("expected")) << page.charset;
        EXPECT_TRUE(shot("password") == shot("expected_password")) << page.charset;
    }
}

TEST_F(Input, AMultiTapCharacterWaitsASecondForTheSameKeyWhateverThePageDoes) {
    const std::string form = dark_page(R"(<form action="hear.cgi">Search <input name="q" size=20></form>)");
    // Two presses of 2 within the wait make b; after the wait a third starts a new letter, a.
    // Hence ba, where a wait cut short would give aaa and one drawn out would give c.
    const std::string steps = "key 2\n" + pause(kWithinKeyWait) + "key 2\n" + pause(kPastKeyWait) +
                              "key 2\n" + pause(kPastKeyWait) + "shot typed\nkey enter";
    play(serve("plain.html", form), steps);
    std::filesystem::remove(kHistory);
    play(serve("busy.html", with_fast_timer(form)), replace_all(steps, "shot typed", "shot busy"));
    // The cookies stay between the two runs, so the second request carries visit=1.
    EXPECT_EQ(heard(), "GET ?q=ba <> \nGET ?q=ba <> visit=1\n");

    std::filesystem::remove(kHistory);
    play(serve("expected.html", replace_all(form, "size=20", "size=20 value=ba")), "key down\nshot expected");
    EXPECT_TRUE(shot("typed") == shot("expected"));
    EXPECT_TRUE(shot("busy") == shot("expected"));
}

TEST_F(Input, ADropDownOpensOverThePageAndSubmitsItsChoice) {
    std::string options;
    for (int number = 1; number <= 15; ++number) {
        options += format("<option value=%d>Channel %d", number, number);
    }
    const std::string form = dark_page("<form action=hear.cgi><select name=channel>" + options +
                                       "</select> <input type=submit value=Watch></form>" +
                                       repeated("Text below the list<br>", 12));
    // PAGEDOWN and PAGEUP end on the first channel again, so the closed list looks as before; from
    // there two DOWNs reach 3.
    play(serve("list.html", form),
         "shot closed\nkey enter pagedown\nshot open\nkey pageup enter\nshot again\nkey enter down down "
         "right enter");
    EXPECT_TRUE(differ_within(shot("closed"), shot("open"), Rect::at({100, 150}, {50, 50})));
    EXPECT_TRUE(shot("again") == shot("closed"));
    EXPECT_EQ(heard(), "GET ?channel=3 <> \n");
}

TEST_F(Input, DialogsAnswerAScriptAndLeaveThePageAsItWas) {
    const std::string page = dark_page(R"html(<script>function ask() {
        alert('Two questions follow.');
        location.assign('hear.cgi?' + confirm('Sure?') + '-' + prompt('Your name?', 'x')); }</script>
        <a href="javascript:ask()" alt="It asks questions.">Ask</a>)html");
    // INFO shows the link's alt text. Later ENTER follows the link, ENTER closes the alert, LEFT
    // and ENTER say yes to confirm, and 22 3 adds bd to the x that prompt offers: true-xbd.
    play(serve("ask.html", page),
         "shot page\nkey info\nshot info\nkey enter\nshot after\nkey enter enter left enter down\n" +
             tap("223") + "shot prompt\nkey enter");
    EXPECT_NE(middle(shot("info")), kNavy);
    EXPECT_TRUE(shot("after") == shot("page"));
    EXPECT_EQ(heard(), "GET ?true-xbd <> \n");
}

TEST_F(Input, TheUrlEntryLoadsWhatIsTypedAndOffersItAgain) {
    const auto go = [](const std::string& query) {
        return "key url\n" + type("localhost:8883/hear.cgi?" + query) + "key enter\n";
    };
    // Two BACKs fetch ?a again and return to the page. DOWN DOWN and ENTER then put ?a in the
    // entry without loading it, and c makes it ?ac, hence four requests and not five.
    play(serve("page.html", dark_page(repeated("<a href=x>A link below the entry</a><br>", 12))),
         "shot page\nkey url\nshot entry\nkey url\nshot closed\nkey inputmode inputmode\n" + go("a") +
             go("b") + "key back back url down down\nshot history\nkey enter c\nshot edited\nkey enter");
    EXPECT_FALSE(shot("entry") == shot("page"));
    EXPECT_TRUE(shot("closed") == shot("page"));
    EXPECT_EQ(heard(), "GET ?a <> \nGET ?b <> visit=1\nGET ?a <> visit=1\nGET ?ac <> visit=1\n");
}

}  // namespace
}  // namespace vexa
