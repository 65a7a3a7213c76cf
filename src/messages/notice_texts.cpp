// What the on-screen display and the box report about drives, keys and the picture.
#include "messages/translations.h"

using vexa::Translations;

namespace {

constexpr Translations kOsdEjectOpen = {
    .en = "Open",
    .zh_hans = "打开",
    .zh_hant = "開啟",
    .de = "Öffnen",
    .el = "Άνοιγμα",
    .ru = "Открыть",
    .fr = "Ouvrir",
    .it = "Apri",
    .sv = "Öppna",
    .es = "Abrir",
    .pl = "Otwórz",
    .pt = "Abrir",
    .bg = "Отваряне",
    .no = "Åpne",
    .hu = "Nyitás",
    .sl = "Odpri",
    .ja = "開く",
    .tr = "Aç",
    .vi = "Mở",
    .th = "เปิด",
    .da = "Åbn",
    .he = "פתיחה",
};

constexpr Translations kOsdEjectClose = {
    .en = "Close",
    .zh_hans = "关闭",
    .zh_hant = "關閉",
    .de = "Schließen",
    .el = "Κλείσιμο",
    .nl = "Sluiten",
    .ru = "Закрыть",
    .fr = "Fermer",
    .it = "Chiudi",
    .sv = "Stäng",
    .es = "Cerrar",
    .pl = "Zamknij",
    .pt = "Fechar",
    .bg = "Затваряне",
    .no = "Lukk",
    .hu = "Zárás",
    .sl = "Zapri",
    .ja = "閉じる",
    .tr = "Kapat",
    .vi = "Đóng",
    .th = "ปิด",
    .da = "Luk",
    .he = "סגירה",
};

constexpr Translations kOsdUsbOk = {
    .en = "USB device loaded",
    .zh_hans = "USB 设备已加载",
    .zh_hant = "USB 裝置已載入",
    .de = "USB-Gerät bereit",
    .el = "Συσκευή USB έτοιμη",
    .nl = "USB-apparaat geladen",
    .ru = "USB-диск подключён",
    .fr = "Périphérique USB prêt",
    .it = "Dispositivo USB caricato",
    .sv = "USB-enheten är klar",
    .es = "Dispositivo USB cargado",
    .pl = "Urządzenie USB gotowe",
    .pt = "Dispositivo USB carregado",
    .no = "USB-enheten er klar",
    .hu = "USB-eszköz betöltve",
    .sl = "Naprava USB je naložena",
    .ja = "USB機器を認識しました",
    .tr = "USB aygıtı yüklendi",
    .vi = "Đã nhận thiết bị USB",
    .th = "USB พร้อมใช้",
    .da = "USB-enheden er klar",
    .he = "התקן USB נטען",
};

constexpr Translations kOsdUsbFail = {
    .en = "USB failed",
    .zh_hans = "USB 加载失败",
    .zh_hant = "USB 載入失敗",
    .de = "USB-Fehler",
    .el = "Σφάλμα USB",
    .nl = "USB-fout",
    .ru = "Ошибка USB",
    .fr = "Échec USB",
    .it = "Errore USB",
    .sv = "USB-fel",
    .es = "Error de USB",
    .pl = "Błąd USB",
    .pt = "Falha de USB",
    .bg = "Грешка в USB",
    .no = "USB-feil",
    .hu = "USB-hiba",
    .sl = "Napaka USB",
    .ja = "USBエラー",
    .tr = "USB hatası",
    .vi = "Lỗi USB",
    .th = "USB ล้มเหลว",
    .da = "USB-fejl",
    .he = "תקלת USB",
};

constexpr Translations kOsdUsbkb = {
    .en = "USB keyboard detected",
    .zh_hant = "偵測到 USB 鍵盤",
    .de = "USB-Tastatur erkannt",
    .el = "Νέο πληκτρολόγιο USB",
    .nl = "USB-toetsenbord gevonden",
    .ru = "Клавиатура найдена",
    .fr = "Clavier USB détecté",
    .it = "Tastiera USB rilevata",
    .sv = "USB-tangentbord hittat",
    .es = "Teclado USB detectado",
    .pl = "Wykryto klawiaturę USB",
    .no = "USB-tastatur funnet",
    .hu = "USB-billentyűzet észlelve",
    .tr = "USB klavye algılandı",
    .vi = "Đã nhận bàn phím USB",
    .da = "USB-tastatur fundet",
    .he = "זוהתה מקלדת USB",
};

constexpr Translations kOsdUsbkbOut = {
    .en = "USB keyboard removed",
    .zh_hant = "已移除 USB 鍵盤",
    .de = "USB-Tastatur entfernt",
    .el = "Χωρίς πληκτρολόγιο USB",
    .nl = "USB-toetsenbord verwijderd",
    .ru = "Клавиатура отключена",
    .fr = "Clavier USB retiré",
    .it = "Tastiera USB rimossa",
    .sv = "USB-tangentbord borttaget",
    .es = "Teclado USB desconectado",
    .pl = "Odłączono klawiaturę USB",
    .no = "USB-tastatur fjernet",
    .hu = "USB-billentyűzet eltávolítva",
    .tr = "USB klavye çıkarıldı",
    .vi = "Đã rút bàn phím USB",
    .da = "USB-tastatur fjernet",
    .he = "מקלדת USB נותקה",
};

constexpr Translations kOsdSlave = {
    .en = "USB connected to PC",
    .zh_hant = "USB 已連接至電腦",
    .de = "USB mit PC verbunden",
    .el = "Σύνδεση USB με PC",
    .nl = "USB verbonden met pc",
    .ru = "USB подключён к ПК",
    .fr = "USB connecté au PC",
    .it = "USB collegato al PC",
    .sv = "USB ansluten till datorn",
    .es = "USB conectado al PC",
    .pl = "USB podłączone do komputera",
    .no = "USB koblet til PC",
    .hu = "USB csatlakoztatva a PC-hez",
    .tr = "USB bilgisayara bağlandı",
    .vi = "Đã nối USB với máy tính",
    .da = "USB sluttet til pc",
    .he = "USB מחובר למחשב",
};

constexpr Translations kOsdSlaveOut = {
    .en = "USB disconnected from PC",
    .zh_hant = "USB 已與電腦中斷連接",
    .de = "USB vom PC getrennt",
    .el = "Αποσύνδεση USB από PC",
    .nl = "USB losgekoppeld van pc",
    .ru = "USB отключён от ПК",
    .fr = "USB déconnecté du PC",
    .it = "USB scollegato dal PC",
    .sv = "USB frånkopplad från datorn",
    .es = "USB desconectado del PC",
    .pl = "USB odłączone od komputera",
    .no = "USB koblet fra PC",
    .hu = "USB leválasztva a PC-ről",
    .tr = "USB bilgisayardan ayrıldı",
    .vi = "Đã ngắt USB khỏi máy tính",
    .th = "ถอด USB จาก PC",
    .da = "USB koblet fra pc",
    .he = "USB נותק מהמחשב",
};

constexpr Translations kSlaveRestart = {
    .en = "Failed to access hard disk\nor cdrom. Please restart\nyour player",
    .zh_hans = "无法访问硬盘\n或光驱。请重新启动\n播放器",
    .zh_hant = "無法存取硬碟\n或光碟機。請重新啟動\n播放器",
    .de = "Kein Zugriff auf Platte\noder CD-ROM. Bitte den\nPlayer neu starten",
    .el = "Αδύνατη πρόσβαση σε δίσκο\nή CD-ROM. Επανεκκινήστε\nτη συσκευή",
    .nl = "Geen toegang tot schijf\nof cd-rom. Start de\nspeler opnieuw op",
    .ru = "Нет доступа к диску\nили CD-ROM. Перезапустите\nпроигрыватель",
    .fr = "Disque dur ou CD-ROM\ninaccessible. Veuillez\nredémarrer le lecteur",
    .it = "Disco rigido o CD-ROM\nnon accessibile. Riavvia\nil lettore",
    .sv = "Kan inte nå hårddisken\neller cd-rom. Starta om\nspelaren",
    .es = "Sin acceso al disco duro\no al CD-ROM. Reinicie\nel reproductor",
    .pl = "Brak dostępu do dysku\nlub CD-ROM. Uruchom\nodtwarzacz ponownie",
    .no = "Ingen tilgang til harddisk\neller CD-ROM. Start\nspilleren på nytt",
    .hu = "A merevlemez vagy a CD-ROM\nnem érhető el. Indítsa\nújra a lejátszót",
    .ja = "ハードディスクやCD-ROMに\nアクセスできません。\n本体を再起動してください",
    .vi = "Không thể truy cập ổ cứng\nhoặc CD-ROM. Hãy khởi động\nlại đầu phát",
    .da = "Ingen adgang til harddisk\neller cd-rom. Genstart\nafspilleren",
    .he = "אין גישה לדיסק הקשיח\nאו לתקליטור. יש להפעיל\nמחדש את הנגן",
};

constexpr Translations kSlaveRemind = {
    .en = "Removing hard disk/cdrom\nfrom EZR player",
    .zh_hans = "正在从 EZR 播放器\n移除硬盘/光驱",
    .zh_hant = "正在從 EZR 播放器\n移除硬碟/光碟機",
    .de = "Festplatte/CD-ROM wird\nvom EZR-Player getrennt",
    .el = "Αφαίρεση δίσκου/CD-ROM\nαπό τη συσκευή EZR",
    .nl = "Schijf/cd-rom loskoppelen\nvan de EZR-speler",
    .ru = "Отключение диска/CD-ROM\nот проигрывателя EZR",
    .fr = "Retrait du disque/CD-ROM\ndu lecteur EZR",
    .sv = "Tar bort hårddisk/cd-rom\nfrån EZR-spelaren",
    .es = "Quitando el disco/CD-ROM\ndel reproductor EZR",
    .pl = "Odłączanie dysku/CD-ROM\nod odtwarzacza EZR",
    .no = "Fjerner harddisk/CD-ROM\nfra EZR-spilleren",
    .hu = "Lemez/CD-ROM leválasztása\naz EZR-lejátszóról",
    .he = "מסיר דיסק קשיח/תקליטור\nמנגן EZR",
};

constexpr Translations kInfoTitle = {
    .en = "info",
    .zh_hant = "資訊",
    .de = "Information",
    .el = "πληροφορίες",
    .ru = "информация",
    .bg = "информация",
    .hu = "információ",
    .tr = "bilgi",
    .vi = "thông tin",
    .th = "ข้อมูล",
    .he = "מידע",
};

constexpr Translations kZoomOff = {
    .en = "Zoom off",
    .zh_hant = "關閉縮放",
    .de = "Zoom aus",
    .el = "Χωρίς ζουμ",
    .ru = "Обычный масштаб",
    .fr = "Zoom désactivé",
    .it = "Zoom disattivato",
    .sv = "Zoom av",
    .es = "Zoom desactivado",
    .pl = "Zoom wyłączony",
    .hu = "Nagyítás ki",
    .ja = "ズームオフ",
    .tr = "Yakınlaştırma kapalı",
    .vi = "Tắt thu phóng",
    .da = "Zoom fra",
    .he = "זום כבוי",
};

constexpr Translations kZoom50 = {
    .en = "Zoom 50%",
    .zh_hant = "放大 50%",
    .el = "Ζουμ 50%",
    .ru = "Увеличение 50%",
    .sv = "Zooma 50%",
    .ja = "ズーム 50%",
    .vi = "Phóng to 50%",
    .he = "זום 50%",
};

constexpr Translations kZoom100 = {
    .en = "Zoom 100%",
    .zh_hant = "放大 100%",
    .el = "Ζουμ 100%",
    .ru = "Увеличение 100%",
    .sv = "Zooma 100%",
    .ja = "ズーム 100%",
    .vi = "Phóng to 100%",
    .he = "זום 100%",
};

constexpr Translations kTvmodeonthefly = {
    .en = "TV mode:",
    .zh_hans = "电视模式：",
    .zh_hant = "電視模式：",
    .de = "TV-Modus:",
    .nl = "Tv-modus:",
    .ru = "Режим ТВ:",
    .fr = "Mode TV :",
    .it = "Modalità TV:",
    .sv = "TV-läge:",
    .es = "Modo de TV:",
    .pl = "Tryb TV:",
    .bg = "ТВ режим:",
    .no = "TV-modus:",
    .hu = "TV-mód:",
    .sl = "Način TV:",
    .ja = "テレビモード：",
    .vi = "Chế độ TV:",
    .th = "โหมดทีวี:",
    .da = "Tv-tilstand:",
};

}  // namespace

constinit MessageTable osd_eject_open = {VEXA_ENTRIES(kOsdEjectOpen)};
constinit MessageTable osd_eject_close = {VEXA_ENTRIES(kOsdEjectClose)};
constinit MessageTable osd_usb_ok = {VEXA_ENTRIES(kOsdUsbOk)};
constinit MessageTable osd_usb_fail = {VEXA_ENTRIES(kOsdUsbFail)};
constinit MessageTable osd_usbkb = {VEXA_ENTRIES(kOsdUsbkb)};
constinit MessageTable osd_usbkb_out = {VEXA_ENTRIES(kOsdUsbkbOut)};
constinit MessageTable osd_slave = {VEXA_ENTRIES(kOsdSlave)};
constinit MessageTable osd_slave_out = {VEXA_ENTRIES(kOsdSlaveOut)};
constinit MessageTable slave_restart = {VEXA_ENTRIES(kSlaveRestart)};
constinit MessageTable slave_remind = {VEXA_ENTRIES(kSlaveRemind)};
constinit MessageTable info_title = {VEXA_ENTRIES(kInfoTitle)};
constinit MessageTable zoom_off = {VEXA_ENTRIES(kZoomOff)};
constinit MessageTable zoom_50 = {VEXA_ENTRIES(kZoom50)};
constinit MessageTable zoom_100 = {VEXA_ENTRIES(kZoom100)};
constinit MessageTable tvmodeonthefly = {VEXA_ENTRIES(kTvmodeonthefly)};
