// Typing and choosing: forms, dialogs and the URL entry.
#include <sys/stat.h>

#include <filesystem>

#include "base/files.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

class Input : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        put_file("/tmp/heard", "");
        serve_cgi("hear.cgi", R"sh(echo "$REQUEST_METHOD ?$QUERY_STRING <$(cat)> $HTTP_COOKIE" >>/tmp/heard
                                   printf 'Content-Type: text/html\nSet-Cookie: visit=1\n\nThank you')sh");
    }

    // One line for each request that reached hear.cgi.
    static std::string heard() { return file_text("/tmp/heard"); }

    // Presses the keys about as fast as a thumb does.
    static std::string tap(std::string_view digits) {
        std::string steps;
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
    const Playthrough played =
        play(serve("forms.html", forms),
             tap("4433555") + pause_for_key_timer() + tap("555666") + "shot search\nkey enter back tab\n" +
                 "key inputmode inputmode 4 7 1 1 enter enter a enter b\nshot filled\nkey tab enter");
    EXPECT_EQ(heard(), "GET ?q=hello <> \nPOST ? <go=Sign%20in&pin=4711&note=a%0D%0Ab> visit=1\n");

    EXPECT_THAT(played.output, Not(HasSubstr("pin=")));
    EXPECT_THAT(file_text(kHistory), Not(HasSubstr("pin=")));
    struct stat jar {};
    ASSERT_EQ(stat("/tmp/.cache/coo", &jar), 0);
    EXPECT_EQ(jar.st_mode & kAllAccess, kOwnerOnly);
}

TEST_F(Input, AMultiTapCharacterWaitsASecondForTheSameKeyWhateverThePageDoes) {
    const std::string form = dark_page(R"(<form action="hear.cgi">Search <input name="q" size=20></form>)");
    const std::string steps = "key 2\n" + pause(kWithinKeyWait) + "key 2\n" + pause(kPastKeyWait) +
                              "key 2\n" + pause(kPastKeyWait) + "shot typed\nkey enter";
    play(serve("plain.html", form), steps);
    std::filesystem::remove(kHistory);
    play(serve("busy.html", with_fast_timer(form)), replace_all(steps, "shot typed", "shot busy"));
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
    play(serve("page.html", dark_page(repeated("<a href=x>A link below the entry</a><br>", 12))),
         "shot page\nkey url\nshot entry\nkey url\nshot closed\nkey inputmode inputmode\n" + go("a") +
             go("b") + "key back back url down down\nshot history\nkey enter c\nshot edited\nkey enter");
    EXPECT_FALSE(shot("entry") == shot("page"));
    EXPECT_TRUE(shot("closed") == shot("page"));
    EXPECT_EQ(heard(), "GET ?a <> \nGET ?b <> visit=1\nGET ?a <> visit=1\nGET ?ac <> visit=1\n");
}

}  // namespace
}  // namespace vexa
