#include "widgets/dialog.h"

#include "runtime/timers.h"
#include "support/browser_fixture.h"
#include "support/host.h"
#include "widgets/osd.h"
#include "widgets/text_entry.h"

namespace vexa {
namespace {

using enum RemoteKey;

class Popup : public BrowserTest {
protected:
    static void post(const std::vector<RemoteKey>& keys) {
        for (const RemoteKey key : keys) post_key(key);
    }

    // Runs once the dialog is on the screen.
    static void meanwhile(TimerCallback callback) {
        vexa_add_timer(vexa_init_timer(&page(), std::move(callback)), -1, vexa::Repeat::Once);
    }

    // Between the grey frames, down the middle of the screen.
    static int box_height() {
        const host::Picture screen = host::screenshot();
        for (int y = 0; y < screen.height; ++y) {
            if (screen.at(screen.width / 2, y) == kFrameGrey) return screen.height - 2 * (y + 4);
        }
        return 0;
    }
};

const DialogButton kButton = {"Button"};

TEST_F(Popup, KeysChooseAButton) {
    const Dialog row = {.buttons = {kButton, std::nullopt, kButton}};
    const Dialog list = {.kind = DialogKind::List, .buttons = {std::nullopt, kButton, kButton, kButton}};
    const struct {
        Dialog dialog;
        std::vector<RemoteKey> keys;
        DialogChoice expected;
    } cases[] = {
        {row, {Right, Up, Info, Ok}, DialogChoice::Third},
        {row, {Left, Left, Enter}, DialogChoice::First},
        {row, {Quit}, DialogChoice::None},
        {list, {Left, Info, Enter}, DialogChoice::Fourth},
        {list, {Up, Up, Up, Enter}, DialogChoice::Second},
        {list, {Down, Down, Enter}, DialogChoice::Cancel},
        {{.kind = DialogKind::Information, .buttons = {kButton}}, {Info}, DialogChoice::None},
        {{}, {Left, Enter}, DialogChoice::None},
        {{.timeout_s = 1}, {}, DialogChoice::None},
    };
    for (const auto& each : cases) {
        post(each.keys);
        EXPECT_EQ(popup_general(browser(), each.dialog).choice, each.expected) << "case " << &each - cases;
    }
}

TEST_F(Popup, ThePromptEditsWholeCharacters) {
    const RemoteKey two = key_for('2');
    const std::string full(250, 'a');
    const struct {
        std::string initial;
        std::vector<RemoteKey> keys;
        std::optional<std::string> expected;
    } cases[] = {
        {"é中z", {Right, Right, Clear, key_for('x'), Enter}, "éxz"},
        {"z", {two, two, Right, two, Enter}, "baz"},
        {"ab", {Clear, Down, Left, Clear, Up, PlainDigit9, Enter}, "9b"},
        {"ab", {Down, Down, Right, Up, Clear, Down, Enter}, "a"},
        {"ab", {Down, Down, Right, Enter}, std::nullopt},
        {full + "more", {key_for('x'), Enter}, full},
        {full.substr(1) + "中", {Down, two, two, Enter}, full.substr(1) + "b"},
    };
    for (const auto& each : cases) {
        post(each.keys);
        EXPECT_EQ(popup_prompt(browser(), {.text = each.initial}), each.expected) << "case " << &each - cases;
    }
}

TEST_F(Popup, TheEntryScrollsToKeepItsCursorInView) {
    const FontInfo font = text_font(16, kTeletype, Encoding::Utf8);
    TextEntry entry({.text = "abcdéf"}, 250, font, text_width_ex(font, "abc"));
    entry.move_to_end();
    EXPECT_EQ(entry.visible(), "déf");
    entry.erase();
    EXPECT_EQ(entry.visible(), "cdé");
    for (int step = 0; step < 4; ++step) entry.move_left();
    EXPECT_EQ(entry.visible(), "bcd");
}

TEST_F(Popup, TheBoxGrowsWithItsContentAndLeavesTheScreenAfterwards) {
    const struct {
        const char* name;
        Dialog dialog;
        int height;
    } cases[] = {
        {"empty", {}, 138},
        {"line", {.text = "Delete this file?\n", .buttons = {kButton, kButton, kButton}}, 154},
        {"blank", {.text = "\nSecond line"}, 170},
        {"long",
         {.title = "A title that is too long", .text = std::string(500, 'm'), .buttons = {kButton}},
         202},
        {"entry",
         {.text = "New folder", .text_entry = true, .buttons = {std::nullopt, kButton, kButton}},
         154},
        {"list", {.kind = DialogKind::List, .buttons = {kButton, std::nullopt, kButton}}, 250},
    };
    for (const auto& each : cases) {
        meanwhile([&](PageRecord&) {
            EXPECT_EQ(box_height(), each.height) << each.name;
            save_png(host::screenshot(), std::string("dialog-") + each.name);
            post_key(Quit);
        });
        popup_general(browser(), each.dialog);
        osd_scheduler(*vexa_osd);
        EXPECT_EQ(box_height(), 0);
    }
}

TEST_F(Popup, ItComesBackAfterADialogThatATimerOpened) {
    meanwhile([](PageRecord&) {
        post_key(Enter);
        popup_alert(browser(), {.text = "inner"});
        meanwhile([](PageRecord&) {
            EXPECT_EQ(box_height(), 138);
            post({Left, Enter});
        });
    });
    EXPECT_TRUE(popup_confirm(browser(), {}));
}

TEST_F(Popup, AnActionRunsButNotWhenTheBrowserIsStopped) {
    int runs = 0;
    const Dialog dialog = {.buttons = {DialogButton{"Run", [&] { ++runs; }}}};
    post({Enter, Power});
    popup_general(browser(), dialog);
    EXPECT_EQ(popup_general(browser(), dialog).choice, DialogChoice::None);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vexa
