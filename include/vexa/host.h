/* What libvexa needs of the process that loads it. The host exports every name here. */
#ifndef VEXA_HOST_H
#define VEXA_HOST_H

#include <directfb.h>
#include <stdio.h>

#include "vexa/records.h"

VEXA_BEGIN_C

/* ---- The process ---- */

typedef struct HostContext {
    int* argc;
    char*** argv; /* entry 1, if there is one, is the start URL */
    IDirectFB* dfb;
} HostContext;

enum { HOST_STOP_REQUESTED = 1 };

VEXA_API extern HostContext qor_dfb_global_context;
VEXA_API extern uint32_t qor_global_state; /* written and read atomically */

VEXA_API int register_thread(HostThread* thread);

enum { HOST_KEY_QUITS = 1 };

/* Sees every key first. It may end the browser, consume the key by changing the event's type, or replace it.
 */
VEXA_API int qor_default_event_handling(HostWindow* window, DFBWindowEvent* event);

/* ---- Windows and surfaces ---- */

VEXA_API extern HostWindow qor_window_flashlite;

/* Fills in the window, its surface and its event buffer. */
VEXA_API void qor_create_window_surface_events(HostWindow* window, DFBWindowDescription* description, int x,
                                               int y, int width, int height, int stacking, int opacity);
VEXA_API void register_window(HostWindow* window);
VEXA_API void unregister_window(HostWindow* window);
VEXA_API WindowNode* get_window_node(int application);

/* The library keeps the two ends of its surface list; the nodes are the host's. */
typedef struct SurfaceNode SurfaceNode;
VEXA_API void register_surface_simple(SurfaceNode** first, SurfaceNode** last, IDirectFBSurface* surface);
VEXA_API void unregister_surface_simple(SurfaceNode** first, SurfaceNode** last, IDirectFBSurface* surface);
VEXA_API void clean_surfaces(SurfaceNode* first, SurfaceNode* last);

/* ---- Fonts ---- */

/* Index: 1 italic + 2 bold + 4 fixed pitch; the last is the font of the CJK ranges. */
enum { HOST_FONT_COUNT = 9 };
VEXA_API extern HostFont* font_list[HOST_FONT_COUNT];

typedef struct HostFontContext {
    uintptr_t host_words[6];
    HostFont* font_in_use;
} HostFontContext;
VEXA_API extern HostFontContext gc_fonts;

/* Texts are UTF-8; a length of -1 means up to the terminating zero. (x, y) is the text's top left corner. */
VEXA_API void GrSetFontDBCS(FontSlot* slots, HostFont* font, int italic, int charset);
VEXA_API void GrSetFontSizeDBCS(FontSlot* slots, int size);
VEXA_API void GrGetTextSizeDBCS(FontSlot* slots, const char* text, int length, int* width, int* height);
VEXA_API void GrTextDBCS(FontSlot* slots, int x, int y, const char* text, int length,
                         IDirectFBSurface* surface, int red, int green, int blue, int alpha);
VEXA_API void GrDestroyFont(HostFont* font);
VEXA_API void GrLockFontDBCS(void);
VEXA_API void GrUnlockFontDBCS(void);

/* Charsets 0 to 23 are the code pages of the 24 languages, 24 is Shift_JIS, 25 UTF-8 and 26 windows-1252. */

/* Writes the character at `source`, which ends with a zero, as a 2- or 3-byte UTF-8 code. Returns the bytes
 * it took: at least 1. */
VEXA_API int parse_font(const char* source, char* target, int charset);

/* Stores a zero-terminated UTF-8 copy, to be released with free(), or NULL. */
VEXA_API void convert_known_char_encoding_to_utf8(int charset, const char* text, int length, char** copy);

/* ---- Settings ---- */

/* A copy to be released with free(), or NULL. Called from any thread. */
VEXA_API char* get_var_mem(const char* name);

/* ---- Files; called from any thread ---- */

enum { HOST_NOT_WRITABLE = 0, HOST_WRITABLE = 1, HOST_WRITABLE_FAT = 2 };

VEXA_API int isdir(const char* path);
VEXA_API int isfileexist(const char* path);
VEXA_API int64_t filesize(const char* path); /* negative on failure */
/* Reads one line from a descriptor, without its line feed, and leaves the offset behind it. Below 1 at the
 * end. */
VEXA_API int filereadline(int file, char* buffer, int size);
VEXA_API int write_permission(const char* path);
VEXA_API int get_partition_free_space(const char* path, int64_t* bytes); /* 0 on success */
VEXA_API void urldecode(char* text);                                     /* %XX escapes only, in place */

/* ---- The device ---- */

enum { HOST_OUTPUT_SD = 1, HOST_OUTPUT_HD = 2, HOST_DES3_KEY_SIZE = 16 };

VEXA_API int check_sd_hd(void);
/* 0 when the firmware is recent enough for a bundle; with two NULLs, when the installed applications may
 * start. */
VEXA_API int ezr_version_check(const char* minimum_file, const char* version_file);
VEXA_API void des3_decrypt_block(uint8_t* buffer, int length, const uint8_t* key);

VEXA_END_C

#endif
