/*
 * Locks a DirectFB surface so that the processor can read and write its pixels, and unlocks it on
 * destruction. `surface_` is set only once the lock is held, so it tells both the caller and the
 * destructor whether there is one. Rows may be used only while it is.
 */
#include "graphics/pixels.h"

#include <cwchar>

#include "graphics/directfb_calls.h"

namespace vexa {

Pixels::Pixels(Target pixmap) {
    constexpr auto kReadAndWrite = static_cast<DFBSurfaceLockFlags>(DSLF_READ | DSLF_WRITE);
    IDirectFBSurface* surface = pixmap.surface();
    DFBSurfacePixelFormat format = DSPF_UNKNOWN;
    if (surface) DFB_CHECK(surface->GetPixelFormat(surface, &format));
    // A missing surface leaves the format unknown, and so returns here too, before any lock.
    if (format != DSPF_ARGB || surface->Lock(surface, kReadAndWrite, &start_, &pitch_) != DFB_OK) return;
    surface_ = surface;
    size_ = pixmap.size();
}

Pixels::~Pixels() {
    if (surface_) surface_->Unlock(surface_);
}

std::span<Colour> Pixels::row(int y) const {
    // The pitch may exceed the width: 5120 bytes put rows 1280 pixels of four bytes apart, even if
    // only 1270 are shown.
    return {static_cast<Colour*>(start_) + y * (pitch_ / sizeof(Colour)), static_cast<size_t>(size_.width)};
}

// A wide character is as large as a pixel, and the C library sets those with the widest stores there are.
void Pixels::fill(Rect area, Colour colour) const {
    static_assert(sizeof(wchar_t) == sizeof(Colour));
    for (int y = area.top; y < area.bottom; ++y) {
        Colour* first = &row(y)[area.left];
        if (area.width() == 1) {
            *first = colour;
        } else {
            std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(colour), area.width());
        }
    }
}

}  // namespace vexa
