#include "widgets/dialog.h"

#include "messages/catalogue.h"
#include "runtime/timers.h"
#include "support/browser_fixture.h"
#include "support/host.h"
#include "widgets/dialog_box.h"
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
    TextEntry entry({.text = "abcdéf"}, Encoding::Utf8, 250, font, text_width_ex(font, "abc"));
    entry.move_to_end();
    EXPECT_EQ(entry.visible(), "déf");
    entry.erase();
    EXPECT_EQ(entry.visible(), "cdé");
    for (int step = 0; step < 4; ++step) entry.move_left();
    EXPECT_EQ(entry.visible(), "bcd");
}

TEST_F(Popup, MessagesBreakBetweenWords) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {try_again_err[0], {"Error occurred, please try", "again."}},
        {"Shall  we\n two", {"Shall  we", " two"}},
        {std::string(40, 'm') + " m", {std::string(28, 'm'), std::string(12, 'm') + " m"}},
        {"一二三四五六七八九十一二三四五六七八九十", {"一二三四五六七八九十一二三四五六七", "八九十"}},
    };
    for (const auto& [text, lines] : cases) {
        const std::vector<std::string_view> shown = message_lines(text);
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end()), lines) << text;
    }

    // Every message of the catalogue, as the box's own dialogs show it. A line may only end within a word
    // that is too wide for any line.
    const FontInfo font = text_font(16, kTeletype, Encoding::Utf8);
    for (const Message message : {torrent_popup_msg,
                                  torrent_popup_fail,
                                  torrent_popup_need_share,
                                  popup_bd_full,
                                  popup_bd_avchd,
                                  popup_bd_simple,
                                  popup_bd_browse,
                                  download_body,
                                  download_fail,
                                  download_fail_reason,
                                  osd_eject_open,
                                  osd_eject_close,
                                  osd_usb_ok,
                                  osd_usb_fail,
                                  osd_usbkb,
                                  osd_usbkb_out,
                                  osd_slave,
                                  osd_slave_out,
                                  slave_restart,
                                  slave_remind,
                                  info_title,
                                  tvmodeonthefly,
                                  error_page_content,
                                  menu_addlist,
                                  menu_dellist,
                                  menu_paste,
                                  menu_move,
                                  menu_del,
                                  menu_clear,
                                  menu_create,
                                  menu_mv,
                                  menu_delone,
                                  menu_delmsg,
                                  menu_folder,
                                  menu_name,
                                  menu_playlist,
                                  menu_nocache,
                                  menu_unmount,
                                  menu_unmount_sata,
                                  menu_unmount_msg,
                                  menu_unmount_sata_msg,
                                  menu_internet_connection,
                                  menu_update_database,
                                  menu_scanning,
                                  file_no_permit,
                                  file_readonly,
                                  file_in_use,
                                  file_no_exist,
                                  file_exceed_link,
                                  file_long_name,
                                  file_no_memory,
                                  file_system_fault,
                                  file_invalid_source,
                                  file_nospace,
                                  file_already_exist,
                                  file_name_incorrect,
                                  file_fat_over_4g,
                                  file_no_audio,
                                  scandisk_fs_err_fixed,
                                  scandisk_fs_err_fixed_reboot,
                                  scandisk_fs_err_unfixed,
                                  scandisk_operation_err,
                                  scandisk_syntax_err,
                                  scandisk_canceled,
                                  scandisk_sharedlib_err,
                                  try_again_err,
                                  start_ezrapps_msg,
                                  stop_ezrapps_msg,
                                  scan_badsectors_msg}) {
        const std::string_view text = message[0];
        for (const std::string_view line : message_lines(text)) {
            const size_t end = line.data() - text.data() + line.size();
            if (end == text.size() || text[end] == '\n' || text[end] == ' ') continue;
            const size_t word = text.find_last_of(" \n", end) + 1;
            const size_t word_end = std::min(text.find_first_of(" \n", end), text.size());
            EXPECT_GT(text_width_ex(font, text.substr(word, word_end - word)), 286) << line << " in " << text;
        }
    }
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
