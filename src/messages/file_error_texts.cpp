// Why a file operation failed.
#include "messages/translations.h"

using vexa::Translations;

namespace {

// A language without a text of its own is simply left out of the list, here Thai. Its member then
// takes the default that Translations gives it, or null if it gives none, and goes on into the
// table through VEXA_ENTRIES. A new language has to be inserted at its place in the order of
// declaration, not at the end.
constexpr Translations kFileNoPermit = {
    .en = "Permission denied",
    .zh_hans = "没有权限",
    .zh_hant = "沒有權限",
    .de = "Zugriff verweigert",
    .el = "Δεν επιτρέπεται η πρόσβαση",
    .nl = "Toegang geweigerd",
    .ru = "Доступ запрещён",
    .fr = "Permission refusée",
    .it = "Permesso negato",
    .cs = "Přístup odepřen",
    .sv = "Åtkomst nekad",
    .es = "Permiso denegado",
    .pl = "Brak uprawnień",
    .pt = "Permissão negada",
    .bg = "Достъпът е отказан",
    .no = "Ingen tilgang",
    .hu = "Hozzáférés megtagadva",
    .sl = "Dostop je zavrnjen",
    .ja = "アクセス権がありません",
    .tr = "Erişim reddedildi",
    .vi = "Không có quyền truy cập",
    .da = "Adgang nægtet",
    .he = "אין הרשאה",
};

// This is about the whole file system, not the rights to one file, which kFileNoPermit covers.
// Several translations say disk instead, for instance Greek, Dutch and French. Bulgarian and Thai
// are left out.
constexpr Translations kFileReadonly = {
    .en = "Read-only file system",
    .zh_hans = "文件系统为只读",
    .zh_hant = "檔案系統為唯讀",
    .de = "Dateisystem ist nur lesbar",
    .el = "Δίσκος μόνο για ανάγνωση",
    .nl = "Schijf is alleen-lezen",
    .ru = "Диск только для чтения",
    .fr = "Disque en lecture seule",
    .it = "Disco di sola lettura",
    .cs = "Disk je jen pro čtení",
    .sv = "Skrivskyddat filsystem",
    .es = "Disco de solo lectura",
    .pl = "Dysk tylko do odczytu",
    .pt = "Disco só de leitura",
    .no = "Skrivebeskyttet filsystem",
    .hu = "Írásvédett fájlrendszer",
    .sl = "Disk je samo za branje",
    .ja = "読み取り専用のディスクです",
    .tr = "Salt okunur dosya sistemi",
    .vi = "Hệ thống tệp chỉ đọc",
    .da = "Skrivebeskyttet filsystem",
    .he = "מערכת קבצים לקריאה בלבד",
};

// Every text has one line break, placed by hand, and so takes up two lines. The break is part of
// the string: a translation that is changed has to be split again at the end of a word, as in
// German after "wird". This text covers every language that occurs in this file, Thai included.
constexpr Translations kFileInUse = {
    .en = "File or directory is in \nuse",
    .zh_hans = "文件或目录\n正在使用中",
    .zh_hant = "檔案或目錄\n正在使用中",
    .de = "Datei oder Ordner wird\ngerade verwendet",
    .el = "Το αρχείο ή ο φάκελος\nχρησιμοποιείται",
    .nl = "Het bestand of de map is\nin gebruik",
    .ru = "Файл или папка\nсейчас используется",
    .fr = "Le fichier ou dossier est\nen cours d'utilisation",
    .it = "Il file o la cartella\nè in uso",
    .cs = "Soubor nebo složka\nse právě používá",
    .sv = "Filen eller mappen\nanvänds",
    .es = "El archivo o la carpeta\nestá en uso",
    .pl = "Plik lub folder\njest w użyciu",
    .pt = "O ficheiro ou a pasta\nestá em utilização",
    .bg = "Файлът или папката\nсе използва",
    .no = "Filen eller mappen\ner i bruk",
    .hu = "A fájl vagy mappa\nhasználatban van",
    .sl = "Datoteka ali mapa\nje v uporabi",
    .ja = "ファイルまたはフォルダは\n使用中です",
    .tr = "Dosya veya klasör\nkullanımda",
    .vi = "Tệp hoặc thư mục\nđang được sử dụng",
    .th = "ไฟล์หรือโฟลเดอร์\nกำลังถูกใช้งาน",
    .da = "Filen eller mappen\ner i brug",
    .he = "הקובץ או התיקייה\nבשימוש",
};

// One message serves files and folders alike, so a translation has to name both. Where the phrase
// would get long, a slash joins the two words, as in Dutch "Bestand/map", and the text stays on
// one line without a break.
constexpr Translations kFileNoExist = {
    .en = "File or directory does not exist",
    .zh_hans = "文件或目录不存在",
    .zh_hant = "檔案或目錄不存在",
    .de = "Datei oder Ordner fehlt",
    .el = "Ανύπαρκτο αρχείο ή φάκελος",
    .nl = "Bestand/map bestaat niet",
    .ru = "Нет такого файла или папки",
    .fr = "Fichier ou dossier absent",
    .it = "File o cartella assente",
    .cs = "Soubor/složka neexistuje",
    .sv = "Filen/mappen finns inte",
    .es = "Falta el archivo o carpeta",
    .pl = "Plik/folder nie istnieje",
    .pt = "Ficheiro/pasta inexistente",
    .bg = "Няма такъв файл или папка",
    .no = "Filen/mappen finnes ikke",
    .hu = "A fájl/mappa nem létezik",
    .sl = "Datoteka/mapa ne obstaja",
    .ja = "ファイル/フォルダがありません",
    .tr = "Dosya veya klasör yok",
    .vi = "Tệp/thư mục không tồn tại",
    .da = "Filen/mappen findes ikke",
    .he = "הקובץ או התיקייה לא קיימים",
};

// The wording fits the condition that POSIX calls ELOOP, where following a path meets too many
// symbolic links. It is not a limit on how many links a disk can hold. Greek, Russian, Czech and
// some others say just links and leave out the word symbolic.
constexpr Translations kFileExceedLink = {
    .en = "Too many symbolic links",
    .zh_hans = "符号链接过多",
    .zh_hant = "符號連結過多",
    .de = "Zu viele symbolische Links",
    .el = "Πάρα πολλοί σύνδεσμοι",
    .nl = "Te veel symbolische links",
    .ru = "Слишком много ссылок",
    .fr = "Trop de liens symboliques",
    .it = "Troppi link simbolici",
    .cs = "Příliš mnoho odkazů",
    .sv = "För många symlänkar",
    .es = "Demasiados enlaces",
    .pl = "Za dużo dowiązań",
    .pt = "Demasiadas ligações",
    .no = "For mange symbolske lenker",
    .hu = "Túl sok szimbolikus link",
    .sl = "Preveč simbolnih povezav",
    .ja = "シンボリックリンクが多すぎます",
    .tr = "Çok fazla sembolik bağ",
    .vi = "Quá nhiều liên kết mềm",
    .da = "For mange symbolske links",
    .he = "יותר מדי קישורים סמליים",
};

// The text gives no limit and does not say whether a single name or a whole path is too long, so
// it stays true for either.
constexpr Translations kFileLongName = {
    .en = "Name too long",
    .zh_hans = "名称过长",
    .zh_hant = "名稱過長",
    .de = "Name zu lang",
    .el = "Πολύ μεγάλο όνομα",
    .nl = "Naam te lang",
    .ru = "Слишком длинное имя",
    .fr = "Nom trop long",
    .it = "Nome troppo lungo",
    .cs = "Název je příliš dlouhý",
    .sv = "Namnet är för långt",
    .es = "Nombre demasiado largo",
    .pl = "Nazwa jest za długa",
    .pt = "Nome demasiado longo",
    .bg = "Името е твърде дълго",
    .no = "Navnet er for langt",
    .hu = "A név túl hosszú",
    .sl = "Ime je predolgo",
    .ja = "名前が長すぎます",
    .tr = "Ad çok uzun",
    .vi = "Tên quá dài",
    .da = "Navnet er for langt",
    .he = "השם ארוך מדי",
};

// This means working memory, while kFileNospace means room for files. The two are easy to mix up
// in translation: German has "Arbeitsspeicher" here and "Speicherplatz" there, Dutch has
// "geheugen" and "ruimte".
constexpr Translations kFileNoMemory = {
    .en = "Out of memory",
    .zh_hans = "内存不足",
    .zh_hant = "記憶體不足",
    .de = "Zu wenig Arbeitsspeicher",
    .el = "Ανεπαρκής μνήμη",
    .nl = "Onvoldoende geheugen",
    .ru = "Недостаточно памяти",
    .fr = "Mémoire insuffisante",
    .it = "Memoria esaurita",
    .cs = "Nedostatek paměti",
    .sv = "Slut på minne",
    .es = "Memoria insuficiente",
    .pl = "Brak pamięci",
    .pt = "Memória insuficiente",
    .bg = "Недостатъчно памет",
    .no = "Ikke nok minne",
    .hu = "Nincs elég memória",
    .sl = "Premalo pomnilnika",
    .ja = "メモリが不足しています",
    .tr = "Bellek yetersiz",
    .vi = "Hết bộ nhớ",
    .da = "Ikke nok hukommelse",
    .he = "אין מספיק זיכרון",
};

// The text names neither a cause nor a file, so it gives the user nothing to act on. Where a more
// exact reason is known, one of the other messages says more.
constexpr Translations kFileSystemFault = {
    .en = "System fault",
    .zh_hans = "系统故障",
    .zh_hant = "系統故障",
    .de = "Systemfehler",
    .el = "Σφάλμα συστήματος",
    .nl = "Systeemfout",
    .ru = "Системная ошибка",
    .fr = "Erreur système",
    .it = "Errore di sistema",
    .cs = "Chyba systému",
    .sv = "Systemfel",
    .es = "Fallo del sistema",
    .pl = "Błąd systemu",
    .pt = "Falha do sistema",
    .bg = "Системна грешка",
    .no = "Systemfeil",
    .hu = "Rendszerhiba",
    .sl = "Sistemska napaka",
    .ja = "システムエラー",
    .tr = "Sistem hatası",
    .vi = "Lỗi hệ thống",
    .da = "Systemfejl",
    .he = "תקלת מערכת",
};

// Source means the place or file that something is taken from, not program text. Japanese spells
// this out as the original file, which is a good guide for a new translation.
constexpr Translations kFileInvalidSource = {
    .en = "Invalid source",
    .zh_hans = "来源无效",
    .zh_hant = "來源無效",
    .de = "Ungültige Quelle",
    .el = "Μη έγκυρη προέλευση",
    .nl = "Ongeldige bron",
    .ru = "Недопустимый источник",
    .fr = "Source non valide",
    .it = "Origine non valida",
    .cs = "Neplatný zdroj",
    .sv = "Ogiltig källa",
    .es = "Origen no válido",
    .pl = "Nieprawidłowe źródło",
    .pt = "Origem inválida",
    .bg = "Невалиден източник",
    .no = "Ugyldig kilde",
    .hu = "Érvénytelen forrás",
    .sl = "Neveljaven vir",
    .ja = "元のファイルが無効です",
    .tr = "Geçersiz kaynak",
    .vi = "Nguồn không hợp lệ",
    .da = "Ugyldig kilde",
    .he = "מקור לא תקין",
};

// Czech is left out here although kFileNoMemory has it. The set of languages differs from one text
// to the next, so it cannot be assumed from a neighbour.
constexpr Translations kFileNospace = {
    .en = "Not enough space",
    .zh_hans = "空间不足",
    .zh_hant = "空間不足",
    .de = "Nicht genug Speicherplatz",
    .el = "Ανεπαρκής χώρος",
    .nl = "Onvoldoende ruimte",
    .ru = "Недостаточно места",
    .fr = "Espace insuffisant",
    .it = "Spazio insufficiente",
    .sv = "Utrymmet räcker inte",
    .es = "Espacio insuficiente",
    .pl = "Za mało miejsca",
    .pt = "Espaço insuficiente",
    .bg = "Недостатъчно място",
    .no = "Ikke nok plass",
    .hu = "Nincs elég hely",
    .sl = "Premalo prostora",
    .ja = "空き容量が不足しています",
    .tr = "Yeterli alan yok",
    .vi = "Không đủ dung lượng",
    .da = "Ikke nok plads",
    .he = "אין מספיק מקום",
};

// Some translations, French and Danish among them, speak of the name in place of the file or
// folder, since it is the name that is already taken. Czech, Portuguese, Slovenian, Turkish and
// Thai are left out.
constexpr Translations kFileAlreadyExist = {
    .en = "File or directory already exists",
    .zh_hans = "文件或目录已存在",
    .zh_hant = "檔案或目錄已存在",
    .de = "Datei/Ordner gibt es schon",
    .el = "Το όνομα υπάρχει ήδη",
    .nl = "Bestand of map bestaat al",
    .ru = "Файл или папка уже есть",
    .fr = "Ce nom existe déjà",
    .it = "Il nome esiste già",
    .sv = "Filen/mappen finns redan",
    .es = "Ese nombre ya existe",
    .pl = "Plik/folder już istnieje",
    .bg = "Вече има такъв файл/папка",
    .no = "Navnet finnes allerede",
    .hu = "A fájl/mappa már létezik",
    .ja = "同じ名前がすでに存在します",
    .vi = "Tệp/thư mục đã tồn tại",
    .da = "Navnet findes allerede",
    .he = "השם כבר קיים",
};

// Each text has four lines: three of words, then a blank and the same nine characters in every
// language. The double quote and the backslash are escaped for C++, so each is one byte in the
// string. Where a text is split over two source lines, the compiler joins the pieces with nothing
// between them, so the blank at the end of the first piece is needed. The list is only text: if
// the set of forbidden characters changes, every language has to be edited.
constexpr Translations kFileNameIncorrect = {
    .en = "The following characters\ncannot be used to rename\nthe file or directory\n / : * ? \" < > | \\",
    .zh_hans = "重命名文件\n或目录时\n不能使用下列字符\n / : * ? \" < > | \\",
    .zh_hant = "重新命名檔案\n或目錄時\n不能使用下列字元\n / : * ? \" < > | \\",
    .de = "Die folgenden Zeichen sind\nin Datei- und Ordnernamen\nnicht erlaubt\n / : * ? \" < > | \\",
    .el = "Οι παρακάτω χαρακτήρες\nδεν επιτρέπονται σε όνομα\nαρχείου ή φακέλου\n / : * ? \" < > | \\",
    .nl =
        "De volgende tekens zijn\nniet toegestaan in de naam\nvan een bestand of map\n / : * ? \" < > "
        "| \\",
    .ru = "Следующие символы\nнельзя использовать\nв имени файла или папки\n / : * ? \" < > | \\",
    .fr =
        "Les caractères suivants\nsont interdits dans un nom\nde fichier ou de dossier\n / : * ? \" < "
        "> | \\",
    .it =
        "I seguenti caratteri\nnon sono ammessi nel nome\ndi un file o una cartella\n / : * ? \" < > | "
        "\\",
    .sv = "Följande tecken\nfår inte användas i namnet\npå en fil eller mapp\n / : * ? \" < > | \\",
    .es =
        "Los siguientes caracteres\nno se admiten en nombres\nde archivos o carpetas\n / : * ? \" < > "
        "| \\",
    .pl = "Następujących znaków\nnie można użyć w nazwie\npliku ani folderu\n / : * ? \" < > | \\",
    .no = "Følgende tegn\nkan ikke brukes i navnet\npå en fil eller mappe\n / : * ? \" < > | \\",
    .hu = "A következő karakterek\nnem használhatók fájl\nvagy mappa nevében\n / : * ? \" < > | \\",
    .ja = "ファイルやフォルダの\n名前には次の文字を\n使用できません\n / : * ? \" < > | \\",
    .vi = "Không thể dùng các ký tự\nsau đây để đặt tên\ncho tệp hoặc thư mục\n / : * ? \" < > | \\",
    .da = "Følgende tegn\nkan ikke bruges i navnet\npå en fil eller mappe\n / : * ? \" < > | \\",
    .he = "לא ניתן להשתמש\nבתווים הבאים\nבשם של קובץ או תיקייה\n / : * ? \" < > | \\",
};

// The text states no limit and no file system, so it does not tell the user what size would fit.
// Italian, Czech, Portuguese, Bulgarian, Slovenian, Turkish, Vietnamese, Thai and Danish are left
// out and rest on the default of their member.
constexpr Translations kFileFatOver4G = {
    .en = "File size too big",
    .zh_hans = "文件过大",
    .zh_hant = "檔案過大",
    .de = "Datei zu groß",
    .el = "Πολύ μεγάλο αρχείο",
    .nl = "Bestand te groot",
    .ru = "Файл слишком большой",
    .fr = "Fichier trop volumineux",
    .sv = "Filen är för stor",
    .es = "Archivo demasiado grande",
    .pl = "Plik jest za duży",
    .no = "Filen er for stor",
    .hu = "A fájl túl nagy",
    .ja = "ファイルが大きすぎます",
    .he = "הקובץ גדול מדי",
};

// This one reports that nothing was chosen rather than that something went wrong with a file. The
// exclamation mark follows the habit of each language: Spanish adds an opening mark, French sets a
// blank before it and Chinese uses the full-width sign, so the punctuation should not be made
// uniform.
constexpr Translations kFileNoAudio = {
    .en = "No Songs selected!",
    .zh_hans = "未选择歌曲！",
    .zh_hant = "未選擇歌曲！",
    .de = "Keine Titel ausgewählt!",
    .el = "Δεν επιλέχθηκαν τραγούδια!",
    .nl = "Geen nummers gekozen!",
    .ru = "Песни не выбраны!",
    .fr = "Aucun titre sélectionné !",
    .sv = "Inga låtar har valts!",
    .es = "¡No ha elegido canciones!",
    .pl = "Nie wybrano utworów!",
    .no = "Ingen sanger er valgt!",
    .hu = "Nincs kijelölt dal!",
    .he = "לא נבחרו שירים!",
};

}  // namespace

// The constants above have internal linkage through the unnamed namespace, while the tables stand
// outside it. constinit makes the compiler reject a table that would have to be filled at
// start-up, so the messages are ready before the constructor of any global object runs.
constinit MessageTable file_no_permit = {VEXA_ENTRIES(kFileNoPermit)};
// A text is tied to its table by such a line alone. All constants have the same type, so a wrong
// name here would compile and show the wrong message.
constinit MessageTable file_readonly = {VEXA_ENTRIES(kFileReadonly)};
constinit MessageTable file_in_use = {VEXA_ENTRIES(kFileInUse)};
// This and file_already_exist report opposite conditions under similar names, and the compiler
// cannot catch a mix-up.
constinit MessageTable file_no_exist = {VEXA_ENTRIES(kFileNoExist)};
constinit MessageTable file_exceed_link = {VEXA_ENTRIES(kFileExceedLink)};
constinit MessageTable file_long_name = {VEXA_ENTRIES(kFileLongName)};
constinit MessageTable file_no_memory = {VEXA_ENTRIES(kFileNoMemory)};
constinit MessageTable file_system_fault = {VEXA_ENTRIES(kFileSystemFault)};
constinit MessageTable file_invalid_source = {VEXA_ENTRIES(kFileInvalidSource)};
// This is the table for lack of room on the storage; file_no_memory is the one for lack of working
// memory.
constinit MessageTable file_nospace = {VEXA_ENTRIES(kFileNospace)};
constinit MessageTable file_already_exist = {VEXA_ENTRIES(kFileAlreadyExist)};
// The strings in this table hold three line breaks each where a translation is given, so whatever
// shows them needs room for four lines.
constinit MessageTable file_name_incorrect = {VEXA_ENTRIES(kFileNameIncorrect)};
constinit MessageTable file_fat_over_4g = {VEXA_ENTRIES(kFileFatOver4G)};
// A new message needs both a constant above and a line here. The order of these lines does not
// matter, because each table is an object of its own.
constinit MessageTable file_no_audio = {VEXA_ENTRIES(kFileNoAudio)};
