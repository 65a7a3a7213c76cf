// Surfaces: the application window, off-screen pixmaps, and the value that stands for either when drawing.
// Every pixmap is in the host's registry from its making to its release.
#pragma once

#include <cstdint>
#include <utility>

#include "base/geometry.h"
#include "vexa/records.h"

namespace vexa {

// No pixmap or decoded picture is larger.
constexpr int64_t kMaxSurfacePixels = int64_t{4096} * 4096;
constexpr int kMaxSurfaceSide = 20480;  // DirectFB's own limit

constexpr bool fits_a_surface(Size size) {
    return !size.empty() && size.width <= kMaxSurfaceSide && size.height <= kMaxSurfaceSide &&
           int64_t{size.width} * size.height <= kMaxSurfacePixels;
}

// Opaque is a promise about every pixel, which spares blending them.
enum class Alpha : uint8_t { Mixed, Opaque };

// Owns a registered surface. It must go before GrClean.
class Pixmap {
public:
    Pixmap() = default;
    explicit Pixmap(IDirectFBSurface* registered, Alpha alpha = Alpha::Mixed)
        : surface_(registered), alpha_(alpha) {}
    Pixmap(Pixmap&& other) noexcept : surface_(other.release()), alpha_(other.alpha_) {}
    Pixmap& operator=(Pixmap other) noexcept {
        std::swap(surface_, other.surface_);
        alpha_ = other.alpha_;
        return *this;
    }
    ~Pixmap();

    explicit operator bool() const { return surface_ != nullptr; }
    IDirectFBSurface* get() const { return surface_; }
    Alpha alpha() const { return alpha_; }
    Size size() const;

    // For the records shared with the host, which hold plain pointers. free_image takes it back.
    [[nodiscard]] IDirectFBSurface* release() { return std::exchange(surface_, nullptr); }

private:
    IDirectFBSurface* surface_ = nullptr;
    Alpha alpha_ = Alpha::Mixed;
};

// Something to draw on or to copy from; it owns nothing. An empty one has no size, so drawing skips it.
class Target {
public:
    Target(IDirectFBSurface* surface) : surface_(surface) {}
    Target(const Pixmap& pixmap) : surface_(pixmap.get()), alpha_(pixmap.alpha()) {}
    Target(HostWindow* window) : surface_(window ? window->surface : nullptr), window_(window) {}

    // From a word that the host can see, which points to either kind.
    static Target from_word(void* word);
    void* word() const { return window_ ? static_cast<void*>(window_) : surface_; }

    IDirectFBSurface* surface() const { return surface_; }
    Alpha alpha() const { return alpha_; }
    bool is_window() const { return window_ != nullptr; }
    Size size() const;
    Rect area() const { return Rect::at({}, size()); }

private:
    IDirectFBSurface* surface_;
    HostWindow* window_ = nullptr;
    Alpha alpha_ = Alpha::Mixed;
};

// Negative if the host has not set DirectFB up. DirectFB is the host's to close.
int GrOpen();

// Releases every surface that is still registered.
void GrClean();

HostWindow* GrNewWindow(uint32_t id, Rect place);
void GrResizeWindow(HostWindow& window, Size size);
void GrDestroyWindow(HostWindow*& window);  // and clears the pointer

// Shows what has been drawn on a window; does nothing for a pixmap.
void GrFlip(Target target);

// Both give an empty pixmap for a size that is empty or too large.
Pixmap GrNewPixmap(Size size);  // with undefined contents
Pixmap GrNewClrmap(Size size);  // transparent

// For a bare surface, which may be null.
void GrFreeImage(IDirectFBSurface* surface);
Size GrGetImageInfo(IDirectFBSurface* surface);

}  // namespace vexa
