/*
 * Checks the texts of the interface and the choice of their language. A message is a row of
 * pointers, one for each language with English first, and the language pack keeps its rows in one
 * flat array. The tests look up single texts, then go over whole rows for limits that translations
 * must keep, and last turn names and settings into languages. The tables, the setting and the
 * chosen languages are global, so a test sets what it needs before it reads.
 */
#include "messages/catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "base/text.h"
#include "support/host.h"

namespace vexa {
namespace {

using testing::HasSubstr;

// A message is a bare pointer without a length, so this holds only for rows that have an entry for
// each language.
std::span<const char* const> texts_of(Message message) {
    return {message, kLanguageCount};
}

// The rows lie one after another, so a row begins at its number times the count of languages. The
// result can be used like any other message.
Message pack_row(PackMessage message) {
    return &language_pack[message * kLanguageCount];
}

TEST(Catalogue, PicksTheTextOfTheLanguage) {
    EXPECT_STREQ(translate(popup_button_cancel, Language::English), "Cancel");
    EXPECT_STREQ(translate(popup_button_cancel, Language::Czech), "Zrušit");
    EXPECT_STREQ(translate(popup_button_cancel, Language::Hebrew), "ביטול");
    // A missing message gives null back instead of being read.
    EXPECT_EQ(translate(nullptr, Language::German), nullptr);
    EXPECT_STREQ(input_mode_name(InputMode::Capitals, Language::Thai), "Capslock on");
    EXPECT_STREQ(input_mode_name(InputMode::Digits, Language::Polish), "Wprowadzanie cyfr");
    // The names of the input modes are also reached with one flat index, which must lead to the
    // same text as mode and language do.
    EXPECT_STREQ(numlockkey[38], "Wprowadzanie cyfr");
}

// Compares addresses, not letters: an entry without a translation must be the very pointer of the
// English one, and a copy with the same text would fail.
TEST(Catalogue, AnUntranslatedEntryIsTheEnglishPointer) {
    EXPECT_EQ(translate(popup_button_ok, Language::German), popup_button_ok[0]);
    EXPECT_EQ(translate(error_page_title, Language::Czech), error_page_title[0]);
    EXPECT_EQ(translate(pack_row(PACK_INSTALLING), Language::Russian), pack_row(PACK_INSTALLING)[0]);
    EXPECT_THAT(texts_of(menu_internet_connection), testing::Each(menu_internet_connection[0]));
}

// The rows can be written to, and a lookup must show the new pointer. The old one is put back at
// the end, because the table is shared with the other tests.
TEST(Catalogue, ShowsATextThatTheHostPutIn) {
    const char* const own = std::exchange(osd_usb_ok[static_cast<size_t>(Language::Dutch)], "Klaar");
    EXPECT_STREQ(translate(osd_usb_ok, Language::Dutch), "Klaar");
    osd_usb_ok[static_cast<size_t>(Language::Dutch)] = own;
}

TEST(Catalogue, NoticesFitTheOnScreenDisplay) {
    constexpr size_t kLongestNotice = OSD_TEXT_SIZE - 1;  // and its end
    // Counts bytes, so a letter outside ASCII takes more than one of them. What is appended while
    // the notice is shown has to fit as well, and " 100%" is the longest progress.
    const auto expect_fit = [&](Message message, const std::string& appended) {
        for (const char* text : texts_of(message)) {
            EXPECT_LE((text + appended).size(), kLongestNotice) << text;
        }
    };
    for (const Message message : {osd_eject_open, osd_eject_close, osd_usb_ok, osd_usb_fail, osd_usbkb,
                                  osd_usbkb_out, osd_slave, osd_slave_out, zoom_off, zoom_50, zoom_100}) {
        expect_fit(message, "");
    }
    expect_fit(pack_row(PACK_INSTALLING), "");
    expect_fit(pack_row(PACK_DOWNLOADING), " 100%");
    expect_fit(pack_row(PACK_PROGRESS), " 100%");
}

TEST(Catalogue, TranslationsKeepTheLinesAndTheIndentOfTheEnglishText) {
    // The shape is the number of line ends and the position of the first character that is not a
    // space. A translation that loses a line or an indent differs in one of them.
    const auto shape = [](std::string_view text) {
        return std::pair(std::ranges::count(text, '\n'), text.find_first_not_of(' '));
    };
    for (const Message message :
         {torrent_popup_msg, torrent_popup_fail, slave_restart, menu_delone, menu_delmsg, file_in_use,
          file_name_incorrect, menu_addlist, menu_dellist, menu_paste, menu_move, menu_del, menu_clear,
          menu_create, menu_mv, menu_playlist, menu_nocache, menu_unmount, menu_unmount_sata}) {
        for (const char* text : texts_of(message)) EXPECT_EQ(shape(text), shape(message[0])) << text;
    }
}

TEST(ErrorPage, IsWholeAndInItsOwnWordsInEveryLanguage) {
    for (const Message pages : {error_dat, errorhd_dat}) {
        const auto texts = texts_of(pages);
        // A set drops equal texts, so its size matches only if no two languages share a page.
        EXPECT_EQ(std::set<std::string_view>(texts.begin(), texts.end()).size(), texts.size());
        for (const std::string_view page : texts) {
            // What comes before the charset must be ASCII, since a reader does not know the
            // encoding until then.
            EXPECT_TRUE(std::ranges::all_of(before(page, "charset=utf-8"), is_ascii)) << page;
            EXPECT_TRUE(page.ends_with("</html>\n")) << page;
        }
        EXPECT_THAT(pages[0], HasSubstr(">Request cannot be processed<"));
        EXPECT_THAT(pages[0],
                    testing::ContainsRegex(">Press<.*>return<.*>key to return to the previous screen<"));
        // In Hebrew the name of the key comes before the words around it, so the order is the
        // reverse of the English page.
        EXPECT_THAT(translate(pages, Language::Hebrew), testing::ContainsRegex(">return<.*>לחצו על<"));
    }
}

TEST(LanguageNames, TheInterfaceIgnoresTheCaseOfTheSettingAndThePackDoesNot) {
    struct Case {
        const char* setting;
        Language interface;
        Language pack;
    };
    // Upper case separates the two: "GERMAN_LANG" is German for the interface and English for the
    // pack. "CHINESE_LANG" is English for both. A name without its ending is not a setting.
    const Case cases[] = {
        {"he_lang", Language::Hebrew, Language::Hebrew},
        {"da_lang", Language::Danish, Language::Danish},
        {"chinese_lang", Language::SimplifiedChinese, Language::SimplifiedChinese},
        {"CHINESE_LANG", Language::English, Language::English},
        {"Chinese_Lang_Trad", Language::TraditionalChinese, Language::English},
        {"GERMAN_LANG", Language::German, Language::English},
        {"german", Language::English, Language::English},
        {"", Language::English, Language::English},
    };
    for (const Case& c : cases) {
        set_setting("lang", c.setting);
        // Starts from Thai, which no case expects. A setting that exists, even an empty one, must
        // win over this argument.
        refresh_language_pack(static_cast<uint32_t>(Language::Thai));
        read_language_setting();
        EXPECT_EQ(configured_language(), c.interface) << c.setting;
        EXPECT_EQ(language_pack_index, static_cast<int>(c.pack)) << c.setting;
    }
}

// With no setting the argument decides for the pack, while the interface falls back to English. A
// number that is no language gives 0, English.
TEST(LanguageNames, WithoutASettingThePackKeepsItsLanguage) {
    set_setting("lang", std::nullopt);
    EXPECT_EQ(refresh_language_pack(22), 22);
    read_language_setting();
    EXPECT_STREQ(pack_text(PACK_INSTALLING), "installerer EZR...");
    EXPECT_EQ(configured_language(), Language::English);

    for (const uint32_t unknown : {24u, UINT32_MAX}) EXPECT_EQ(refresh_language_pack(unknown), 0);
    EXPECT_STREQ(pack_text(PACK_PROGRESS), "progress... ");
}

// Short names work here, unlike in the setting, and "CHINESE" in capitals is understood. Unknown
// names give English, so a caller cannot tell them from a request for English.
TEST(LanguageNames, CommandsUseShortNamesOrTheSettingsInAnyCase) {
    EXPECT_EQ(language_named("CHINESE"), Language::SimplifiedChinese);
    EXPECT_EQ(language_named("chinese_trad"), Language::TraditionalChinese);
    EXPECT_EQ(language_named("Bulg"), Language::Bulgarian);
    EXPECT_EQ(language_named("German_Lang"), Language::German);
    for (const char* unknown : {"TH", "th_lang", "german_", ""}) {
        EXPECT_EQ(language_named(unknown), Language::English);
    }
}

}  // namespace
}  // namespace vexa
