/* What libvexa offers its host. vexa/messages.h has the message catalogue and vexa/dom.h the document model.
 */
#ifndef VEXA_VEXA_H
#define VEXA_VEXA_H

#include "vexa/records.h"

VEXA_OPAQUE(ParserState);
VEXA_OPAQUE(RenderState);
VEXA_OPAQUE(LayoutState);
VEXA_OPAQUE(MenuJob);

VEXA_BEGIN_C

/* ---- Starting the browser ---- */

/* Call once. Starts the browser thread and returns what register_thread returned, or -1 if it cannot start.
 */
VEXA_API int vexa_spawn(void);

VEXA_API extern AppRecord* vexa_app;
VEXA_API extern BrowserRecord* vexa_browser;
VEXA_API extern OsdRecord* vexa_osd;
VEXA_API extern BrowserContext* vexa_page; /* the browser's whole context, of which the pages are part */
VEXA_API extern const char* homepage_url;
VEXA_API extern HostThread qor_thread_browser;

/* Grows, atomically, each time the browser has nothing left to do and begins to wait for the viewer's key: on
 * a finished page, in a dialog or in the screen saver. Keys that arrive at other times may be dropped. */
VEXA_API extern uint32_t vexa_key_waits;

/* ---- Drawing ---- */

VEXA_API extern void* qor_window; /* the drawing target: an IDirectFBSurface or a HostWindow */
VEXA_API extern GrProfile gr_profile;
VEXA_API extern FontSlot* vexa_dbcs_fonts;
VEXA_API extern OsdSlot osd_global[OSD_SLOT_COUNT];

/* ---- Animations that the host runs on a thread of its own ---- */

/* Returns at the next key. Clear the window's `active` word first: if the browser does not park because it is
 * loading or shows a dialog, this returns without having drawn. */
VEXA_API void screen_saver_event(AppRecord* app, BrowserRecord* browser);
VEXA_API void handle_demo(OsdRecord* osd);

/* ---- Services ---- */

enum { VEXA_EZR_APP_COUNT = 10, VEXA_AUDIO_TYPE_COUNT = 17 };

VEXA_API int stop_ezr(void);
VEXA_API int start_ezr(void);
VEXA_API int kill_ezr(void);
VEXA_API void end_lumotv(void);
VEXA_API extern const char* const ezr_apps_name[VEXA_EZR_APP_COUNT][2];

VEXA_API extern const char* const audio_type[VEXA_AUDIO_TYPE_COUNT];
VEXA_API extern int file_descriptor; /* of the playlist being written */
VEXA_API extern int number;          /* 1 while a folder copy is past its first entry */

/* One action of the file manager. Its texts are message tables, or NULL. */
typedef struct MenuRow {
    int (*is_offered)(uint32_t situation);
    const char* command;
    const char* const* question;
    int (*input)(MenuJob* job); /* 0 to go on */
    const char* const* label;
    const char* const* (*action)(MenuJob* job); /* returns what to tell the viewer */
    uint32_t reserved;
} MenuRow;

enum { VEXA_MENU_ROW_COUNT = 15 };

VEXA_API extern const MenuRow menu[VEXA_MENU_ROW_COUNT + 1]; /* the last is all zeros */

/* ---- Firmware images ---- */

typedef enum HeaderVerdict {
    HEADER_UNREADABLE = -1,
    HEADER_ACCEPTED = 0,
    HEADER_MISSING = 11,
    HEADER_WRONG_KERNEL = 13,
    HEADER_WRONG_CUSTOMER = 14,
    HEADER_WRONG_HARDWARE = 15,
} HeaderVerdict;

/* `flash_header` is the 32 bytes of a FlashHeader, little-endian and not necessarily aligned. */
VEXA_API HeaderVerdict verify_fheader(const void* flash_header, int level);
VEXA_API void printf_header(const ImageHeader* image_header, const FlashHeader* flash_header);
VEXA_API extern FlashHeader mtd_fheader;

/* ---- Key handlers that no key is bound to ---- */

VEXA_API int bk_alpha(void);
VEXA_API int bk_alpha_c(void);
VEXA_API int bk_numeric(void);

/* ---- Profiling ---- */

enum { VEXA_PROFILE_SERIES = 10, VEXA_PROFILE_POINTS = 10 };

VEXA_API uint32_t profile_now_ms(void);
VEXA_API uint32_t profile_start(uint32_t series);
VEXA_API uint32_t profile_end(uint32_t series, uint32_t point);
VEXA_API void profile_print(uint32_t series);
VEXA_API void profile_clean(uint32_t series);
VEXA_API extern uint32_t vexa_times[VEXA_PROFILE_SERIES * VEXA_PROFILE_POINTS];
VEXA_API extern uint32_t vexa_count[VEXA_PROFILE_SERIES * VEXA_PROFILE_POINTS];
VEXA_API extern uint32_t vexa_temp[VEXA_PROFILE_SERIES];

/* ---- The document engine ---- */

enum { VEXA_TAG_MASK_COUNT = 128, VEXA_ENTITY_NAMES_SIZE = 579 };

VEXA_API extern const uint32_t node2render[VEXA_TAG_MASK_COUNT];
VEXA_API extern const char html_code[VEXA_ENTITY_NAMES_SIZE];

/* The work blocks of the parse, the layout pass and line placement; NULL outside them. */
VEXA_API extern ParserState* pss;
VEXA_API extern RenderState* rs;
VEXA_API extern LayoutState* as;

VEXA_END_C

#endif
