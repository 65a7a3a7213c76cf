// The page that is shown in place of a document that could not be fetched. The compiler fills the words of
// each language into one template for SD and one for HD screens.
#include <algorithm>
#include <array>
#include <string_view>

#include "base/paths.h"
#include "messages/translations.h"

using vexa::Translations;

namespace {

// These texts have two uses: kPage copies them into the finished pages, and error_page_title hands
// them out as plain strings. C++20 wants the designators in the order in which Translations
// declares its members. A language that gets a page needs a non-null text here, because words_in
// builds a string_view from it while compiling, and a null pointer would stop the build.
constexpr Translations kTitle = {
    .en = "Request cannot be processed",
    .zh_hans = "无法处理请求",
    .zh_hant = "無法處理要求",
    .de = "Anfrage nicht ausführbar",
    .el = "Το αίτημα δεν εκτελέστηκε",
    .nl = "Kan verzoek niet verwerken",
    .ru = "Не удалось выполнить запрос",
    .fr = "Requête impossible à traiter",
    .it = "Richiesta non elaborabile",
    .cs = "Požadavek nelze zpracovat",
    .sv = "Begäran kan inte behandlas",
    .es = "No se pudo procesar la solicitud",
    .pl = "Nie można obsłużyć żądania",
    .pt = "Impossível processar o pedido",
    .bg = "Заявката не може да се изпълни",
    .no = "Kan ikke utføre forespørselen",
    .hu = "A kérés nem dolgozható fel",
    .sl = "Zahteve ni mogoče obdelati",
    .ja = "リクエストを処理できません",
    .tr = "İstek işlenemiyor",
    .vi = "Không thể xử lý yêu cầu",
    .th = "ไม่สามารถดำเนินการตามคำขอได้",
    .da = "Anmodningen kan ikke udføres",
    .he = "לא ניתן לעבד את הבקשה",
};

// The page draws this part of the hint as a key cap.
constexpr std::string_view kKey = "[return]";

// Each hint has to hold kKey byte for byte, since words_in cuts the text there. A hint without it
// could still compile: find would give npos, npos + 8 wraps to 7, and the right-hand part would
// start at byte 7 of the whole hint.
constexpr Translations kHint = {
    .en = "Press [return] key to return to the previous screen",
    .zh_hans = "按 [return] 键返回上一个画面",
    .zh_hant = "按 [return] 鍵返回上一個畫面",
    .de = "Mit [return] zurück zur vorherigen Seite",
    .el = "Πατήστε [return] για την προηγούμενη οθόνη",
    .nl = "Druk op [return] voor het vorige scherm",
    .ru = "Нажмите [return] для возврата назад",
    .fr = "Appuyez sur [return] pour revenir en arrière",
    .it = "Premi [return] per tornare indietro",
    .cs = "Stiskněte [return] pro návrat zpět",
    .sv = "Tryck på [return] för att gå tillbaka",
    .es = "Pulse [return] para volver a la pantalla anterior",
    .pl = "Naciśnij [return] i wróć do poprzedniego ekranu",
    .pt = "Prima [return] para voltar ao ecrã anterior",
    .bg = "Натиснете [return] за предишния екран",
    .no = "Trykk på [return] for å gå til forrige skjerm",
    .hu = "Nyomja meg a [return] gombot a visszalépéshez",
    .sl = "Pritisnite [return] za prejšnji zaslon",
    .ja = "[return] キーを押すと前の画面に戻ります",
    .tr = "Önceki ekrana dönmek için [return] tuşuna basın",
    .vi = "Nhấn phím [return] để về màn hình trước",
    .th = "กดปุ่ม [return] เพื่อกลับไปยังหน้าจอก่อนหน้า",
    .da = "Tryk på [return] for at gå til forrige skærm",
    .he = "לחצו על [return] כדי לחזור למסך הקודם",
};

// Each mark in a template takes the next of the Words.
constexpr char kMark = '@';

// The title, then the hint to the left and to the right of the key cap.
using Words = std::array<std::string_view, 3>;

// The marks stand for the title, the hint left of the key cap and the hint right of it, in that
// order. The path macro sits between raw literals, so it has to be a string literal itself and
// must not contain the mark. The page declares UTF-8 and the words go in unchanged, so the
// compiler has to emit the translations as UTF-8.
constexpr std::string_view kSdTemplate = R"(<html>
<head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head>
<body file bgcolor="#0A446F" background="file://)" VEXA_THEMED_IMAGES R"(/sd/bg.jpg">
<center><table border="0" cellspacing="0" cellpadding="0">
<tr><td height="105"></td></tr>
<tr>
 <td align="right" valign="top">
  <img src="file://)" VEXA_THEMED_IMAGES R"(/sd/invalidsd.png" width="105" height="97"></td>
 <td width="30"></td>
 <td valign="top"><table border="0" cellspacing="0" cellpadding="0">
  <tr><td height="20"></td></tr>
  <tr><td><font size="4" color="user4"><b>@</b></font></td></tr>
  <tr><td height="20"></td></tr>
  <tr><td><table border="0" cellspacing="0" cellpadding="0"><tr>
   <td nowrap><font size="2" color="user1"><b>@</b></font></td>
   <td width="5"></td>
   <td><table border="0" cellspacing="0" cellpadding="0">
    <tr bgcolor="#00bbea"><td height="2" colspan="3"></td></tr>
    <tr>
     <td width="2" bgcolor="user1"></td>
     <td width="60" height="18" align="center"><font size="2" color="user2"><b>return</b></font></td>
     <td width="2" bgcolor="user1"></td>
    </tr>
    <tr bgcolor="#00bbea"><td height="2" colspan="3"></td></tr>
   </table></td>
   <td width="5"></td>
   <td><font size="2" color="user1"><b>@</b></font></td>
  </tr></table></td></tr>
 </table></td>
</tr>
</table></center>
</body>
</html>
)";

// The marks keep the order of the SD page, so the same Words fit both. The style sheet is scanned
// for marks too, which rules out CSS at-rules such as @media.
constexpr std::string_view kHdTemplate = R"(<html>
<head><meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<style type="text/css">
.invalid_title { font-size: 28px; color: user4; }
.note { font-size: 18px; color: user1; }
.note2 { font-size: 18px; color: user2; }
</style></head>
<body file bgcolor="#0A446F" background="file://)" VEXA_THEMED_IMAGES R"(/hd/bg.jpg">
<center><table border="0" cellspacing="0" cellpadding="0">
<tr><td height="212"></td></tr>
<tr>
 <td align="right" valign="top">
  <img src="file://)" VEXA_THEMED_IMAGES R"(/hd/invalidhd.png" width="170" height="170"></td>
 <td width="30"></td>
 <td valign="top"><table border="0" cellspacing="0" cellpadding="0">
  <tr><td height="20"></td></tr>
  <tr><td><b class="invalid_title">@</b></td></tr>
  <tr><td height="30"></td></tr>
  <tr><td><table border="0" cellspacing="0" cellpadding="0"><tr>
   <td nowrap><b class="note">@</b></td>
   <td width="10"></td>
   <td><table border="0" cellspacing="0" cellpadding="0">
    <tr bgcolor="#00bbea"><td height="2" colspan="3"></td></tr>
    <tr>
     <td width="2" bgcolor="user1"></td>
     <td width="80" height="18" align="center"><b class="note2">return</b></td>
     <td width="2" bgcolor="user1"></td>
    </tr>
    <tr bgcolor="#00bbea"><td height="2" colspan="3"></td></tr>
   </table></td>
   <td width="10"></td>
   <td><b class="note">@</b></td>
  </tr></table></td></tr>
 </table></td>
</tr>
</table></center>
</body>
</html>
)";

using Column = const char* Translations::*;

// In English the key is found at byte 6, so first is "Press " and last is " key to return to the
// previous screen", and each then loses one blank. The Japanese hint begins with the key, which
// leaves first empty and the cell before the key cap blank.
constexpr Words words_in(Column language) {
    const std::string_view hint = kHint.*language;
    const size_t key = hint.find(kKey);
    std::string_view first = hint.substr(0, key);
    std::string_view last = hint.substr(key + kKey.size());
    // The template has gaps of its own beside the key cap.
    if (first.ends_with(' ')) first.remove_suffix(1);
    if (last.starts_with(' ')) last.remove_prefix(1);

    // The page sets no direction, so its cells run left to right in every language. A Hebrew
    // reader starts at the right, so the text before the key goes into the cell right of the cap.
    // Another right-to-left language has to be added to this test.
    const bool right_to_left = language == &Translations::he;
    return {kTitle.*language, right_to_left ? last : first, right_to_left ? first : last};
}

// With the terminating NUL.
constexpr size_t filled_size(std::string_view markup, const Words& words) {
    // Each mark vanishes and its word comes in, counted in bytes, not letters. Markup of 100 bytes
    // with words of 5, 10 and 7 gives 100 - 3 + 1 + 22 = 120. This is exact only while a template
    // has one mark for each word.
    size_t size = markup.size() - words.size() + 1;
    for (const std::string_view word : words) size += word.size();
    return size;
}

// There is one array for each pair of template and language, filled while compiling and kept for
// the whole run, so pointers into it stay valid. The template comes in by reference because a
// std::string_view cannot portably be a template argument by value.
template <const std::string_view& markup, Column language>
constexpr auto kPage = [] {
    constexpr Words words = words_in(language);
    // The braces zero the array and the loop stops one byte short of its end, which leaves the
    // terminating NUL. words has to be constexpr because its lengths set the array's size.
    std::array<char, filled_size(markup, words)> page{};
    auto out = page.begin();
    auto word = words.begin();
    for (const char c : markup) {
        if (c == kMark) {
            // Only the markup is scanned, so a mark inside a word is copied as text. A fourth mark
            // would read past the end of words, which the compiler rejects in a constant
            // expression.
            out = std::ranges::copy(*word++, out).out;
        } else {
            *out++ = c;
        }
    }
    return page;
}();

// In Czech the page is translated, but the host's own copy of its words is not.
constexpr Translations without_czech(Translations texts) {
    // texts is a copy, so kTitle and kHint keep their Czech for words_in.
    texts.cs = texts.en;
    return texts;
}

}  // namespace

// The language is pasted in as a member name, which gives the member pointer that kPage takes. The
// macro ends without a comma, so VEXA_FOR_EACH_LANGUAGE has to separate the entries.
#define PAGE(language, markup) kPage<markup, &Translations::language>.data()

constinit const char* const error_dat[] = {VEXA_FOR_EACH_LANGUAGE(PAGE, kSdTemplate)};
// Both arrays take their order from VEXA_FOR_EACH_LANGUAGE, so one index gives the same language
// for either screen.
constinit const char* const errorhd_dat[] = {VEXA_FOR_EACH_LANGUAGE(PAGE, kHdTemplate)};

constinit MessageTable error_page_title = {VEXA_ENTRIES(without_czech(kTitle))};
// The hint goes in whole, with the bracketed key and with the Hebrew parts unswapped, since the
// cutting is done in words_in alone.
constinit MessageTable error_page_content = {VEXA_ENTRIES(without_czech(kHint))};
