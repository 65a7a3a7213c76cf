// The course and the outcome of a disk scan.
#include "messages/translations.h"

using vexa::Translations;

namespace {

constexpr Translations kScandiskFsErrFixed = {
    .en = "File system errors corrected",
    .zh_hans = "文件系统错误已修复",
    .zh_hant = "檔案系統錯誤已修復",
    .de = "Dateisystemfehler behoben",
    .el = "Τα σφάλματα διορθώθηκαν",
    .nl = "Schijffouten hersteld",
    .ru = "Ошибки на диске исправлены",
    .fr = "Erreurs disque corrigées",
    .sv = "Filsystemfelen har rättats",
    .es = "Disco: errores corregidos",
    .pl = "Naprawiono błędy dysku",
    .no = "Filsystemfeil er rettet",
    .hu = "Fájlrendszerhibák javítva",
    .he = "שגיאות מערכת הקבצים תוקנו",
};

constexpr Translations kScandiskFsErrFixedReboot = {
    .en = "File system errors corrected, system should be rebooted.",
    .zh_hans = "文件系统错误已修复，请重新启动。",
    .zh_hant = "檔案系統錯誤已修復，請重新啟動。",
    .de = "Dateisystemfehler behoben, bitte neu starten.",
    .el = "Έγινε διόρθωση σφαλμάτων, απαιτείται επανεκκίνηση.",
    .nl = "Schijffouten gecorrigeerd, start opnieuw op.",
    .ru = "Дисковые ошибки устранены, нужна перезагрузка.",
    .fr = "Erreurs disque corrigées, veuillez redémarrer.",
    .sv = "Filsystemfelen är rättade, starta om systemet.",
    .es = "Disco: errores corregidos, reinicie el sistema.",
    .pl = "Naprawiono błędy na dysku, uruchom system ponownie.",
    .no = "Filsystemfeil er reparert, start systemet på nytt.",
    .hu = "Fájlrendszerhibák javítva, indítsa újra a rendszert.",
    .he = "שגיאות מערכת הקבצים תוקנו, יש להפעיל מחדש.",
};

constexpr Translations kScandiskFsErrUnfixed = {
    .en = "File system errors left uncorrected.",
    .zh_hans = "文件系统错误未修复。",
    .zh_hant = "檔案系統錯誤未修復。",
    .de = "Dateisystemfehler bleiben.",
    .el = "Απομένουν σφάλματα δίσκου.",
    .nl = "Er zijn nog schijffouten.",
    .ru = "На диске остались ошибки.",
    .fr = "Erreurs non corrigées.",
    .sv = "Filsystemfel kvarstår.",
    .es = "Quedan errores de disco.",
    .pl = "Na dysku pozostały błędy.",
    .no = "Filsystemfeil gjenstår.",
    .hu = "Maradtak lemezhibák.",
    .he = "נותרו שגיאות בדיסק.",
};

constexpr Translations kScandiskOperationErr = {
    .en = "Operational error.",
    .zh_hans = "操作错误。",
    .zh_hant = "操作錯誤。",
    .de = "Fehler bei der Ausführung.",
    .el = "Σφάλμα λειτουργίας.",
    .nl = "Fout bij het uitvoeren.",
    .ru = "Ошибка выполнения.",
    .fr = "Erreur d'exécution.",
    .sv = "Körningsfel.",
    .es = "Error de funcionamiento.",
    .pl = "Błąd działania.",
    .no = "Feil under kjøring.",
    .hu = "Működési hiba.",
    .ja = "実行エラーです。",
    .he = "שגיאת הפעלה.",
};

constexpr Translations kScandiskSyntaxErr = {
    .en = "Usage or syntax error.",
    .zh_hans = "用法或语法错误。",
    .zh_hant = "用法或語法錯誤。",
    .de = "Aufruf- oder Syntaxfehler.",
    .el = "Σφάλμα χρήσης ή σύνταξης.",
    .nl = "Gebruiks- of syntaxfout.",
    .ru = "Ошибка вызова/синтаксиса.",
    .fr = "Erreur d'usage ou syntaxe.",
    .sv = "Anrops- eller syntaxfel.",
    .es = "Error de uso o sintaxis.",
    .pl = "Błąd użycia lub składni.",
    .no = "Bruks- eller syntaksfeil.",
    .hu = "Hívási vagy formai hiba.",
    .ja = "使用法または構文のエラーです。",
    .he = "שגיאת שימוש או תחביר.",
};

constexpr Translations kScandiskCanceled = {
    .en = "Scan disk canceled by user's request.",
    .zh_hant = "使用者已取消磁碟掃描。",
    .de = "Prüfung wurde abgebrochen.",
    .el = "Ο έλεγχος ακυρώθηκε.",
    .nl = "Schijfcontrole afgebroken.",
    .ru = "Проверка диска отменена.",
    .fr = "Analyse du disque annulée.",
    .sv = "Diskkontrollen avbröts.",
    .es = "Análisis cancelado.",
    .pl = "Anulowano skanowanie.",
    .no = "Diskkontroll avbrutt.",
    .hu = "Ellenőrzés megszakítva.",
    .he = "סריקת הדיסק בוטלה.",
};

constexpr Translations kScandiskSharedlibErr = {
    .en = "Shared library error.",
    .zh_hans = "共享库错误。",
    .zh_hant = "共用程式庫錯誤。",
    .de = "Bibliotheksfehler.",
    .el = "Σφάλμα κοινής βιβλιοθήκης.",
    .nl = "Fout in een bibliotheek.",
    .ru = "Ошибка общей библиотеки.",
    .fr = "Erreur de bibliothèque.",
    .sv = "Fel i delat bibliotek.",
    .es = "Error de biblioteca.",
    .pl = "Błąd biblioteki.",
    .no = "Feil i delt bibliotek.",
    .hu = "Programkönyvtár-hiba.",
    .ja = "共有ライブラリのエラーです。",
    .he = "שגיאה בספרייה משותפת.",
};

constexpr Translations kTryAgainErr = {
    .en = "Error occurred, please try again.",
    .zh_hans = "发生错误，请重试。",
    .zh_hant = "發生錯誤，請再試一次。",
    .de = "Fehler, bitte wiederholen.",
    .el = "Σφάλμα, δοκιμάστε ξανά.",
    .nl = "Fout, probeer het opnieuw.",
    .ru = "Ошибка, повторите попытку.",
    .fr = "Erreur, réessayez.",
    .it = "Errore, riprova.",
    .sv = "Fel uppstod, försök igen.",
    .es = "Error, inténtelo de nuevo.",
    .pl = "Błąd, spróbuj ponownie.",
    .pt = "Erro, tente novamente.",
    .bg = "Грешка, опитайте отново.",
    .no = "Noe gikk galt, prøv igjen.",
    .hu = "Hiba, próbálja újra.",
    .sl = "Napaka, poskusite znova.",
    .ja = "エラーです。再試行してください。",
    .tr = "Hata, yeniden deneyin.",
    .vi = "Có lỗi, vui lòng thử lại.",
    .th = "เกิดข้อผิดพลาด โปรดลองใหม่",
    .da = "Noget gik galt, prøv igen.",
    .he = "אירעה שגיאה, נסו שוב.",
};

constexpr Translations kStartEzrappsMsg = {
    .en = "Starting EZR applications...",
    .zh_hans = "正在启动 EZR 应用程序...",
    .zh_hant = "正在啟動 EZR 應用程式...",
    .de = "EZR-Anwendungen werden gestartet...",
    .el = "Έναρξη εφαρμογών EZR...",
    .nl = "EZR-toepassingen starten...",
    .ru = "Запуск служб EZR...",
    .fr = "Démarrage des applications EZR...",
    .sv = "Startar EZR-program...",
    .es = "Iniciando aplicaciones EZR...",
    .pl = "Uruchamianie aplikacji EZR...",
    .no = "Starter EZR-programmer...",
    .hu = "EZR-alkalmazások indítása...",
    .ja = "EZRアプリを起動中...",
};

constexpr Translations kStopEzrappsMsg = {
    .en = "Stopping EZR applications...",
    .zh_hans = "正在停止 EZR 应用程序...",
    .zh_hant = "正在停止 EZR 應用程式...",
    .de = "EZR-Anwendungen werden beendet...",
    .el = "Λήξη εφαρμογών EZR...",
    .nl = "EZR-toepassingen stoppen...",
    .ru = "Остановка служб EZR...",
    .fr = "Arrêt des applications EZR...",
    .sv = "Stoppar EZR-program...",
    .es = "Deteniendo aplicaciones EZR...",
    .pl = "Zatrzymywanie aplikacji EZR...",
    .no = "Stopper EZR-programmer...",
    .hu = "EZR-alkalmazások leállítása...",
    .ja = "EZRアプリを停止中...",
};

constexpr Translations kScanBadsectorsMsg = {
    .en = "Scanning bad sector(s)...",
    .zh_hant = "正在掃描損壞磁區...",
    .de = "Suche nach defekten Sektoren...",
    .el = "Έλεγχος τομέων...",
    .nl = "Zoeken naar defecte sectoren...",
    .ru = "Проверка секторов...",
    .fr = "Recherche de secteurs défectueux...",
    .sv = "Söker efter skadade sektorer...",
    .es = "Buscando sectores dañados...",
    .pl = "Szukanie uszkodzonych sektorów...",
    .no = "Søker etter skadde sektorer...",
    .hu = "Hibás szektorok keresése...",
    .he = "סורק סקטורים פגומים...",
};

constexpr Translations kScanPassName = {
    .en = "Pass",
    .de = "Durchlauf",
    .el = "Πέρασμα",
    .nl = "Ronde",
    .ru = "Проход",
    .fr = "Passe",
    .sv = "Omgång",
    .es = "Pasada",
    .hu = "Menet",
};

constexpr Translations kScanStageName = {
    .en = "stage",
    .de = "Phase",
    .el = "στάδιο",
    .nl = "fase",
    .ru = "этап",
    .sv = "steg",
    .es = "fase",
    .pl = "etap",
    .no = "trinn",
    .hu = "szakasz",
};

}  // namespace

constinit MessageTable scandisk_fs_err_fixed = {VEXA_ENTRIES(kScandiskFsErrFixed)};
constinit MessageTable scandisk_fs_err_fixed_reboot = {VEXA_ENTRIES(kScandiskFsErrFixedReboot)};
constinit MessageTable scandisk_fs_err_unfixed = {VEXA_ENTRIES(kScandiskFsErrUnfixed)};
constinit MessageTable scandisk_operation_err = {VEXA_ENTRIES(kScandiskOperationErr)};
constinit MessageTable scandisk_syntax_err = {VEXA_ENTRIES(kScandiskSyntaxErr)};
constinit MessageTable scandisk_canceled = {VEXA_ENTRIES(kScandiskCanceled)};
constinit MessageTable scandisk_sharedlib_err = {VEXA_ENTRIES(kScandiskSharedlibErr)};
constinit MessageTable try_again_err = {VEXA_ENTRIES(kTryAgainErr)};
constinit MessageTable start_ezrapps_msg = {VEXA_ENTRIES(kStartEzrappsMsg)};
constinit MessageTable stop_ezrapps_msg = {VEXA_ENTRIES(kStopEzrappsMsg)};
constinit MessageTable scan_badsectors_msg = {VEXA_ENTRIES(kScanBadsectorsMsg)};
constinit MessageTable scan_pass_name = {VEXA_ENTRIES(kScanPassName)};
constinit MessageTable scan_stage_name = {VEXA_ENTRIES(kScanStageName)};
