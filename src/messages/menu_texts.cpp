// The file manager's menu and its questions. The blanks before a label indent it in the menu.
#include "messages/translations.h"

using vexa::Translations;

namespace {

// The indent is two plain ASCII blanks in every language, Chinese and Hebrew included, so a
// translation without them would stand out in the menu. In Hebrew they come first in memory as
// well, although a right-to-left display puts them at the right edge. Czech, Portuguese,
// Bulgarian, Slovenian, Japanese and Thai are left out and take the default of their member.
constexpr Translations kMenuAddlist = {
    .en = "  Add file to list",
    .zh_hans = "  将文件加入列表",
    .zh_hant = "  將檔案加入清單",
    .de = "  Datei zur Liste hinzufügen",
    .el = "  Προσθήκη αρχείου στη λίστα",
    .nl = "  Bestand aan lijst toevoegen",
    .ru = "  Добавить файл в список",
    .fr = "  Ajouter le fichier à la liste",
    .it = "  Aggiungi file all'elenco",
    .sv = "  Lägg till fil i listan",
    .es = "  Añadir archivo a la lista",
    .pl = "  Dodaj plik do listy",
    .no = "  Legg til fil i listen",
    .hu = "  Fájl hozzáadása a listához",
    .tr = "  Dosyayı listeye ekle",
    .vi = "  Thêm tệp vào danh sách",
    .da = "  Føj fil til listen",
    .he = "  הוספת קובץ לרשימה",
};

// The wording is about the list, not the disk, and has to stay clear of kMenuDel. German, for
// example, uses "entfernen" here and "löschen" there. A translation that blurs the two could lead
// a user to delete files by mistake.
constexpr Translations kMenuDellist = {
    .en = "  Remove file from list",
    .zh_hans = "  从列表中移除文件",
    .zh_hant = "  從清單中移除檔案",
    .de = "  Datei aus Liste entfernen",
    .el = "  Αφαίρεση αρχείου από τη λίστα",
    .nl = "  Bestand uit lijst halen",
    .ru = "  Убрать файл из списка",
    .fr = "  Retirer le fichier de la liste",
    .it = "  Togli file dall'elenco",
    .sv = "  Ta bort fil från listan",
    .es = "  Quitar archivo de la lista",
    .pl = "  Usuń plik z listy",
    .no = "  Fjern fil fra listen",
    .hu = "  Fájl levétele a listáról",
    .tr = "  Dosyayı listeden çıkar",
    .vi = "  Bỏ tệp khỏi danh sách",
    .da = "  Fjern fil fra listen",
    .he = "  הסרת קובץ מהרשימה",
};

// The items to copy are those on the list and the word here gives the destination, so a
// translation needs both parts. Some languages say chosen in place of listed, as Russian and
// Polish do.
constexpr Translations kMenuPaste = {
    .en = "  Copy listed items here",
    .zh_hans = "  将所列项目复制到此处",
    .zh_hant = "  將所列項目複製到此處",
    .de = "  Einträge hierher kopieren",
    .el = "  Αντιγραφή επιλεγμένων εδώ",
    .nl = "  Items hierheen kopiëren",
    .ru = "  Копировать выбранное сюда",
    .fr = "  Copier la sélection ici",
    .it = "  Copia qui gli elementi scelti",
    .sv = "  Kopiera valda objekt hit",
    .es = "  Copiar la selección aquí",
    .pl = "  Kopiuj wybrane tutaj",
    .no = "  Kopier valgte elementer hit",
    .hu = "  Listaelemek másolása ide",
    .tr = "  Listedekileri buraya kopyala",
    .vi = "  Chép các mục đã chọn vào đây",
    .da = "  Kopiér valgte emner hertil",
    .he = "  העתקת פריטי הרשימה לכאן",
};

// In every language this differs from kMenuPaste in the verb alone. A new wording for the items or
// the place belongs in both texts, or the pair no longer matches in the menu.
constexpr Translations kMenuMove = {
    .en = "  Move listed items here",
    .zh_hans = "  将所列项目移动到此处",
    .zh_hant = "  將所列項目移動到此處",
    .de = "  Einträge hierher verschieben",
    .el = "  Μετακίνηση επιλεγμένων εδώ",
    .nl = "  Items hierheen verplaatsen",
    .ru = "  Переместить выбранное сюда",
    .fr = "  Déplacer la sélection ici",
    .it = "  Sposta qui gli elementi scelti",
    .sv = "  Flytta valda objekt hit",
    .es = "  Mover la selección aquí",
    .pl = "  Przenieś wybrane tutaj",
    .no = "  Flytt valgte elementer hit",
    .hu = "  Listaelemek áthelyezése ide",
    .tr = "  Listedekileri buraya taşı",
    .vi = "  Chuyển các mục đã chọn vào đây",
    .da = "  Flyt valgte emner hertil",
    .he = "  העברת פריטי הרשימה לכאן",
};

// This offers to delete the items themselves; Polish even says from the disk, which sets it apart
// from kMenuClear. kMenuDelmsg is the question that goes with it and uses much the same words for
// the items, so the two should be changed together. Thai occurs here and in no other text of this
// file.
constexpr Translations kMenuDel = {
    .en = "  Delete listed items",
    .zh_hans = "  删除所列项目",
    .zh_hant = "  刪除所列項目",
    .de = "  Gewählte Dateien löschen",
    .el = "  Διαγραφή επιλεγμένων",
    .nl = "  Gekozen items verwijderen",
    .ru = "  Удалить выбранное",
    .fr = "  Supprimer la sélection",
    .it = "  Elimina gli elementi scelti",
    .sv = "  Radera valda objekt",
    .es = "  Eliminar la selección",
    .pl = "  Usuń wybrane z dysku",
    .no = "  Slett valgte elementer",
    .hu = "  Kijelölt fájlok törlése",
    .tr = "  Listedekileri sil",
    .vi = "  Xóa các mục đã chọn",
    .th = "  ลบไฟล์ในรายการ",
    .da = "  Slet valgte emner",
    .he = "  מחיקת הפריטים שנבחרו",
};

// By its words this empties the list and leaves the files alone. The questions in this file are
// about deleting and about removing a device; there is none about clearing the list.
constexpr Translations kMenuClear = {
    .en = "  Clear list",
    .zh_hans = "  清空列表",
    .zh_hant = "  清空清單",
    .de = "  Liste leeren",
    .el = "  Εκκαθάριση λίστας",
    .nl = "  Lijst leegmaken",
    .ru = "  Очистить список",
    .fr = "  Vider la liste",
    .it = "  Svuota l'elenco",
    .sv = "  Töm listan",
    .es = "  Vaciar la lista",
    .pl = "  Wyczyść listę",
    .no = "  Tøm listen",
    .hu = "  Lista ürítése",
    .tr = "  Listeyi temizle",
    .vi = "  Làm trống danh sách",
    .da = "  Ryd listen",
    .he = "  ניקוי הרשימה",
};

// kMenuFolder has the matching prompt for the name. English says folder in this file but directory
// in the file error texts, while German has "Ordner" in both, so a translation need not follow the
// change of word.
constexpr Translations kMenuCreate = {
    .en = "  Create folder",
    .zh_hans = "  新建文件夹",
    .zh_hant = "  建立資料夾",
    .de = "  Ordner erstellen",
    .el = "  Δημιουργία φακέλου",
    .nl = "  Map maken",
    .ru = "  Создать папку",
    .fr = "  Créer un dossier",
    .it = "  Crea cartella",
    .sv = "  Skapa mapp",
    .es = "  Crear carpeta",
    .pl = "  Utwórz folder",
    .no = "  Opprett mappe",
    .hu = "  Mappa létrehozása",
    .tr = "  Klasör oluştur",
    .vi = "  Tạo thư mục",
    .da = "  Opret mappe",
    .he = "  יצירת תיקייה",
};

// The entry speaks of a file, while its prompt kMenuName asks just for a new name and would fit a
// folder as well.
constexpr Translations kMenuMv = {
    .en = "  Rename file",
    .zh_hans = "  重命名文件",
    .zh_hant = "  重新命名檔案",
    .de = "  Datei umbenennen",
    .el = "  Μετονομασία αρχείου",
    .nl = "  Bestand hernoemen",
    .ru = "  Переименовать файл",
    .fr = "  Renommer le fichier",
    .it = "  Rinomina file",
    .sv = "  Byt namn på filen",
    .es = "  Renombrar archivo",
    .pl = "  Zmień nazwę pliku",
    .no = "  Gi filen nytt navn",
    .hu = "  Fájl átnevezése",
    .tr = "  Dosyayı yeniden adlandır",
    .vi = "  Đổi tên tệp",
    .da = "  Omdøb fil",
    .he = "  שינוי שם הקובץ",
};

// This question is about a single item, while kMenuDelmsg asks about the whole list. Both are
// broken into two lines by hand and have no indent, as they are not menu entries. The Greek text
// ends in a semicolon because that is the Greek question mark; it is not a typing error.
constexpr Translations kMenuDelone = {
    .en = "Are you sure you want to \ndelete the file or folder?",
    .zh_hans = "确定要删除\n此文件或文件夹吗？",
    .zh_hant = "確定要刪除\n此檔案或資料夾嗎？",
    .de = "Die Datei oder den Ordner\nwirklich löschen?",
    .el = "Να διαγραφεί το αρχείο\nή ο φάκελος;",
    .nl = "Wilt u het bestand of de\nmap echt verwijderen?",
    .ru = "Действительно удалить\nэтот файл или папку?",
    .fr = "Vraiment supprimer\nce fichier ou dossier ?",
    .it = "Vuoi davvero eliminare\nil file o la cartella?",
    .sv = "Vill du verkligen radera\nfilen eller mappen?",
    .es = "¿Seguro que desea eliminar\nel archivo o la carpeta?",
    .pl = "Czy na pewno usunąć\nten plik lub folder?",
    .no = "Vil du virkelig slette\nfilen eller mappen?",
    .hu = "Biztosan törli\na fájlt vagy mappát?",
    .ja = "このファイルまたはフォルダを\n削除しますか？",
    .tr = "Dosya veya klasör\nsilinsin mi?",
    .vi = "Bạn có chắc muốn xóa\ntệp hoặc thư mục này?",
    .da = "Vil du virkelig slette\nfilen eller mappen?",
    .he = "האם למחוק\nאת הקובץ או התיקייה?",
};

// The word all carries the warning here, since the answer concerns everything on the list and not
// one item. Every translation has it, and a new one should keep it.
constexpr Translations kMenuDelmsg = {
    .en = "Are you sure you want to \ndelete all listed items?",
    .zh_hans = "确定要删除\n列表中的所有项目吗？",
    .zh_hant = "確定要刪除\n清單中的所有項目嗎？",
    .de = "Alle gewählten Dateien\nwirklich löschen?",
    .el = "Να διαγραφούν όλα\nτα επιλεγμένα στοιχεία;",
    .nl = "Wilt u alle gekozen items\necht verwijderen?",
    .ru = "Действительно удалить\nвсе выбранные объекты?",
    .fr = "Vraiment supprimer\ntoute la sélection ?",
    .it = "Vuoi davvero eliminare\ntutti gli elementi scelti?",
    .sv = "Vill du verkligen radera\nalla valda objekt?",
    .es = "¿Seguro que desea eliminar\ntoda la selección?",
    .pl = "Czy na pewno usunąć\nwszystkie wybrane pliki?",
    .no = "Vil du virkelig slette\nalle valgte elementer?",
    .hu = "Biztosan törli\naz összes kijelölt fájlt?",
    .ja = "リスト内のすべての項目を\n削除しますか？",
    .tr = "Listedeki tüm öğeler\nsilinsin mi?",
    .vi = "Bạn có chắc muốn xóa\ntất cả các mục đã chọn?",
    .da = "Vil du virkelig slette\nalle valgte emner?",
    .he = "האם למחוק\nאת כל הפריטים שנבחרו?",
};

// This is a label for a name to be entered, so it has neither indent nor line break. Spanish is
// left out, although kMenuName has it. From here on, no text in this file has Italian, Turkish,
// Vietnamese or Danish.
constexpr Translations kMenuFolder = {
    .en = "New folder name",
    .zh_hans = "新文件夹名称",
    .zh_hant = "新資料夾名稱",
    .de = "Neuer Ordner",
    .el = "Όνομα φακέλου",
    .nl = "Naam nieuwe map",
    .ru = "Имя новой папки",
    .fr = "Nom du dossier",
    .sv = "Ny mapp",
    .pl = "Nazwa folderu",
    .no = "Ny mappe",
    .hu = "Új mappa neve",
    .he = "שם תיקייה חדשה",
};

// As a prompt this stands without the indent of kMenuMv. It is kept general, with no word for file
// or folder in any language.
constexpr Translations kMenuName = {
    .en = "New name",
    .zh_hans = "新名称",
    .zh_hant = "新名稱",
    .de = "Neuer Name",
    .el = "Νέο όνομα",
    .nl = "Nieuwe naam",
    .ru = "Новое имя",
    .fr = "Nouveau nom",
    .sv = "Nytt namn",
    .es = "Nuevo nombre",
    .pl = "Nowa nazwa",
    .no = "Nytt navn",
    .hu = "Új név",
    .he = "שם חדש",
};

// A playlist is not the list that kMenuAddlist speaks of. French and Spanish use the same basic
// word for both, so they need the full terms "liste de lecture" and "lista de reproducción" to
// keep them apart.
constexpr Translations kMenuPlaylist = {
    .en = "  Create playlist here",
    .zh_hans = "  在此处创建播放列表",
    .zh_hant = "  在此處建立播放清單",
    .de = "  Playlist hier erstellen",
    .el = "  Νέα λίστα αναπαραγωγής εδώ",
    .nl = "  Hier afspeellijst maken",
    .ru = "  Создать здесь плейлист",
    .fr = "  Créer une liste de lecture ici",
    .sv = "  Skapa spellista här",
    .es = "  Crear lista de reproducción aquí",
    .pl = "  Utwórz tutaj playlistę",
    .no = "  Opprett spilleliste her",
    .hu = "  Lejátszási lista készítése itt",
    .he = "  יצירת רשימת השמעה כאן",
};

// The text speaks of emptying a cache, not of switching it off, whatever the name of the constant
// suggests. Greek and Polish have no loan word here and use a phrase with the word for memory.
constexpr Translations kMenuNocache = {
    .en = "  Clear cache",
    .zh_hans = "  清除缓存",
    .zh_hant = "  清除快取",
    .de = "  Cache leeren",
    .el = "  Εκκαθάριση προσωρινής μνήμης",
    .nl = "  Cache wissen",
    .ru = "  Очистить кэш",
    .fr = "  Vider le cache",
    .sv = "  Rensa cacheminnet",
    .es = "  Vaciar la caché",
    .pl = "  Wyczyść pamięć podręczną",
    .no = "  Tøm hurtigbufferen",
    .hu = "  Gyorsítótár ürítése",
    .he = "  ניקוי המטמון",
};

// USB and SATA each have an entry of their own. One text with a gap for the bus name would be hard
// to share, as the name comes first in German "USB-Gerät" and last in French "périphérique USB".
constexpr Translations kMenuUnmount = {
    .en = "  Remove USB device",
    .zh_hans = "  移除 USB 设备",
    .zh_hant = "  移除 USB 裝置",
    .de = "  USB-Gerät entfernen",
    .el = "  Αφαίρεση συσκευής USB",
    .nl = "  USB-apparaat ontkoppelen",
    .ru = "  Извлечь USB-устройство",
    .fr = "  Retirer le périphérique USB",
    .sv = "  Mata ut USB-enhet",
    .es = "  Quitar dispositivo USB",
    .pl = "  Odłącz urządzenie USB",
    .no = "  Løs ut USB-enhet",
    .hu = "  USB-eszköz leválasztása",
    .he = "  הסרת התקן USB",
};

// This is the text of kMenuUnmount with SATA in place of USB in every language, so a change of
// wording there has to be repeated here.
constexpr Translations kMenuUnmountSata = {
    .en = "  Remove SATA device",
    .zh_hans = "  移除 SATA 设备",
    .zh_hant = "  移除 SATA 裝置",
    .de = "  SATA-Gerät entfernen",
    .el = "  Αφαίρεση συσκευής SATA",
    .nl = "  SATA-apparaat ontkoppelen",
    .ru = "  Извлечь SATA-устройство",
    .fr = "  Retirer le périphérique SATA",
    .sv = "  Mata ut SATA-enhet",
    .es = "  Quitar dispositivo SATA",
    .pl = "  Odłącz urządzenie SATA",
    .no = "  Løs ut SATA-enhet",
    .hu = "  SATA-eszköz leválasztása",
    .he = "  הסרת התקן SATA",
};

// Unlike the questions about deleting, this one has no line break. Several translations are as
// short as the menu entry itself: German differs from it just by the missing indent and the
// question mark, so that mark must not get lost. Greek again uses the semicolon for it.
constexpr Translations kMenuUnmountMsg = {
    .en = "Are you sure you want to  remove the USB device?",
    .zh_hans = "确定要移除 USB 设备吗？",
    .zh_hant = "確定要移除 USB 裝置嗎？",
    .de = "USB-Gerät entfernen?",
    .el = "Αφαίρεση συσκευής USB;",
    .nl = "USB-apparaat ontkoppelen?",
    .ru = "Извлечь USB-устройство?",
    .fr = "Retirer le disque USB ?",
    .sv = "Mata ut USB-enheten?",
    .es = "¿Quitar la unidad USB?",
    .pl = "Odłączyć urządzenie USB?",
    .no = "Løse ut USB-enheten?",
    .hu = "USB-eszköz leválasztása?",
    .ja = "USB機器を取り外しますか？",
    .he = "האם להסיר את התקן ה-USB?",
};

// Apart from the bus name this equals kMenuUnmountMsg in every language. Both questions have a
// Japanese text, although the menu entries that go with them do not.
constexpr Translations kMenuUnmountSataMsg = {
    .en = "Are you sure you want to  remove the SATA device?",
    .zh_hans = "确定要移除 SATA 设备吗？",
    .zh_hant = "確定要移除 SATA 裝置嗎？",
    .de = "SATA-Gerät entfernen?",
    .el = "Αφαίρεση συσκευής SATA;",
    .nl = "SATA-apparaat ontkoppelen?",
    .ru = "Извлечь SATA-устройство?",
    .fr = "Retirer le disque SATA ?",
    .sv = "Mata ut SATA-enheten?",
    .es = "¿Quitar la unidad SATA?",
    .pl = "Odłączyć urządzenie SATA?",
    .no = "Løse ut SATA-enheten?",
    .hu = "SATA-eszköz leválasztása?",
    .ja = "SATA機器を取り外しますか？",
    .he = "האם להסיר את התקן ה-SATA?",
};

// By its words this is a notice, not a question: a scan gives results without a connection too,
// but they may be less accurate for video. English is the one member set here, and the others take
// their default.
constexpr Translations kMenuInternetConnection = {
    .en = "Internet connection not \navailable. Scan result forvideo may not be accurate.",
};

// This reports work in progress, so it has no indent and ends in three dots in every language.
// These are three plain ASCII dots, not the single ellipsis character, also in Chinese and
// Japanese.
constexpr Translations kMenuUpdateDatabase = {
    .en = "Updating database...",
    .zh_hans = "正在更新数据库...",
    .zh_hant = "正在更新資料庫...",
    .de = "Datenbank wird aktualisiert...",
    .el = "Ενημέρωση βάσης...",
    .nl = "Database bijwerken...",
    .ru = "Обновление базы...",
    .fr = "Mise à jour de la base...",
    .sv = "Uppdaterar databasen...",
    .es = "Actualizando la base de datos...",
    .pl = "Aktualizowanie bazy danych...",
    .no = "Oppdaterer databasen...",
    .hu = "Adatbázis frissítése...",
    .ja = "データベースを更新中...",
    .he = "מעדכן מסד נתונים...",
};

// Most texts join the report and a request to wait, all on one line without a break. Japanese
// gives the report alone, so a translation that gets too long can drop the request and still be
// correct.
constexpr Translations kMenuScanning = {
    .en = "Scanning device. Please wait...",
    .zh_hans = "正在扫描设备，请稍候...",
    .zh_hant = "正在掃描裝置，請稍候...",
    .de = "Gerät wird gelesen. Bitte warten...",
    .el = "Σάρωση. Περιμένετε...",
    .nl = "Apparaat scannen. Even geduld...",
    .ru = "Поиск. Подождите...",
    .fr = "Analyse en cours. Patientez...",
    .sv = "Söker igenom enheten. Vänta...",
    .es = "Analizando el dispositivo. Espere...",
    .pl = "Skanowanie urządzenia. Czekaj...",
    .no = "Skanner enheten. Vent litt...",
    .hu = "Eszköz vizsgálata. Várjon...",
    .ja = "機器をスキャン中です...",
    .he = "סורק התקן. נא להמתין...",
};

}  // namespace

// The indent is part of the strings, so text taken from this table for use outside the menu brings
// two leading blanks with it.
constinit MessageTable menu_addlist = {VEXA_ENTRIES(kMenuAddlist)};
constinit MessageTable menu_dellist = {VEXA_ENTRIES(kMenuDellist)};
constinit MessageTable menu_paste = {VEXA_ENTRIES(kMenuPaste)};
constinit MessageTable menu_move = {VEXA_ENTRIES(kMenuMove)};
// Four tables have names that are easily confused. This one offers to delete all listed items,
// menu_dellist takes a file off the list, and menu_delone and menu_delmsg hold the questions. They
// share one type, so the compiler does not notice a swap.
constinit MessageTable menu_del = {VEXA_ENTRIES(kMenuDel)};
constinit MessageTable menu_clear = {VEXA_ENTRIES(kMenuClear)};
constinit MessageTable menu_create = {VEXA_ENTRIES(kMenuCreate)};
constinit MessageTable menu_mv = {VEXA_ENTRIES(kMenuMv)};
// Showing menu_delmsg in place of this table would ask about the whole list when a single file or
// folder is meant.
constinit MessageTable menu_delone = {VEXA_ENTRIES(kMenuDelone)};
constinit MessageTable menu_delmsg = {VEXA_ENTRIES(kMenuDelmsg)};
// This holds the prompt for the name, while menu_create holds the menu entry.
constinit MessageTable menu_folder = {VEXA_ENTRIES(kMenuFolder)};
constinit MessageTable menu_name = {VEXA_ENTRIES(kMenuName)};
constinit MessageTable menu_playlist = {VEXA_ENTRIES(kMenuPlaylist)};
constinit MessageTable menu_nocache = {VEXA_ENTRIES(kMenuNocache)};
constinit MessageTable menu_unmount = {VEXA_ENTRIES(kMenuUnmount)};
constinit MessageTable menu_unmount_sata = {VEXA_ENTRIES(kMenuUnmountSata)};
// For the two kinds of device, the tables ending in msg hold the questions and those without it
// the indented entries.
constinit MessageTable menu_unmount_msg = {VEXA_ENTRIES(kMenuUnmountMsg)};
constinit MessageTable menu_unmount_sata_msg = {VEXA_ENTRIES(kMenuUnmountSataMsg)};
constinit MessageTable menu_internet_connection = {VEXA_ENTRIES(kMenuInternetConnection)};
constinit MessageTable menu_update_database = {VEXA_ENTRIES(kMenuUpdateDatabase)};
constinit MessageTable menu_scanning = {VEXA_ENTRIES(kMenuScanning)};
