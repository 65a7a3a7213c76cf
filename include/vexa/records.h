/* The records that libvexa and its host both read. Their field order is fixed. */
#ifndef VEXA_RECORDS_H
#define VEXA_RECORDS_H

#include <pthread.h>
#include <stdint.h>

#define VEXA_API __attribute__((visibility("default")))

/* VEXA_OPAQUE names a record of the library that a host may point to but not look into. */
#ifdef __cplusplus
#define VEXA_BEGIN_C extern "C" {
#define VEXA_END_C }
#define VEXA_OPAQUE(name) \
    namespace vexa {      \
    struct name;          \
    }                     \
    using vexa::name
#else
#define VEXA_BEGIN_C
#define VEXA_END_C
#define VEXA_OPAQUE(name) typedef struct name name
#endif

VEXA_OPAQUE(BrowserContext);

typedef struct _IDirectFBWindow IDirectFBWindow;
typedef struct _IDirectFBSurface IDirectFBSurface;
typedef struct _IDirectFBEventBuffer IDirectFBEventBuffer;

/* ---- Windows and events ---- */

enum { VEXA_WINDOW_MAGIC = 0x57BA5001 };

/* A window in the host's registry. The magic number tells it from a plain surface. */
typedef struct HostWindow {
    uint32_t magic;
    uint32_t type;
    uint32_t id;
    IDirectFBWindow* window;
    IDirectFBSurface* surface;
    IDirectFBEventBuffer* events;
    uint32_t host_words[7];
    uint32_t visible;
    uint32_t active; /* The host clears it, atomically, to park the browser between two steps. */
    uint32_t takes_keys;
    uint32_t hidden_by_host;
    uint32_t takes_focus;
    uint8_t opacity;
    uint32_t in_use;
    uint32_t reserved;
} HostWindow;

typedef enum GrEventType {
    GR_EVENT_CONSUMED = 0, /* a key that the host kept for itself */
    GR_EVENT_CHILD_EXIT = 1,
    GR_EVENT_KEY_DOWN = 8,
    GR_EVENT_CLOSE_REQUEST = 15,
    GR_EVENT_TIMEOUT = 16,
} GrEventType;

typedef struct GrEvent {
    GrEventType type;
    uint32_t key;
} GrEvent;

/* ---- The application, the browser and its thread ---- */

typedef enum AppState { APP_QUIT = 0, APP_STARTING = 1, APP_RUNNING = 2 } AppState;

typedef enum BrowserState {
    BROWSER_STOP = 0,
    BROWSER_START = 1,
    BROWSER_PARSE = 2,
    BROWSER_RUN = 3,
    BROWSER_LOAD = 5,
} BrowserState;

/* Laid out like BrowserRecord. */
typedef struct AppRecord {
    HostWindow* window;
    uint32_t reserved_event[2];
    int32_t width;
    int32_t height;
    AppState state;
    void* reserved_context;
    int32_t reserved_flag;
} AppRecord;

typedef struct BrowserRecord {
    IDirectFBSurface* back_buffer;
    GrEvent event; /* the last one taken */
    int32_t width; /* of the part of the back buffer that the video mode shows */
    int32_t height;
    BrowserState state;
    BrowserContext* context;
    int32_t first_show; /* 1 until a page has been on the screen */
} BrowserRecord;

typedef struct HostThread {
    pthread_t id;
    int (*clean_up)(void);
    void* host_word;
} HostThread;

/* ---- Drawing and text ---- */

typedef struct GrProfile {
    uint32_t foreground; /* 0xAARRGGBB */
    uint32_t background;
    uint32_t spare;
} GrProfile;

typedef struct HostFont HostFont;

/* Each bound is a code point as two bytes, high then low. */
typedef struct FontRange {
    const uint8_t* first;
    const uint8_t* last;
    uint32_t reserved;
} FontRange;

/* The font that draws one range of code points. */
typedef struct FontSlot {
    int32_t size;
    uint32_t reserved;
    double scale_x;
    double scale_y;
    HostFont* font;
    FontRange* range;
    struct FontSlot* next;
    uint32_t host_word;
} FontSlot;

/* ---- The on-screen display ---- */

enum { OSD_SLOT_COUNT = 4, OSD_TEXT_SIZE = 40, OSD_FRAME_COUNT = 26 };

typedef struct OsdFrame {
    struct OsdFrame* next;
    IDirectFBSurface* picture;
} OsdFrame;

/* One overlay: a line of text, or a ring of pictures. */
typedef struct OsdSlot {
    char text[OSD_TEXT_SIZE];
    int32_t width;
    int32_t height;
    int32_t x; /* for a ring, 0 or less counts from the far edge */
    int32_t y;
    int32_t period;   /* seconds; 0 stays, -1 steps at every chance */
    int32_t deadline; /* uptime second; 0 none */
    OsdFrame* ring;
} OsdSlot;

typedef struct OsdRecord {
    HostWindow* window;
    uint32_t reserved_event[2];
    int32_t width;
    int32_t height;
    uint32_t reserved[3];
    HostFont* font;
    int32_t demo_counter;
    int32_t repaint; /* A host sets it, atomically, to have the page shown again. */
    OsdFrame* frames;
    OsdFrame* invalid_icon;
    OsdFrame* download_icon;
    OsdFrame* demo_frames;
} OsdRecord;

/* ---- The host's applications ---- */

typedef enum HostApplication {
    HOST_MEDIA_PLAYER = 3,
    HOST_PHOTO_VIEWER = 4,
    HOST_FLASH_PLAYER = 8
} HostApplication;

/* The Flash player's three values are its content path, a launch counter (a number, not a text) and 0. */
typedef struct ArgumentBlock {
    int32_t count;
    char** values;
} ArgumentBlock;

/* The library allocates `arguments` with malloc and reuses it; what is left at the end is the host's to free.
 */
typedef struct WindowNode {
    IDirectFBEventBuffer* events;
    ArgumentBlock* arguments;
    uint32_t start; /* set, atomically, once the Flash player's arguments are in place */
} WindowNode;

/* ---- Firmware and application images ---- */

typedef struct ImageHeader {
    uint32_t header_size;
    uint32_t max_ksize;
    uint32_t data_num;
    uint32_t data_size;
    uint32_t conds_size;
    uint32_t crctt;
    const uint8_t* data;
    const char* conds;
} ImageHeader;

typedef struct FlashHeader {
    uint32_t fsize;
    char kernel_version[4];
    char customer_id[4];
    char customer_code[4];
    uint32_t crctt;
    uint32_t reserved[3];
} FlashHeader;

#endif
