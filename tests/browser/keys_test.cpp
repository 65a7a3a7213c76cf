// Multi-tap, and the keys that work on the box rather than on the page.
#include <fcntl.h>
#include <sys/stat.h>

#include "browser/shell_fixture.h"

namespace vexa {
namespace {

using Keys = ShellTest;

// Key 2 runs through a, b, c, 2 and starts again, so five taps give a. Another key settles the
// letter. The mode key goes from small letters to capitals, to digits and back. The field holds
// four characters: in "23456" the 6 is lost, but in "234555" the last letter can still go from j
// to l.
TEST_F(Keys, MultiTapWalksTheRowOfAKey) {
    // ' ' lets the wait run out, '>' is RIGHT and '^' the key of the input mode.
    const std::pair<const char*, const char*> cases[] = {
        {"222", "c"},     {"2222", "2"}, {"22222", "a"},    {"223", "bd"},
        {"22 2", "ba"},   {"2>2", "aa"}, {"0011", " ."},    {"^7777 7", "SP"},
        {"^^220", "220"}, {"^^^2", "a"}, {"23456", "adgj"}, {"234555", "adgl"},
    };
    for (const auto& [keys, text] : cases) {
        // The link beside the field would take the focus if Right did more than settle the tapped
        // letter, and "2>2" would not give "aa".
        show("<input maxlength=4><a href=beside>beside</a>");
        // Cases with ^ leave another mode behind.
        context().input_mode = InputMode::SmallLetters;
        for (const char key : std::string_view(keys)) {
            if (key == ' ') {
                let_key_timer_run_out();
            } else {
                press({key == '>' ? Right : key == '^' ? RemoteKey::InputMode : key_for(key)});
            }
        }
        EXPECT_EQ(std::get<TextField>(control(0).state).text, text) << keys;
    }
}

TEST_F(Keys, PlainDigitsAndRawCodesAreTranslated) {
    put_file("/opt/zeruvavu/default/preferences.htm", "preferences");
    show("<input>");
    // Plain digits are typed at once, so two nines stay two nines. Code 127 then acts as Clear and
    // removes the 0.
    press({PlainDigit9, PlainDigit9, PlainDigit0, static_cast<RemoteKey>(127)});
    EXPECT_EQ(std::get<TextField>(control(0).state).text, "99");
    press({static_cast<RemoteKey>(153)});
    EXPECT_EQ(context().zoom, Zoom::FourThirds);
    press({static_cast<RemoteKey>(134)});
    EXPECT_EQ(shown_text(), "preferences");
}

TEST_F(Keys, TheClockReadsTwelveHours) {
    const std::pair<int, const char*> cases[] = {{0, "00:.. am"}, {12, "12:.. pm"}, {13, "01:.. pm"}};
    for (const auto& [hour, pattern] : cases) {
        // A time zone in which it is now half past that hour.
        const long ahead = (hour * 60 + 30 - time(nullptr) / 60 % 1440 + 1440) % 1440;
        // A minus in TZ means east of UTC. At 10:00 UTC, hour 0 needs 30 - 600 + 1440 = 870
        // minutes, so the zone is 14:30 ahead and the local time 00:30.
        setenv("TZ", format("BOX-%ld:%02ld", ahead / 60, ahead % 60).c_str(), 1);
        tzset();
        press({Time});
        EXPECT_THAT(text_on_screen(), testing::MatchesRegex(pattern));
    }
}

TEST_F(Keys, MemoryShowsItsUseAndEjectTellsTheDrive) {
    // Eject leaves the notice of the Memory key on the screen.
    press({Memory, Eject});
    EXPECT_THAT(text_on_screen(), testing::MatchesRegex("Memory Used [0-9]{1,2}%"));

    mkfifo("/tmp/cdpipe", kAllWrite);
    // Opened without blocking, since no writer is there yet.
    const Descriptor drive = open_file("/tmp/cdpipe", O_RDONLY | O_NONBLOCK);
    press({Eject});
    // The length is given because the message ends in a null character, at which a plain literal
    // would stop: 11 letters, the newline and the null make 13.
    EXPECT_EQ(read_all(drive), std::string("eject@cdrom\n\0", 13));
}

}  // namespace
}  // namespace vexa
