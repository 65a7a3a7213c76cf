// The names of the input modes, after the lock keys of a keyboard.
#include "messages/translations.h"

using vexa::Translations;

namespace {

// The three texts in this file list the same languages, so a language has either all its mode
// names or none. Polish names what is typed, here small letters, instead of the state of a lock
// key.
constexpr Translations kSmallLetters = {
    .en = "Numlock off",
    .zh_hant = "關閉數字鎖定",
    .de = "Numlock aus",
    .el = "Αριθμητική διάταξη off",
    .nl = "Numlock uit",
    .sv = "Numlock av",
    .es = "Desactivar BloqNum",
    .pl = "Małe litery",
    .no = "Numlock av",
    .hu = "Számzár ki",
    .ja = "Numlockオフ",
    .da = "Numlock fra",
    .he = "מכובה numlock",
};

constexpr Translations kCapitals = {
    .en = "Capslock on",
    .zh_hant = "開啟大寫鎖定",
    .de = "Capslock an",
    .el = "Κεφαλαία on",
    .nl = "Capslock aan",
    .sv = "Capslock på",
    .es = "Habilitar Capslock",
    .pl = "Duże litery",
    .no = "Capslock På",
    .hu = "Nagybetűk be",
    .ja = "Caplockオン",
    .da = "Capslock til",
    .he = "דולק caplock",
};

constexpr Translations kDigits = {
    .en = "Numlock on",
    .zh_hant = "開啟數字鎖定",
    .de = "Numlock an",
    .el = "Αριθμητική διάταξη on",
    .nl = "Numlock aan",
    .sv = "Numlock på",
    .es = "Habilitar BloqNum",
    .pl = "Wprowadzanie cyfr",
    .no = "Numlock på",
    .hu = "Számzár be",
    .ja = "Numlockオン",
    .da = "Numlock til",
    .he = "דולק numlock",
};

}  // namespace

// Each language fills three entries in a row, so a name stands at 3 * language + mode, with small
// letters 0, capitals 1 and digits 2. For the language at position 2, digits are at 3 * 2 + 2 = 8.
// A language left out still fills its three entries, which keeps the spacing.
#define MODE_NAMES(language, unused) kSmallLetters.language, kCapitals.language, kDigits.language

// constinit concerns the first values only; the pointers are not const and can be changed at run
// time.
constinit const char* numlockkey[] = {VEXA_FOR_EACH_LANGUAGE(MODE_NAMES, )};
