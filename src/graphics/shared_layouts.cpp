// The device's host was built against these offsets, so a change to a shared record must not go unnoticed.
#include <cstddef>

#include "vexa/host.h"

#if UINTPTR_MAX == UINT32_MAX

// The checks hold only where a pointer takes four bytes, as window (12 to 16) and surface (16 to
// 20) do here, hence the condition around all of them.
static_assert(offsetof(HostWindow, id) == 8);
static_assert(offsetof(HostWindow, window) == 12);
static_assert(offsetof(HostWindow, surface) == 16);
static_assert(offsetof(HostWindow, events) == 20);
static_assert(offsetof(HostWindow, visible) == 52);
static_assert(offsetof(HostWindow, active) == 56);
static_assert(offsetof(HostWindow, opacity) == 72);
static_assert(offsetof(HostWindow, in_use) == 76);
static_assert(sizeof(HostWindow) == 84);

static_assert(offsetof(FontSlot, scale_x) == 8);
static_assert(offsetof(FontSlot, font) == 24);
static_assert(offsetof(FontSlot, range) == 28);
static_assert(offsetof(FontSlot, next) == 32);
// The pointer next ends at 36, so only this check of the size covers the last four bytes of the
// record.
static_assert(sizeof(FontSlot) == 40);
static_assert(sizeof(FontRange) == 12);
static_assert(offsetof(HostFontContext, font_in_use) == 24);

static_assert(sizeof(GrEvent) == 8);
static_assert(sizeof(GrProfile) == 12);

static_assert(sizeof(OsdFrame) == 8);
static_assert(offsetof(OsdSlot, width) == 40);
static_assert(offsetof(OsdSlot, ring) == 64);
static_assert(offsetof(OsdRecord, width) == 12);
static_assert(offsetof(OsdRecord, font) == 32);
static_assert(offsetof(OsdRecord, frames) == 44);
// With frames at 44, the last 16 bytes run from there to the end; a change in their length shows
// only in this size.
static_assert(sizeof(OsdRecord) == 60);

#endif
