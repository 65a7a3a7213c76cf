#include "graphics/pixels.h"

#include "graphics/directfb_calls.h"

namespace vexa {

Pixels::Pixels(const Pixmap& pixmap) {
    constexpr auto kReadAndWrite = static_cast<DFBSurfaceLockFlags>(DSLF_READ | DSLF_WRITE);
    IDirectFBSurface* surface = pixmap.get();
    if (!surface || surface->Lock(surface, kReadAndWrite, &start_, &pitch_) != DFB_OK) return;
    surface_ = surface;
    size_ = pixmap.size();
}

Pixels::~Pixels() {
    if (surface_) surface_->Unlock(surface_);
}

std::span<Colour> Pixels::row(int y) const {
    return {static_cast<Colour*>(start_) + y * (pitch_ / sizeof(Colour)), static_cast<size_t>(size_.width)};
}

}  // namespace vexa
