// Direct access to the pixels of a surface, for as long as the object lives.
#pragma once

#include <directfb.h>

#include <cstddef>
#include <cstdint>

namespace vexa::host {

class LockedSurface {
public:
    LockedSurface(IDirectFBSurface& surface, int access) : surface_(surface) {
        DFBSurfacePixelFormat format = DSPF_UNKNOWN;
        surface.GetPixelFormat(&surface, &format);
        if (format != DSPF_ARGB && format != DSPF_RGB32) return;
        if (surface.Lock(&surface, static_cast<DFBSurfaceLockFlags>(access), &pixels_, &pitch_) != DFB_OK) {
            pixels_ = nullptr;
        }
    }
    LockedSurface(const LockedSurface&) = delete;
    LockedSurface& operator=(const LockedSurface&) = delete;
    ~LockedSurface() {
        if (pixels_) surface_.Unlock(&surface_);
    }

    // False also for a surface whose pixels are not 0xAARRGGBB words.
    explicit operator bool() const { return pixels_ != nullptr; }

    uint32_t* row(int y) const {
        return static_cast<uint32_t*>(pixels_) + static_cast<size_t>(y) * (pitch_ / sizeof(uint32_t));
    }

private:
    IDirectFBSurface& surface_;
    void* pixels_ = nullptr;
    int pitch_ = 0;
};

}  // namespace vexa::host
