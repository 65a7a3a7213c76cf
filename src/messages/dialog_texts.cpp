// Titles, questions and buttons of the dialogs that links open.
#include "messages/translations.h"

using vexa::Translations;

namespace {

constexpr Translations kNo = {
    .en = "No",
    .zh_hans = "否",
    .zh_hant = "否",
    .de = "Nein",
    .el = "Όχι",
    .nl = "Nee",
    .ru = "Нет",
    .fr = "Non",
    .sv = "Nej",
    .pl = "Nie",
    .pt = "Não",
    .bg = "Не",
    .no = "Nei",
    .hu = "Nem",
    .sl = "Ne",
    .ja = "いいえ",
    .tr = "Hayır",
    .vi = "Không",
    .th = "ไม่",
    .da = "Nej",
    .he = "לא",
};

constexpr Translations kPopupButtonOk = {
    .en = "OK",
    .sv = "Okej",
    .hu = "Rendben",
    .tr = "Tamam",
    .th = "ตกลง",
    .he = "אישור",
};

constexpr Translations kPopupButtonCancel = {
    .en = "Cancel",
    .zh_hans = "取消",
    .zh_hant = "取消",
    .de = "Abbrechen",
    .el = "Άκυρο",
    .nl = "Annuleren",
    .ru = "Отмена",
    .fr = "Annuler",
    .it = "Annulla",
    .cs = "Zrušit",
    .sv = "Avbryt",
    .es = "Cancelar",
    .pl = "Anuluj",
    .pt = "Cancelar",
    .bg = "Отказ",
    .no = "Avbryt",
    .hu = "Mégse",
    .sl = "Prekliči",
    .ja = "キャンセル",
    .tr = "İptal",
    .vi = "Hủy",
    .th = "ยกเลิก",
    .da = "Annuller",
    .he = "ביטול",
};

constexpr Translations kTorrentPopupTitle = {
    .en = "Torrent file",
    .zh_hans = "种子文件",
    .zh_hant = "種子檔案",
    .de = "Torrent-Datei",
    .el = "Αρχείο torrent",
    .nl = "Torrentbestand",
    .ru = "Торрент-файл",
    .fr = "Fichier torrent",
    .it = "File torrent",
    .sv = "Torrentfil",
    .es = "Archivo torrent",
    .pl = "Plik torrent",
    .pt = "Torrent",
    .no = "Torrentfil",
    .hu = "Torrentfájl",
    .sl = "Torrent",
    .ja = "トレントファイル",
    .tr = "Torrent dosyası",
    .vi = "Tệp torrent",
    .th = "ไฟล์ทอร์เรนต์",
    .da = "Torrentfil",
    .he = "קובץ טורנט",
};

constexpr Translations kTorrentPopupMsg = {
    .en = "Do you want to download \nthe torrent ?",
    .zh_hans = "是否要下载\n此种子？",
    .zh_hant = "是否要下載\n此種子？",
    .de = "Möchten Sie den Torrent\nherunterladen?",
    .el = "Θέλετε να κατεβάσετε\nτο torrent;",
    .nl = "Wilt u de torrent\ndownloaden?",
    .ru = "Вы хотите скачать\nэтот торрент?",
    .fr = "Voulez-vous télécharger\nle torrent ?",
    .it = "Vuoi scaricare\nil torrent?",
    .sv = "Vill du ladda ned\ntorrenten?",
    .es = "¿Desea descargar\nel torrent?",
    .pl = "Czy chcesz pobrać\nten torrent?",
    .pt = "Pretende transferir\no torrent?",
    .bg = "Искате ли да изтеглите\nторента?",
    .no = "Vil du laste ned\ntorrenten?",
    .hu = "Szeretné letölteni\na torrentet?",
    .sl = "Ali želite prenesti\ntorrent?",
    .ja = "このトレントを\nダウンロードしますか？",
    .tr = "Torrenti indirmek\nistiyor musunuz?",
    .vi = "Bạn có muốn tải xuống\ntorrent này không?",
    .th = "ต้องการดาวน์โหลด\nทอร์เรนต์นี้หรือไม่",
    .da = "Vil du downloade\ntorrenten?",
    .he = "האם להוריד\nאת הטורנט?",
};

constexpr Translations kTorrentPopupFailTitle = {
    .en = "Torrent error",
    .zh_hans = "种子错误",
    .zh_hant = "種子錯誤",
    .de = "Torrent-Fehler",
    .el = "Σφάλμα torrent",
    .nl = "Torrentfout",
    .ru = "Ошибка торрента",
    .fr = "Erreur torrent",
    .it = "Errore torrent",
    .sv = "Torrentfel",
    .es = "Error (torrent)",
    .pl = "Błąd torrenta",
    .pt = "Erro de torrent",
    .bg = "Торент: грешка",
    .no = "Torrentfeil",
    .hu = "Torrenthiba",
    .sl = "Napaka torrenta",
    .ja = "トレントエラー",
    .tr = "Torrent hatası",
    .vi = "Lỗi torrent",
    .th = "ทอร์เรนต์ผิดพลาด",
    .da = "Torrentfejl",
    .he = "שגיאת טורנט",
};

constexpr Translations kTorrentPopupFail = {
    .en = "Failed to start up torrent \nprogram",
    .zh_hans = "无法启动\n种子下载程序",
    .zh_hant = "無法啟動\n種子下載程式",
    .de = "Das Torrent-Programm ließ\nsich nicht starten",
    .el = "Αποτυχία εκκίνησης του\nπρογράμματος torrent",
    .nl = "Kan het torrentprogramma\nniet starten",
    .ru = "Не удалось запустить\nторрент-клиент",
    .fr = "Impossible de lancer\nle client torrent",
    .it = "Impossibile avviare\nil programma torrent",
    .cs = "Nepodařilo se spustit\ntorrentový program",
    .sv = "Det gick inte att starta\ntorrentprogrammet",
    .es = "No se pudo iniciar\nel programa de torrent",
    .pl = "Nie udało się uruchomić\nprogramu torrent",
    .pt = "Não foi possível iniciar\no programa de torrents",
    .bg = "Неуспешно стартиране на\nторент клиента",
    .no = "Kunne ikke starte\ntorrentprogrammet",
    .hu = "Nem sikerült elindítani\na torrentprogramot",
    .sl = "Programa za torrente\nni bilo mogoče zagnati",
    .ja = "トレントプログラムを\n起動できませんでした",
    .tr = "Torrent programı\nbaşlatılamadı",
    .vi = "Không thể khởi động\nchương trình torrent",
    .th = "ไม่สามารถเริ่ม\nโปรแกรมทอร์เรนต์ได้",
    .da = "Kunne ikke starte\ntorrentprogrammet",
    .he = "הפעלת תוכנת הטורנט\nנכשלה",
};

constexpr Translations kTorrentPopupBut1 = {
    .en = "Yes",
    .zh_hans = "是",
    .zh_hant = "是",
    .de = "Ja",
    .el = "Ναι",
    .nl = "Ja",
    .ru = "Да",
    .fr = "Oui",
    .it = "Sì",
    .sv = "Ja",
    .es = "Sí",
    .pl = "Tak",
    .pt = "Sim",
    .bg = "Да",
    .no = "Ja",
    .hu = "Igen",
    .sl = "Da",
    .ja = "はい",
    .tr = "Evet",
    .vi = "Có",
    .th = "ใช่",
    .da = "Ja",
    .he = "כן",
};

constexpr Translations kTorrentPopupNeedShare = {
    .en = "EZR harddisk needed to run\ntorrent",
    .zh_hans = "下载种子需要\nEZR 硬盘",
    .zh_hant = "下載種子需要\nEZR 硬碟",
    .de = "Für Torrents wird eine\nEZR-Festplatte benötigt",
    .el = "Απαιτείται δίσκος EZR\nγια τα torrent",
    .nl = "Voor torrents is een\nEZR-schijf nodig",
    .ru = "Для торрентов нужен\nжёсткий диск EZR",
    .fr = "Disque dur EZR requis\npour les torrents",
    .sv = "En EZR-hårddisk krävs\nför torrenter",
    .es = "Se necesita un disco EZR\npara usar torrents",
    .pl = "Torrenty wymagają\ndysku twardego EZR",
    .no = "Du trenger en EZR-harddisk\nfor å bruke torrenter",
    .hu = "A torrentekhez\nEZR-merevlemez szükséges",
};

constexpr Translations kPopupBdTitle = {
    .en = "BD Option",
    .zh_hans = "蓝光选项",
    .zh_hant = "藍光選項",
    .el = "Επιλογή BD",
    .nl = "BD-optie",
    .fr = "Option BD",
    .sv = "BD-alternativ",
    .pl = "Opcja BD",
    .no = "BD-valg",
    .hu = "BD-beállítás",
    .ja = "BDオプション",
    .he = "אפשרות BD",
};

constexpr Translations kPopupBdFull = {
    .en = "Full Navigation",
    .zh_hans = "完整导航",
    .zh_hant = "完整導覽",
    .de = "Volle Navigation",
    .el = "Πλήρης πλοήγηση",
    .nl = "Volledige navigatie",
    .ru = "Полная навигация",
    .fr = "Navigation complète",
    .sv = "Fullständig navigering",
    .es = "Navegación completa",
    .pl = "Pełna nawigacja",
    .no = "Full navigering",
    .hu = "Teljes navigáció",
    .he = "ניווט מלא",
};

constexpr Translations kPopupBdAvchd = {
    .en = "AVCHD + Simple BD",
    .zh_hans = "AVCHD + 简易蓝光",
    .zh_hant = "AVCHD + 簡易藍光",
    .el = "AVCHD + απλό BD",
    .nl = "AVCHD + eenvoudige BD",
    .fr = "AVCHD + BD simple",
    .pl = "AVCHD + prosty BD",
    .hu = "AVCHD + egyszerű BD",
    .he = "AVCHD + BD פשוט",
};

constexpr Translations kPopupBdSimple = {
    .en = "Simple BD only",
    .zh_hans = "仅简易蓝光",
    .zh_hant = "僅簡易藍光",
    .de = "Nur einfache BD",
    .el = "Μόνο απλό BD",
    .nl = "Alleen eenvoudige BD",
    .ru = "Только простой BD",
    .fr = "BD simple uniquement",
    .sv = "Endast enkel BD",
    .es = "Solo BD simple",
    .pl = "Tylko prosty BD",
    .hu = "Csak egyszerű BD",
    .he = "BD פשוט בלבד",
};

constexpr Translations kPopupBdBrowse = {
    .en = "File View",
    .zh_hans = "浏览文件",
    .zh_hant = "瀏覽檔案",
    .de = "Dateiansicht",
    .el = "Προβολή αρχείων",
    .nl = "Bestandsweergave",
    .ru = "Просмотр файлов",
    .fr = "Afficher les fichiers",
    .sv = "Filvy",
    .es = "Ver archivos",
    .pl = "Widok plików",
    .no = "Filvisning",
    .hu = "Fájlnézet",
    .he = "תצוגת קבצים",
};

constexpr Translations kDownloadTitle = {
    .en = "Download",
    .zh_hans = "下载",
    .zh_hant = "下載",
    .el = "Λήψη",
    .ru = "Загрузка",
    .fr = "Téléchargement",
    .sv = "Nedladdning",
    .es = "Descarga",
    .pl = "Pobieranie",
    .no = "Nedlasting",
    .hu = "Letöltés",
    .ja = "ダウンロード",
    .he = "הורדה",
};

constexpr Translations kDownloadBody = {
    .en = "Save to 'Download' folder",
    .zh_hans = "保存到“Download”文件夹",
    .zh_hant = "儲存至「Download」資料夾",
    .de = "In 'Download' speichern",
    .el = "Αποθήκευση στο 'Download'",
    .nl = "Opslaan in map 'Download'",
    .ru = "Сохранить в 'Download'",
    .fr = "Placer dans 'Download'",
    .sv = "Spara i mappen 'Download'",
    .es = "Guardar en 'Download'",
    .pl = "Zapisz w 'Download'",
    .no = "Lagre i mappen 'Download'",
    .hu = "Mentés ide: 'Download'",
    .ja = "「Download」フォルダに保存",
};

constexpr Translations kDownloadFail = {
    .en = "Unable to download",
    .zh_hans = "无法下载",
    .zh_hant = "無法下載",
    .de = "Download-Fehler",
    .el = "Αδύνατη λήψη",
    .nl = "Downloadfout",
    .ru = "Ошибка загрузки",
    .fr = "Échec",
    .sv = "Kan inte hämta",
    .es = "No se descargó",
    .pl = "Błąd pobierania",
    .no = "Kan ikke hente",
    .hu = "Letöltési hiba",
    .ja = "ダウンロード不可",
    .he = "לא ניתן להוריד",
};

constexpr Translations kDownloadFailReason = {
    .en = "Need an internal harddisk to download",
    .zh_hans = "下载需要内置硬盘",
    .zh_hant = "下載需要內接硬碟",
    .de = "Interne Festplatte nötig",
    .el = "Απαιτεί εσωτερικό δίσκο",
    .nl = "Interne schijf vereist",
    .ru = "Нужен внутренний диск",
    .fr = "Disque dur interne requis",
    .sv = "Intern hårddisk krävs",
    .es = "Se requiere disco interno",
    .pl = "Wymagany dysk wewnętrzny",
    .no = "Krever intern harddisk",
    .hu = "Belső merevlemez szükséges",
    .he = "להורדה נדרש דיסק פנימי",
};

}  // namespace

constinit MessageTable popup_button_ok = {VEXA_ENTRIES(kPopupButtonOk)};
constinit MessageTable popup_button_no = {VEXA_ENTRIES(kNo)};
constinit MessageTable popup_button_cancel = {VEXA_ENTRIES(kPopupButtonCancel)};
constinit MessageTable torrent_popup_title = {VEXA_ENTRIES(kTorrentPopupTitle)};
constinit MessageTable torrent_popup_msg = {VEXA_ENTRIES(kTorrentPopupMsg)};
constinit MessageTable torrent_popup_fail_title = {VEXA_ENTRIES(kTorrentPopupFailTitle)};
constinit MessageTable torrent_popup_fail = {VEXA_ENTRIES(kTorrentPopupFail)};
constinit MessageTable torrent_popup_but1 = {VEXA_ENTRIES(kTorrentPopupBut1)};
constinit MessageTable torrent_popup_but2 = {VEXA_ENTRIES(kNo)};
constinit MessageTable torrent_popup_need_share = {VEXA_ENTRIES(kTorrentPopupNeedShare)};
constinit MessageTable popup_bd_title = {VEXA_ENTRIES(kPopupBdTitle)};
constinit MessageTable popup_bd_full = {VEXA_ENTRIES(kPopupBdFull)};
constinit MessageTable popup_bd_avchd = {VEXA_ENTRIES(kPopupBdAvchd)};
constinit MessageTable popup_bd_simple = {VEXA_ENTRIES(kPopupBdSimple)};
constinit MessageTable popup_bd_browse = {VEXA_ENTRIES(kPopupBdBrowse)};
constinit MessageTable download_title = {VEXA_ENTRIES(kDownloadTitle)};
constinit MessageTable download_body = {VEXA_ENTRIES(kDownloadBody)};
constinit MessageTable download_fail = {VEXA_ENTRIES(kDownloadFail)};
constinit MessageTable download_fail_reason = {VEXA_ENTRIES(kDownloadFailReason)};
