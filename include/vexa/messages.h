/* The message catalogue: what the box says to the viewer outside of pages, in every language of the user
 * interface. The library looks a text up each time it shows it, so the host may point an entry at a text of
 * its own. Tables marked "host" are there for the host's screens; the library does not show them. */
#ifndef VEXA_MESSAGES_H
#define VEXA_MESSAGES_H

#include "vexa/records.h"

VEXA_BEGIN_C

/* The order is en, zh-Hans, zh-Hant, de, el, nl, ru, fr, it, cs, sv, es, pl, pt, bg, no, hu, sl, ja, tr, vi,
 * th, da, he. */
#define VEXA_LANGUAGE_COUNT 24

/* One UTF-8 text for each language. A language without a translation has the English entry's pointer. */
typedef const char* MessageTable[VEXA_LANGUAGE_COUNT];

/* ---- Dialogs ---- */

VEXA_API extern MessageTable popup_button_ok;
VEXA_API extern MessageTable popup_button_no;
VEXA_API extern MessageTable popup_button_cancel;
VEXA_API extern MessageTable torrent_popup_title;
VEXA_API extern MessageTable torrent_popup_msg;
VEXA_API extern MessageTable torrent_popup_fail_title;
VEXA_API extern MessageTable torrent_popup_fail;
VEXA_API extern MessageTable torrent_popup_but1;
VEXA_API extern MessageTable torrent_popup_but2;
VEXA_API extern MessageTable torrent_popup_need_share; /* host */
VEXA_API extern MessageTable popup_bd_title;
VEXA_API extern MessageTable popup_bd_full; /* host */
VEXA_API extern MessageTable popup_bd_avchd;
VEXA_API extern MessageTable popup_bd_simple;
VEXA_API extern MessageTable popup_bd_browse;
VEXA_API extern MessageTable download_title;
VEXA_API extern MessageTable download_body;
VEXA_API extern MessageTable download_fail;
VEXA_API extern MessageTable download_fail_reason;

/* ---- On-screen notices ---- */

VEXA_API extern MessageTable osd_eject_open;
VEXA_API extern MessageTable osd_eject_close;
VEXA_API extern MessageTable osd_usb_ok;
VEXA_API extern MessageTable osd_usb_fail;
VEXA_API extern MessageTable osd_usbkb;
VEXA_API extern MessageTable osd_usbkb_out;
VEXA_API extern MessageTable osd_slave;
VEXA_API extern MessageTable osd_slave_out;
VEXA_API extern MessageTable slave_restart;
VEXA_API extern MessageTable slave_remind; /* host */
VEXA_API extern MessageTable info_title;
VEXA_API extern MessageTable zoom_off;
VEXA_API extern MessageTable zoom_50;
VEXA_API extern MessageTable zoom_100;
VEXA_API extern MessageTable tvmodeonthefly;     /* host */
VEXA_API extern MessageTable error_page_title;   /* host */
VEXA_API extern MessageTable error_page_content; /* host */

enum { VEXA_INPUT_MODE_COUNT = 3 };

/* For each language in turn, the names of the input modes: small letters, capitals, digits. */
VEXA_API extern const char* numlockkey[VEXA_LANGUAGE_COUNT * VEXA_INPUT_MODE_COUNT];

/* ---- The file manager's menu ---- */

VEXA_API extern MessageTable menu_addlist;
VEXA_API extern MessageTable menu_dellist;
VEXA_API extern MessageTable menu_paste;
VEXA_API extern MessageTable menu_move;
VEXA_API extern MessageTable menu_del;
VEXA_API extern MessageTable menu_clear;
VEXA_API extern MessageTable menu_create;
VEXA_API extern MessageTable menu_mv;
VEXA_API extern MessageTable menu_delone;
VEXA_API extern MessageTable menu_delmsg;
VEXA_API extern MessageTable menu_folder;
VEXA_API extern MessageTable menu_name;
VEXA_API extern MessageTable menu_playlist;
VEXA_API extern MessageTable menu_nocache;
VEXA_API extern MessageTable menu_unmount;
VEXA_API extern MessageTable menu_unmount_sata;
VEXA_API extern MessageTable menu_unmount_msg;
VEXA_API extern MessageTable menu_unmount_sata_msg;
VEXA_API extern MessageTable menu_internet_connection;
VEXA_API extern MessageTable menu_update_database; /* host */
VEXA_API extern MessageTable menu_scanning;        /* host */

/* ---- File errors ---- */

VEXA_API extern MessageTable file_no_permit;
VEXA_API extern MessageTable file_readonly;
VEXA_API extern MessageTable file_in_use;
VEXA_API extern MessageTable file_no_exist;
VEXA_API extern MessageTable file_exceed_link;
VEXA_API extern MessageTable file_long_name;
VEXA_API extern MessageTable file_no_memory;
VEXA_API extern MessageTable file_system_fault;
VEXA_API extern MessageTable file_invalid_source;
VEXA_API extern MessageTable file_nospace;
VEXA_API extern MessageTable file_already_exist;
VEXA_API extern MessageTable file_name_incorrect;
VEXA_API extern MessageTable file_fat_over_4g;
VEXA_API extern MessageTable file_no_audio;

/* ---- Disk scan and services ---- */

VEXA_API extern MessageTable scandisk_fs_err_fixed;
VEXA_API extern MessageTable scandisk_fs_err_fixed_reboot;
VEXA_API extern MessageTable scandisk_fs_err_unfixed;
VEXA_API extern MessageTable scandisk_operation_err;
VEXA_API extern MessageTable scandisk_syntax_err;
VEXA_API extern MessageTable scandisk_canceled;
VEXA_API extern MessageTable scandisk_sharedlib_err;
VEXA_API extern MessageTable try_again_err;
VEXA_API extern MessageTable start_ezrapps_msg;   /* host */
VEXA_API extern MessageTable stop_ezrapps_msg;    /* host */
VEXA_API extern MessageTable scan_badsectors_msg; /* host */
VEXA_API extern MessageTable scan_pass_name;      /* host */
VEXA_API extern MessageTable scan_stage_name;     /* host */

/* ---- The error page, as whole HTML documents for SD and for HD screens ---- */

VEXA_API extern const char* const error_dat[VEXA_LANGUAGE_COUNT];
VEXA_API extern const char* const errorhd_dat[VEXA_LANGUAGE_COUNT];

/* ---- Firmware update and installation ---- */

typedef enum PackMessage {
    PACK_UPDATING,
    PACK_UPDATE_SUCCESSFUL,
    PACK_UPDATE_FAILED,
    PACK_REBOOTING_IN,
    PACK_SECONDS,
    PACK_FAIL,
    PACK_DOWNLOADING,
    PACK_SUBMIT,
    PACK_PLEASE_REBOOT,
    PACK_CHECKING_CRC,
    PACK_PROGRAMMING_PHASE_1,
    PACK_PROGRAMMING_PHASE_2,
    PACK_PROGRAMMING_PHASE_3,
    PACK_PROGRAMMING_KERNEL,
    PACK_PROGRAMMING_FIRMWARE,
    PACK_WRONG_IMAGE_SIZE,
    PACK_WRONG_FILE_SIZE,
    PACK_WRONG_KERNEL,
    PACK_WRONG_CUSTOMER,
    PACK_WRONG_FIRMWARE,
    PACK_PROGRESS,
    PACK_INSTALLING,
    PACK_MESSAGE_COUNT
} PackMessage;

/* A MessageTable for each PackMessage, end to end. */
VEXA_API extern const char* language_pack[PACK_MESSAGE_COUNT * VEXA_LANGUAGE_COUNT];

/* The language that language_pack is read in. It does not follow that of the user interface. */
VEXA_API extern int32_t language_pack_index;

/* Sets language_pack_index, to English if there is no such language, and returns it. */
VEXA_API int32_t refresh_language_pack(uint32_t index);

/* Sets language_pack_index from the host's setting "lang", if there is one. */
VEXA_API void read_language_setting(void);

VEXA_END_C

#endif
