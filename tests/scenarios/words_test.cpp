// What the viewer reads: words broken over lines, dialogs, style sheets and character references, each
// against a page that shows the expected result.
#include <filesystem>

#include "base/process.h"
#include "scenarios/pages.h"

namespace vexa {
namespace {

// Each text in a table of its own, in a cell too narrow for any two of its words, which grows to hold the
// widest. Where the line should break, the text has '|' for a space, or '^' for nothing. The expected lines
// are broken by hand in a cell with room for them.
std::string narrow_cells(std::initializer_list<std::string_view> texts, bool explicit_breaks) {
    std::string tables;
    for (const std::string_view text : texts) {
        const std::string shown = replace_all(replace_all(text, "|", explicit_breaks ? "<br>" : " "), "^",
                                              explicit_breaks ? "<br>" : "");
        tables += format("<table cellspacing=0 cellpadding=0><td%s>", explicit_breaks ? "" : " width=20") +
                  shown + "</td></table>";
    }
    return tables;
}

class Words : public ScenarioTest {
protected:
    // From the page itself, not from where the last run left off.
    static void show(const std::string& url, std::string_view steps) {
        std::filesystem::remove(kHistory);
        play(url, steps);
    }

    // Both pages of each pair must look the same.
    static void expect_alike(const std::vector<std::pair<std::string, std::string>>& pages) {
        for (size_t pair = 0; pair < pages.size(); ++pair) {
            const std::string shown = format("shown%zu", pair);
            const std::string expected = format("expected%zu", pair);
            show(serve(shown + ".html", pages[pair].first), "shot " + shown);
            show(serve(expected + ".html", pages[pair].second), "shot " + expected);
            EXPECT_TRUE(shot(shown) == shot(expected)) << pages[pair].first;
        }
    }
};

TEST_F(Words, ANarrowCellBreaksBetweenWordsInEveryAlphabetAndBetweenIdeographs) {
    const auto pair = [](std::string_view charset, std::initializer_list<std::string_view> texts) {
        return std::pair(in_encoding(charset, narrow_cells(texts, false)),
                         in_encoding(charset, narrow_cells(texts, true)));
    };
    expect_alike({
        pair("utf-8", {"Выберите|файл", "Grüße|M<b>ü</b>ller", "中^文^か^한", "น^กิ^น"}),
        // Thai syllables stay whole, also where a tag parts a vowel from its consonant.
        pair("utf-8", {"กำ^เกา^ไก่", "ก<b>า</b>^<b>เ</b>กา", "น้ำ^ใจ"}),
        pair("windows-1251", {"\xC2\xFB\xE1\xE5\xF0\xE8\xF2\xE5|\xF4\xE0\xE9\xEB"}),
        pair("windows-1252", {"Gr\xFC\xDF"
                              "e|M\xFC"
                              "ller"}),
    });
}

TEST_F(Words, ATextAreaCutsItsLinesBetweenThaiSyllables) {
    const auto area = [](std::string_view text) {
        return in_encoding("utf-8", "<textarea cols=13 rows=3>" + std::string(text) + "</textarea>");
    };
    // The line has room for the first letter of the syllable, but not for its vowels.
    expect_alike({{area("abcdเกาะ"), area("abcd\nเกาะ")}});
}

// A word that may break after its last character, and an element's end, still leave the space after them.
TEST_F(Words, TheSpaceAfterAnElementShowsWhateverItsTextEndsIn) {
    expect_alike({
        {"<span>f(x)</span> then <span>why?</span> because <span>50%</span>\nnext <span>(x)</span>&nbsp;then "
         "<span>a-</span> b <span>[c]</span> d <span>{e}</span> f <span>g!</span> h",
         "f(x) then why? because 50% next (x) then a- b [c] d {e} f g! h"},
    });
}

TEST_F(Words, ReferencesAndStyleSheetsGiveWhatThePageMeant) {
    // The code page has no copyright sign, and the degree sign is the pair A1 E3.
    const std::string degree = "\xA1\xE3";
    expect_alike({
        {in_encoding("gb2312", "A&copy;B &#176;C&deg;D&#xB0;E"),
         in_encoding("gb2312", "A B " + degree + "C" + degree + "D" + degree + "E")},
        {in_encoding("utf-8",
                     "<style>.a{color:red;color:blue} .b{color:blue /* not red */}</style>"
                     "<div class=a>Blue</div><div class=b>Blue too</div>"),
         in_encoding("utf-8",
                     "<div><font color=blue>Blue</font></div><div><font color=blue>Blue too</font></div>")},
    });
}

TEST_F(Words, ADateIsShownWithTheSummerTimeOfItsOwnDay) {
    set_environment("TZ", "Europe/Berlin");
    set_setting("daylight_sav", "on");
    constexpr const char* kDates[][2] = {
        {"String(new Date(2024, 9, 15, 12, 0))", "Tue Oct 15 2024 12:00:00 GMT+0200"},
        {"new Date(2024, 9, 15, 12, 0).getTimezoneOffset()", "-120"},
        // The clocks go back at 03:00 summer time, 01:00 UTC.
        {"String(new Date(Date.UTC(2024, 9, 27, 0, 30)))", "Sun Oct 27 2024 02:30:00 GMT+0200"},
        {"String(new Date(Date.UTC(2024, 9, 27, 1, 30)))", "Sun Oct 27 2024 02:30:00 GMT+0100"},
        // A time that the clocks skip in spring.
        {"String(new Date(2024, 2, 31, 2, 30))", "Sun Mar 31 2024 03:30:00 GMT+0200"},
        {"String(new Date(1995, 9, 15, 12, 0))", "Sun Oct 15 1995 12:00:00 GMT+0100"},
    };
    std::string written;
    std::string expected;
    for (const auto& [date, shown] : kDates) {
        written += format("<script>document.write(%s)</script><br>", date);
        expected += std::string(shown) + "<br>";
    }
    expect_alike({{in_encoding("utf-8", written), in_encoding("utf-8", expected)}});
    set_environment("TZ", std::nullopt);
}

TEST_F(Words, ADialogUnderZoomIsShownWholeInItsPlace) {
    // The box of a confirm with two lines of message, and its frames, in the middle of the screen.
    constexpr int kHeight = 170;
    constexpr Rect kDialog = {(1280 - 346) / 2 - 4, (720 - kHeight) / 2 - 4, (1280 + 346) / 2 + 5,
                              (720 + kHeight) / 2 + 5};
    const std::string page = serve(
        "ask.html", dark_page("<a href=\"javascript:confirm('Error occurred, please try again. Shall the box "
                              "look once more?')\">Ask</a><br>" +
                              repeated("Some words under the dialog. ", 200)));
    show(page, "shot page\nkey enter\nshot plain\nkey enter");
    show(page, "key zoom zoom enter\nshot zoomed\nkey left\nshot moved\nkey enter zoom\nshot after");
    EXPECT_FALSE(differ_within(shot("plain"), shot("zoomed"), kDialog));
    EXPECT_TRUE(differ_within(shot("plain"), shot("zoomed"), Rect{0, 0, 1280, kDialog.top}))
        << "it did not zoom";
    EXPECT_TRUE(differ_within(shot("zoomed"), shot("moved"), kDialog)) << "the focus did not move to OK";
    EXPECT_FALSE(differ_within(shot("page"), shot("after"), Rect{0, kNoticeArea.bottom, 1280, 720}));
}

}  // namespace
}  // namespace vexa
